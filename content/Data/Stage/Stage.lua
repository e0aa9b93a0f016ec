-- The stages of the area map. An ID is what the map makes of a button: a digit for an event stage,
-- three for the area, one for the sky road, one for a secret stage and three for the number.
local row = require("Data.Kit.stage").row

return { Items = {
  row(000100001, "001", "Ground/FirstPatch", "First Patch"),
  row(000100002, "001", "Ground/FourWinds", "Four Winds"),
  row(000100003, "001", "Ground/SmogRing", "Smog Ring"),
  row(000100004, "001", "Ground/StoneGarden", "Stone Garden"),
  row(000100005, "001", "Ground/Heartland", "Heartland"),
  row(000100006, "001", "Ground/RainyValley", "Rainy Valley"),
  row(000100007, "001", "Ground/Nest", "The Nest"),
  row(000100008, "001", "Ground/Hourglass", "Hourglass"),
  row(000100009, "001", "Ground/Lagoon", "Lagoon"),
  row(000100010, "001", "Ground/EyeOfTheStorm", "Eye of the Storm"),
  row(000101011, "001", "Ground/ZevirsGrin", "Zevir's Grin"),
  row(100100012, "001", "Ground/Starfall", "Starfall"),

  row(000110001, "001", "Sky/HeadStart", "Head Start"),
  row(000110002, "001", "Sky/TwoShores", "Two Shores"),
  row(000110003, "001", "Sky/Pinwheel", "Pinwheel"),
  row(000110004, "001", "Sky/Surrounded", "Surrounded"),
} }
