return require("Kit.combos").popup()
