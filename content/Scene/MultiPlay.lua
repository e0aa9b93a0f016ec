local opponent = require "Kit.opponent"
local versus = require "Kit.versus"

return Scene {
  versus.game { mode = "Multi", rival = "RIVAL" },
  opponent.control(),
}
