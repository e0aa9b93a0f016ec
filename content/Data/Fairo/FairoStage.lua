-- The stages of the tour, which are played in the order of their IDs' last two digits. The area is
-- "Solo" for single play and "Multi" for versus play.
local row = require("Data.Kit.stage").row

return { Items = {
  row(101, "Solo", "Tour/Welcome", "Welcome", 14000, "Scene/Tutorial/HowToPlay"),
  row(102, "Solo", "Tour/Blossom", "Blossom", 20000),
  row(103, "Solo", "Tour/Butterfly", "Butterfly", 27000),
  row(104, "Solo", "Tour/Citadel", "Citadel", 35000),
  row(205, "Multi", "Tour/Showdown", "Showdown"),
} }
