-- It glides.
return require("Kit.zevirs").enemy("diver", DiveZevir, { { 0, 0, 0.6, 0.6 }, { 1, 1, 0.6, 0.6 } })
