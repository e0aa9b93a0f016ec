return require("Kit.items").slot_effect("next_wait_zero", require("Kit.palette").mint)
