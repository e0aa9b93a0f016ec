return require("Data.Kit.missions").illustrations()
