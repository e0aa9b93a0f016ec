return require("Kit.hud").gauge_effect(require("Kit.palette").violet, 5, -90)
