-- One mission of the list. The whole row is the button of its details.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

-- The usual gauge has a dark track, which on a white row would look full.
local function gauge(color, body)
  return ui.picture {
    name = "Gauge", sprite = "pill", x = -8, y = -24, width = 428, height = 26, borderScale = 0.54,
    color = "#d5ddf7",
    ui.picture { name = "Fill", sprite = "gauge_fill_" .. color, stretch = true, fill = "Bar",
                 borderScale = 0.8 },
    body,
  }
end

return ui.button {
  name = "MissionRow", sprite = "card_light", width = 696, height = 132,
  onClick = Call(".", "OpenMissionDetielPopUp"),
  MissionListContentUI {
    _titleText = "Face/Title", _iconImage = "Face/Emblem/Icon", _progressGauge = "Face/Gauge/Fill",
    _progressText = "Face/Progress", _cleareBadge = "Face/Cleared",
    _showDitialPopupButtonObject = "Face/BonusButton",
    _missionDetialWindowTemplate = "Scene/Mission/Details",
    _missionBonusWindowTemplate = "Scene/Mission/Bonus",
  },
  ui.picture { name = "Emblem", sprite = "round_navy", size = 88, x = -282, y = 2,
               ui.icon { icon = "star", size = 48, y = 4, color = palette.gold } },
  ui.label { name = "Title", size = 32, color = palette.ink, align = "left", x = -222, y = 24, width = 430 },
  gauge "mint",
  ui.label { name = "Progress", size = 34, color = palette.ink, x = 276, y = 2, width = 108 },
  ui.rect {
    name = "Cleared", active = false, stretch = true,
    gauge("gold", ui.label { text = "CLEAR!", size = 24, width = 200, outline = 4, spacing = 2 }),
    ui.picture { name = "Emblem", sprite = "round_gold", size = 88, x = -282, y = 2,
                 ui.icon { icon = "check", size = 52, y = 4, color = palette.ink } },
  },
  ui.iconButton {
    name = "BonusButton", active = false, icon = "picture", color = "coral", size = 92, x = 276, y = 2,
    onClick = Call("../..", "OpenMissionBonusPopUp"),
    anim.loop { length = 2, anim.keys(".", "rotation.z", { { 1.4, 0 }, { 1.55, 10 }, { 1.75, -10 }, { 2, 0 } }) },
  },
}
