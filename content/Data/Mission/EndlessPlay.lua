return require("Data.Kit.missions").ofMode(4)
