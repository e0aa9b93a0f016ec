-- Seconds that each step of a combo adds to the combo clock.
local combo = require "Data.Kit.combo"

return { Items = {
  combo.row("Single", "Time", { 5, 3, 2.5, 2, 1.8, 1.6, 1.4, 1.2, 1, 0.8, 0.4 }),

  combo.row("Multi", "Time", { 4, 2.5, 2, 1.6, 1.4, 1.2, 1, 0.9, 0.8, 0.7, 0.25 }),

  -- A newcomer has one slot and a long cool time, so the first steps are generous.
  combo.row("Endless", "Time", { 7, 5, 4, 3, 2, 1.5, 1, 0.8, 0.6, 0.5, 0.25 }),
} }
