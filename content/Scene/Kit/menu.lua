-- What every menu screen is made of; docs/menus.md shows how the screens compose it.
local anim = require "Kit.anim"
local sound = require "Kit.sound"
local ui = require "Kit.ui"

local menu = {}

-- The banner advert covers this much of the foot of its screens.
menu.bannerHeight = 112

-- The root and the camera, "/Camera".
--
--   type    the MenuType
--   root    the root's component, when it is a kind of MenuScene
--   fields  the settings of that kind
--   music   the name of a tune
--   listed  the objects that the processor looks up
--   after   those that are off until it is set up
function menu.root(o)
  local fields = { MenuType = o.type, MenuDataManager = "." }
  for key, value in pairs(o.fields or {}) do fields[key] = value end
  return {
    Object "Menu" {
      (o.root or MenuScene)(fields),
      MenuDataManager {},
      RunCommandExecuterUI {},
      -- As the UI camera it also shows the ripple of a tap.
      CameraContainer { CameraList = {
        { Camera = "/Camera", CameraType = "Main" }, { Camera = "/Camera", CameraType = "UI" },
      } },
      SceneObjectContainer { SceneObjectList = o.listed, AffterActiveSceneObjectList = o.after },
      o.music and sound.music(o.music),
    },
    ui.camera(),
  }
end

-- The `onClick` of a button that leads to another screen.
function menu.go(scene)
  return Call("/Menu", "RunCommand", "LoadScene,s@" .. scene)
end

-- A screen's heading, with the way back to the scene `back` on its left.
function menu.header(o)
  return ui.rect {
    name = "Header", stretch = "x", anchor = "top", pivot = "top", height = 150,
    ui.label { name = "Title", text = o.title, size = 62, width = 500, color = "#fff0a8",
               bottomColor = "#ffb84d", outline = true, spacing = 3,
               anim.once { anim.offset(".", "position.y", { { 0.1, 130 }, { 0.6, 0 } }, "Back") } },
    ui.iconButton { name = "CloseButton", icon = "back", anchor = "left", x = 72, sound = "cancel",
                    onClick = menu.go(o.back) },
  }
end

return menu
