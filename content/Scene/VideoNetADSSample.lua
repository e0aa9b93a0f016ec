-- A test bench for the video network: its banner, a plain video and both ways to win a life.
local menu = require "Kit.menu"
local palette = require "Kit.palette"
local sky = require "Kit.sky"
local ui = require "Kit.ui"

local function cast()
  local pictures = {}
  for i, name in ipairs { "Heroine/pose_cheer", "Rival/pose_stand", "Zevir/puff", "Zevir/diver" } do
    pictures[i] = "Art/" .. name
  end
  return ui.card {
    name = "Cast", y = 340, width = 660, height = 340,
    ViewSpriteListUI { _viewImage = "Picture", _spriteList = pictures },
    ui.picture { size = 290, fit = true },
    ui.iconButton { name = "PreviousButton", icon = "left", x = -256, onClick = Call("..", "OnPrevius") },
    ui.iconButton { name = "NextButton", icon = "right", x = 256, onClick = Call("..", "OnNext") },
  }
end

local function music()
  return ui.card {
    name = "Music", width = 660, height = 110,
    ui.icon { icon = "music", x = -270 },
    ui.slider {
      name = "MusicSlider", min = 0, max = 10, whole = true, width = 460,
      VolumeControlSlider { _volumeType = "BGM", _slider = ".", _volumeText = "../Value",
                            _phaseVolumes = { 0, 5, 10 }, _phaseDifference = 1 },
    },
    ui.label { name = "Value", color = palette.gold, x = 274, width = 70 },
  }
end

local function action(o)
  o.width, o.height = 660, 104
  return ui.button(o)
end

return Scene {
  menu.root { type = "VideoNetADSSample", music = "Result" },
  sky.backdrop(),
  Object "Adverts" {
    VideoNetBannerADS {},
    VideoNetVideoADS {},
    RecoveryLifeUI { _videoADS = "." },
    OpenUrlUI {},
  },
  ui.canvas {
    camera = "/Camera", order = 100,
    menu.header { title = "ADVERTS", back = "StandAloneTitle" },
    cast(),
    ui.column {
      y = -190, width = 660, height = 660, spacing = 22,
      action { name = "VideoButton", label = "PLAY A VIDEO", icon = "video", color = "gold",
               onClick = Call("/Adverts", "ShowAd") },
      action { name = "RewardButton", label = "VIDEO FOR A LIFE", icon = "heart", color = "mint",
               onClick = Call("/Adverts", "ShowADS") },
      action { name = "SelfRewardButton", label = "ONE TRY FOR A LIFE", icon = "heart", color = "mint",
               SelfRecoveryLifeButtonUI { _button = ".", _videoADS = "/Adverts" } },
      action { name = "SiteButton", label = "WEB PAGE", icon = "info",
               onClick = Call("/Adverts", "OpenURL", "https://kovra.example/") },
      music(),
    },
  },
}
