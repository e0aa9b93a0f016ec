return require("Data.Kit.missions").words()
