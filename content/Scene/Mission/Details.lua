-- What a mission asks for, what it wins, and how far it has come.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

return ui.window {
  name = "MissionDetails", title = "MISSION", active = false, width = 690, height = 720, y = 40,
  onClose = Call("../..", "DestroySceneObjects"),
  -- Each showing is a copy of its own.
  CloseButtonUI { _destroyTargetList = { "." } },
  MissionDetialUI {
    _titleText = "Panel/Name", _contentText = "Panel/Goal/Text", _progressText = "Panel/Progress",
    _iconImage = "Panel/Emblem/Icon", _progressGauge = "Panel/Gauge/Fill",
  },
  ui.picture {
    name = "Emblem", sprite = "round_gold", size = 120, y = 166,
    anim.loop { anim.sway(".", "position.y", 5, 2.2) },
    ui.icon { icon = "star", size = 66, y = 5, color = palette.ink },
  },
  ui.label { name = "Name", size = 42, y = 60 },
  ui.card { name = "Goal", y = -68, width = 600, height = 156,
            ui.label { name = "Text", size = 30, wrap = true, lineHeight = 1.5, stretch = true, margin = 18,
                       color = palette.paleMint } },
  ui.gauge { y = -202, width = 580 },
  ui.label { name = "Progress", size = 32, y = -270, color = palette.gold },
}
