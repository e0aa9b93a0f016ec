return require("Kit.combos").flyer()
