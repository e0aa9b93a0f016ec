-- One mission of the list. The whole row is the button of its details.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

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
  ui.gauge { x = -8, y = -24, width = 428, height = 26 },
  ui.label { name = "Progress", size = 34, color = palette.ink, x = 276, y = 2, width = 108 },
  ui.rect {
    name = "Cleared", active = false, stretch = true,
    ui.gauge { color = "gold", x = -8, y = -24, width = 428, height = 26 },
    ui.picture { name = "Emblem", sprite = "round_gold", size = 88, x = -282, y = 2,
                 ui.icon { icon = "check", size = 52, y = 4, color = palette.ink } },
    ui.label { text = "CLEAR!", size = 24, x = -8, y = -23, color = palette.white, outline = 4, spacing = 2 },
  },
  ui.iconButton {
    name = "BonusButton", active = false, icon = "picture", color = "coral", size = 92, x = 276, y = 2,
    onClick = Call("../..", "OpenMissionBonusPopUp"),
    anim.loop { length = 2, anim.keys(".", "rotation.z", { { 1.4, 0 }, { 1.55, 10 }, { 1.75, -10 }, { 2, 0 } }) },
  },
}
