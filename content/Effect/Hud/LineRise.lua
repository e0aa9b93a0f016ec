return require("Kit.hud").gauge_effect(require("Kit.palette").danger, 4, 90)
