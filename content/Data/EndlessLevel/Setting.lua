return require("Data.Kit.endless").levels()
