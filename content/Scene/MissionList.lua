-- Every mission with its progress. A row opens its details, and its illustration once that is won.
local anim = require "Kit.anim"
local menu = require "Kit.menu"
local sky = require "Kit.sky"
local ui = require "Kit.ui"

return Scene {
  menu.root { type = "MissionList", music = "Result" },
  sky.backdrop(),
  ui.canvas {
    camera = "/Camera", order = 100,
    menu.header { title = "MISSIONS", back = "StandAloneTitle" },
    ui.scroll {
      name = "Missions", stretch = true, margin = { 6, 146, 6, menu.bannerHeight }, spacing = 10,
      padding = 10,
      anim.once { anim.offset(".", "position.x", { { 0.1, 760 }, { 0.65, 0 } }, "Out") },
      content = MissionListViewUI { _template = "Scene/Mission/Row", _missionCanvas = "/Canvas" },
    },
  },
}
