return require("Kit.items").slot_effect("bar", require("Kit.palette").gold)
