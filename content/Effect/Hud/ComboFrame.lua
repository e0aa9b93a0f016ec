return require("Kit.combos").frame("Art/Effect/outline_gold", "#ffe98a")
