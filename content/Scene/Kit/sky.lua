-- The living sky behind a screen, in world units around the origin. The gradient is its only
-- full-screen layer, and an opaque one; all else is small.
local anim = require "Kit.anim"

local sky = {}

-- Clouds are out of sight this far from the middle.
local edge = 620

function sky.gradient(o)
  return Object "Gradient" {
    layer = o.layer,
    SpriteRenderer { sprite = "Art/Backdrop/" .. (o.sprite or "sky"), size = { 900, 1400 },
                     sortingOrder = o.order },
  }
end

-- About `count` stars that come, twinkle and go, in a band of `height` around `y`.
function sky.stars(o)
  local function layer(name, picture, count, size)
    return Object(name) {
      layer = o.layer,
      ParticleSystem {
        sprite = picture, sortingOrder = o.order, loop = true, prewarm = true,
        shape = "Box", shapeSize = { 756, o.height or 760 }, rate = count / 9, lifetime = { 6, 12 },
        size = size, twinkle = 0.4, colors = { "#ffffff", "#cfe0ff", "#fff0c0", "#ffffff99" },
        alphaOverLife = { { 0, 0 }, { 0.15, 1 }, { 0.85, 1 }, { 1, 0 } },
      },
    }
  end
  local count = o.count or 70
  return Object "Stars" {
    position = { 0, o.y or 300 },
    layer("Far", "Art/Effect/dot", count * 0.85, { 3, 7 }),
    layer("Near", "Art/Backdrop/star", count * 0.15, { 14, 26 }),
  }
end

-- A cloud that is at `x` to begin with and drifts right for ever, at `speed` units a second.
function sky.cloud(o)
  local x, speed, scale = o.x or 0, o.speed or 10, o.scale or 1
  local wrap = (edge - x) / speed
  return Object "Cloud" {
    layer = o.layer, position = { x, o.y or 0 }, scale = { scale, scale },
    SpriteRenderer { sprite = "Art/Backdrop/cloud_" .. (o.kind or 1), alpha = o.alpha,
                     sortingOrder = o.order },
    anim.loop {
      anim.keys(".", "position.x",
        { { 0, x }, { wrap, edge }, { wrap + 0.001, -edge }, { 2 * edge / speed, x } }, "Linear"),
    },
  }
end

-- Crosses the top of the sky once in `period` seconds.
function sky.shootingStar(o)
  local period = o.period or 11
  local from, to = period - 0.9, period
  return Object "ShootingStar" {
    layer = o.layer, rotation = { 0, 0, -24 },
    SpriteRenderer { sprite = "Art/Backdrop/shooting_star", alpha = 0, sortingOrder = o.order },
    anim.loop {
      anim.keys(".", "position", { { from, { -240, 640, 0 } }, { to, { 300, 400, 0 } } }, "Linear"),
      anim.keys(".", "alpha", { { from, 0 }, { from + 0.25, 0.9 }, { to, 0 } }),
    },
  }
end

-- A bank of cloud that sways at the foot of the screen.
function sky.bank(o)
  return Object "CloudBank" {
    layer = o.layer, position = { 0, o.y or -700 },
    SpriteRenderer { sprite = "Art/Backdrop/cloud_bank", alpha = o.alpha, sortingOrder = o.order },
    anim.loop { anim.sway(".", "position.x", 40, 22) },
  }
end

local defaultClouds = {
  { kind = 3, x = 250, y = 130, speed = 6, alpha = 0.16 },
  { kind = 2, x = -330, y = -40, speed = 8, alpha = 0.22 },
  { kind = 1, x = 300, y = -270, speed = 12, alpha = 0.34 },
  { kind = 2, x = -190, y = -480, speed = 16, alpha = 0.5 },
}

-- All of the above, sorted from `order` to `order` + 3. Options: name, layer, order, sprite,
-- stars (a count), clouds (a list of cloud options), bank; false leaves stars or clouds out.
function sky.backdrop(o)
  o = o or {}
  local order, layer = o.order or -1000, o.layer
  local backdrop = Object(o.name or "Sky") {
    layer = layer,
    sky.gradient { sprite = o.sprite, layer = layer, order = order },
    o.stars ~= false and {
      sky.stars { count = o.stars, layer = layer, order = order + 1 },
      sky.shootingStar { layer = layer, order = order + 1 },
    },
    o.bank and sky.bank { layer = layer, order = order + 3 },
  }
  for _, given in ipairs(o.clouds or o.clouds == nil and defaultClouds or {}) do
    local cloud = { layer = layer, order = order + 2 }
    for key, value in pairs(given) do cloud[key] = value end
    backdrop { sky.cloud(cloud) }
  end
  return backdrop { table.unpack(o) }
end

return sky
