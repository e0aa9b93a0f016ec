-- Landscape and things that fly, for the screens outside play. All are sprites in the world.
local anim = require "Kit.anim"
local palette = require "Kit.palette"

local scenery = {}

-- A picture at its own size and pivot; one without a folder is in Art/Map. Options: name, order,
-- scale, flip, color, alpha, size.
function scenery.prop(picture, x, y, o)
  o = o or {}
  local scale = o.scale or 1
  return Object(o.name or "Prop") {
    position = { x, y }, scale = { scale, scale },
    SpriteRenderer {
      sprite = picture:find("/") and "Art/" .. picture or "Art/Map/" .. picture, size = o.size,
      flipX = o.flip, color = o.color, alpha = o.alpha, sortingOrder = o.order or -100,
    },
  }
end

local prop = scenery.prop

function scenery.sway(field, amount, period)
  return anim.loop { anim.sway(".", field, amount, period) }
end

function scenery.spin(period)
  return anim.loop { anim.keys(".", "rotation.z", { { 0, 0 }, { period, -360 } }, "Linear") }
end

local inTheWind = { tree = 2, tree_blossom = 2, pine = 1.5, flowers = 6, tuft = 8, boat = 4 }
local aloft = { balloon = 12, balloon_gold = 12, airship = 8, island = 6, island_falls = 8 }

-- Props from rows of { picture, x, y[, scale] }, back to front. Each moves as its kind does.
function scenery.props(rows, order)
  local made = {}
  for i, row in ipairs(rows) do
    local picture, period = row[1], 3 + i % 5 * 0.45
    made[i] = prop(picture, row[2], row[3], { scale = row[4], order = order }) {
      inTheWind[picture] and scenery.sway("rotation.z", inTheWind[picture], period),
      aloft[picture] and scenery.sway("position.y", aloft[picture], period + 1),
      picture == "windmill" and prop("windmill_sails", 0, 134, { order = order }) { scenery.spin(9) },
    }
  end
  return made
end

function scenery.flock(order)
  local flock = Object "Flock" {}
  for i, at in ipairs { { 0, 0 }, { 52, 26 }, { 66, -22 }, { 116, 6 } } do
    flock { prop("bird", at[1], at[2], { order = order }) {
      anim.loop { anim.keys(".", "scale.y", { { 0, 1 }, { 0.3 + i * 0.03, -0.5 }, { 0.6 + i * 0.06, 1 } }) },
    } }
  end
  return flock
end

function scenery.sun(x, y, order)
  return Object "Sun" {
    position = { x, y },
    prop("Effect/rays", 0, 0, { order = order, color = "#fff6c966" }) { scenery.spin(60) },
    prop("Backdrop/sun", 0, 0, { order = order }),
  }
end

-- Glints that rise in a box and are left behind by whatever carries them.
function scenery.sparkles(size, order)
  return Object "Sparkles" {
    ParticleSystem {
      sprite = "Art/Effect/spark", blend = "Additive", sortingOrder = order, loop = true,
      worldSpace = true, shape = "Disc", shapeSize = { size, size }, rate = size / 70,
      ratePerDistance = 0.05, lifetime = { 0.7, 1.5 }, size = { 18, 40 }, speed = { 8, 30 },
      colors = { palette.gold, palette.mint, palette.white },
      sizeOverLife = { { 0, 0 }, { 0.3, 1 }, { 1, 0 } },
    },
  }
end

-- The town in its hills, with the meadow from `y` down to the foot of the screen.
function scenery.valley(y)
  return Object "Valley" {
    position = { 0, y },
    scenery.props({
      { "mountain", 230, 130, 0.95 }, { "mountain", -260, 140, 0.75 }, { "hills_far", 0, 10 }, { "hills", 0, -2 },
    }, -200),
    prop("meadow", 0, -(y + 700) / 2, { size = { 900, y + 700 }, order = -200 }),
    scenery.props({
      { "town", -200, 10, 0.74 }, { "windmill", 256, 20, 0.74 }, { "tree_blossom", 130, 0, 0.66 },
      { "pine", 345, -20, 0.75 },
      { "bush", -320, -40 }, { "flowers", 60, -70 }, { "tuft", -120, -60 }, { "flowers", 300, -110 },
    }, -190),
  }
end

-- A lane along which `items` cross the screen from right to left at height `y`, in a shuffled order:
-- one `every` so many seconds, each for `time` seconds. They appear `edge` from the middle.
function scenery.lane(o)
  local lane, names = Object "Lane" { position = { 0, o.y } }, {}
  for i, item in ipairs(o.items) do
    names[i] = "Item" .. i
    lane { Object(names[i]) { active = false, item } }
  end
  return lane {
    Object "From" { position = { o.edge, 0 } },
    Object "To" { position = { -o.edge, 0 } },
    ScrollObjectSet { _startPoint = "From", _endPoint = "To", _scrollTime = o.time,
                      _spawnCycleTime = o.every, _scrollObjects = names },
  }
end

-- Land that rolls by for ever: a picture that repeats sideways, once in `period` seconds.
function scenery.rolling(picture, y, period, order)
  return Object "Rolling" {
    position = { 0, y },
    prop(picture, 0, 0, { order = order }), prop(picture, 899, 0, { order = order }),
    anim.loop { anim.keys(".", "position.x", { { 0, 0 }, { period, -899 } }, "Linear") },
  }
end

-- Lines of wind that race to the left.
function scenery.wind(order)
  return Object "Wind" {
    position = { 460, 100 },
    ParticleSystem {
      sprite = "Art/Effect/streak", sortingOrder = order, loop = true, prewarm = true, shape = "Box",
      shapeSize = { 10, 800 }, rate = 4, lifetime = { 1.4, 1.4 }, direction = 180, spread = 0,
      speed = { 700, 1000 }, size = { 90, 190 }, rotation = { 180, 180 }, colors = { "#ffffff70" },
    },
  }
end

return scenery
