-- The game that BattlePlay adds once the partner's seeds and board have arrived.
local versus = require "Kit.versus"

return Scene { versus.game { mode = "Battle", rival = "PARTNER" } }
