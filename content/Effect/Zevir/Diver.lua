return Asset(require("Kit.zevirs").controller "diver")
