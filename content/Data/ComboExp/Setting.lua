-- Special-attack experience that each step of a combo earns; 1 is a whole level.
local combo = require "Data.Kit.combo"

return { Items = {
  combo.row("Single", "Exp", { 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9 }),

  combo.row("Multi", "Exp", { 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8 }),

  combo.row("Endless", "Exp", { 0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9 }),
} }
