return require("Data.Kit.missions").unlocks()
