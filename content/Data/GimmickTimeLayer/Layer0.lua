return require("Data.Kit.endless").layer(0)
