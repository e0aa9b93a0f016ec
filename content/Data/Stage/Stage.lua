-- The stages of the area map. An ID is what the map makes of a button: a digit for an event stage,
-- three for the area, one for the sky road, one for a secret stage and three for the number. A
-- ground stage's target is about twice what a newcomer scores there.
local row = require("Data.Kit.stage").row

return { Items = {
  row(000100001, "001", "Ground/FirstPatch", "First Patch", 10000),
  row(000100002, "001", "Ground/FourWinds", "Four Winds", 16000),
  row(000100003, "001", "Ground/SmogRing", "Smog Ring", 24000),
  row(000100004, "001", "Ground/StoneGarden", "Stone Garden", 28000),
  row(000100005, "001", "Ground/Heartland", "Heartland", 32000),
  row(000100006, "001", "Ground/RainyValley", "Rainy Valley", 40000),
  row(000100007, "001", "Ground/Nest", "The Nest", 25000),
  row(000100008, "001", "Ground/Hourglass", "Hourglass", 35000),
  row(000100009, "001", "Ground/Lagoon", "Lagoon", 45000),
  row(000100010, "001", "Ground/EyeOfTheStorm", "Eye of the Storm", 42000),
  row(000101011, "001", "Ground/ZevirsGrin", "Zevir's Grin", 60000),
  row(100100012, "001", "Ground/Starfall", "Starfall", 35000),

  row(000110001, "001", "Sky/HeadStart", "Head Start"),
  row(000110002, "001", "Sky/TwoShores", "Two Shores"),
  row(000110003, "001", "Sky/Pinwheel", "Pinwheel"),
  row(000110004, "001", "Sky/Surrounded", "Surrounded"),
} }
