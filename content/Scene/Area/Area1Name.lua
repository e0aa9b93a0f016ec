return require("Kit.map").plate(1, "BREEZY VALE")
