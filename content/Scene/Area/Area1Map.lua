-- Area 1: a road from the beach up to the town, and over it a chain of islands to the castle.
local heroine = require "Kit.heroine"
local map = require "Kit.map"
local scenery = require "Kit.scenery"
local sky = require "Kit.sky"
local ui = require "Kit.ui"
local zevirs = require "Kit.zevirs"

local prop, props, order = scenery.prop, scenery.props, map.order

local ground = {
  { -200, -450 }, { 10, -470 }, { 220, -430 }, { 262, -250 }, { 50, -224 },
  { -170, -240 }, { -262, -70 }, { -60, -14 }, { 150, -24 }, { 30, 160 },
  { -262, 170, kind = "SecretStage" }, { 272, 168, kind = "EventStage" },
}

local islands = { { -190, -400 }, { 190, -250 }, { -170, -70 }, { 200, 110 } }
local castle = { -150, 290 }

local function land()
  return {
    props({
      { "mountain", -230, 350, 0.85 }, { "mountain", 70, 360, 0.6 }, { "hills_far", 0, 210 }, { "hills", 0, 130 },
    }, order.land),
    prop("meadow", 0, -248, { size = { 900, 760 }, order = order.land }),
    props({ { "pond", 60, -346, 0.72 }, { "beach", 0, -640 } }, order.land),
    prop("sea", 0, -850, { order = order.land }) { scenery.sway("position.x", 30, 7) },
    props({
      { "town", 20, 226, 0.78 }, { "pine", -340, 236, 0.8 }, { "pine", -180, 232, 0.7 }, { "tree_blossom", 345, 240, 0.7 },
      { "pine", -146, 96, 0.75 }, { "bush", -84, 84, 0.8 }, { "pine", -350, 10, 0.8 },
      { "windmill", 306, -130, 0.8 }, { "fence", 100, -130, 0.8 }, { "flowers", -20, -130, 0.8 },
      { "tree_blossom", -110, -168, 0.7 }, { "house", -318, -290, 0.8 }, { "tuft", -230, -330 },
      { "tree", -96, -384, 0.72 }, { "flowers", 170, -330, 0.7 }, { "house_blue", 334, -400, 0.66 },
      { "tuft", 110, -530 }, { "lighthouse", 326, -620, 0.7 }, { "boat", -30, -664, 0.75 },
    }, order.standing),
  }
end

local function heavens()
  return {
    prop("Backdrop/sky", 0, 1190, { size = { 900, 1760 }, order = -1000 }),
    sky.stars { y = ui.height + 330, count = 60, order = -900 },
    prop("Backdrop/aurora", 0, ui.height + 470, { alpha = 0.7, order = -900 }) { scenery.sway("position.x", 40, 12) },
    prop("Backdrop/moon", 260, ui.height + 400, { scale = 0.9, order = -900 }),
    sky.cloud { kind = 3, x = -260, y = 520, speed = 7, alpha = 0.8, order = -800 },
    sky.cloud { kind = 2, x = 200, y = 740, speed = 10, alpha = 0.9, order = -800 },
    sky.cloud { kind = 1, x = -240, y = 760, speed = 14, alpha = 0.9, order = -800 },
    sky.cloud { kind = 2, x = -200, y = 1130, speed = 9, alpha = 0.35, order = -800 },
    sky.cloud { kind = 1, x = 220, y = 1330, speed = 6, alpha = 0.22, order = -800 },
  }
end

local function sky_road()
  local rocks, way = {}, { table.unpack(islands) }
  for i, place in ipairs(islands) do rocks[i] = { "island", place[1], place[2] - 52, 0.86 } end
  table.insert(way, { castle[1] + 60, castle[2] - 40 })
  return Object "Sky_Road" {
    position = { 0, ui.height },
    props({ { "balloon", -306, -220, 0.62 }, { "balloon_gold", 310, -70, 0.5 }, { "airship", 240, -480, 0.62 } }, order.land),
    prop("island_castle", castle[1], castle[2], { scale = 0.82, order = order.standing }),
    map.trail(way, "road_dot_sky"),
    props(rocks, order.standing),
    heroine.figure { rival = true, mirrored = true, emotion = "Idel0", scale = 0.42, position = { 120, 290 } },
    map.stages(islands, true),
    ui.button { name = "FinaleButton", label = "FINALE", icon = "play", color = "gold", size = 30, width = 236, height = 92,
                x = castle[1], y = castle[2] - 62, AreaCutSceneButtonUI { _areaID = "101" }, onClick = Call(".", "Play", "ED") },
    map.signpost { name = "GroundButton", label = "GROUND", icon = "down", color = "mint", width = 272, x = 0, y = -600,
                   ground = true },
  }
end

local main = { { -400, -500 }, table.unpack(ground, 1, 10) }

return Object "Map" {
  map.slide(),
  heavens(),
  Object "BG" {
    land(),
    Object "Road" {
      map.trail({ ground[7], { -286, 40 }, ground[11] }, "road_dot"),
      map.trail({ ground[9], { 230, 50 }, ground[12] }, "road_dot"),
      map.road(main),
      map.stages(ground),
    },
    heroine.figure { emotion = "Idel0", scale = 0.42, position = { -306, -440 } },
    zevirs.figure { kind = "puff", scale = 76, position = { 140, 240 }, aloft = true },
    map.signpost { name = "SkyButton", label = "SKY", icon = "up", color = "coral", width = 200, x = 256, y = 436,
                   ground = false },
  },
  sky_road(),
}
