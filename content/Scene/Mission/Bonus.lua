-- The illustration that a mission has unlocked.
local anim = require "Kit.anim"
local ui = require "Kit.ui"

return ui.window {
  name = "MissionBonus", title = "BONUS", active = false, width = 690, height = 1100, y = 48,
  onClose = Call("../..", "DestroySceneObjects"),
  -- Each showing is a copy of its own.
  CloseButtonUI { _destroyTargetList = { "." } },
  MissionBonusUI { _titleText = "Panel/Title", _bonusImage = "Panel/Frame/Illustration" },
  ui.picture {
    name = "Frame", sprite = "rounded", y = 18, width = 594, height = 784, borderScale = 0.5,
    anim.once { anim.keys(".", "rotation.z", { { 0, -9 }, { 0.9, 0 } }, "Elastic") },
    ui.picture { name = "Illustration", width = 570, height = 760, fit = true },
  },
  ui.button { name = "ShareButton", label = "SHARE", icon = "share", color = "mint", y = -452,
              width = 320, onClick = Call("#MissionBonus", "Share") },
}
