return require("Data.Kit.missions").ofMode(2)
