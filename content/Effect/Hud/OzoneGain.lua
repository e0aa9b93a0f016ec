return require("Kit.hud").gauge_effect(require("Kit.palette").mint, 6, 0)
