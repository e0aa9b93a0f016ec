return require("Data.Kit.missions").ofMode(1)
