return require("Kit.combos").frame("Art/Effect/outline_coral", "#ffd9e2")
