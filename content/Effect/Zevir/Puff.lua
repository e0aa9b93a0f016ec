return Asset(require("Kit.zevirs").controller "puff")
