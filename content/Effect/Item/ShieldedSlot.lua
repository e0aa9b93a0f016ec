return require("Kit.items").slot_effect("protection", "#8fd3ff")
