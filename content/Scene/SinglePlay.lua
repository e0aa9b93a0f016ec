local play = require "Kit.play"

return Scene {
  play.core { mode = "Single", result = "SinglePlayResult" },
}
