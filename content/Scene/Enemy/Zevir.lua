-- It hops from cell to cell, and rests a moment on each.
return require("Kit.zevirs").enemy("puff", Zevir, { { 0, 0, 0, 0 }, { 1, 1, 0, 0 } })
