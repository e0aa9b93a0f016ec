-- The two kinds of Zevir, their animation states and the play scene's EnemyManager.
local anim = require "Kit.anim"
local motion = require "Kit.motion"
local order = require "Kit.order"
local palette = require "Kit.palette"
local sound = require "Kit.sound"

local zevirs = {}

local times = motion.times

-- A Zevir's object is one cell across; its parts are drawn in pixels.
local PixelsPerCell = 148
local ShadowOrder, BodyOrder, EffectOrder = order.enemy, order.enemy + 1, order.enemy + 2

-- Each has two limbs and something on top: { sprite, x, y }.
local kinds = {
  puff = { limb = { "hand", 66, 4 }, top = { "horn", 28, 36 }, limbsInFront = true },
  diver = { limb = { "fin", 44, 4 }, top = { "crest", 0, 46 } },
}

-- Lists are evenly spaced poses (Kit.motion). The game waits for the states that don't loop, so
-- their lengths are part of the rules.
--   x, y, tilt, squash, size  the body           limbs, reach  their lift in degrees and in pixels
--   ripple                    the size of the rift that it dives through
--   burst, sound              { time, which of the Zevir's own }
local states = {
  { "Idel", length = 1.6, loop = true, face = { "idle", "idle", "idle", "laugh" }, y = { 0, 10 },
    squash = { 0.96, 1.04 }, limbs = { -8, 12 }, reach = { 4, -4 } },
  { "Move", length = 0.7, loop = true, face = "idle", y = times(2, { 0, 16 }),
    tilt = { 0, 9, 0, -9 }, squash = times(2, { 0.9, 1.07 }), limbs = times(2, { 22, -18 }),
    reach = times(2, { 8, -8 }) },
  { "Attack", length = 0.9, face = { "attack", "attack", "attack", "laugh", "laugh" },
    y = { 34, -16, -10, 8, 0, 6, 0 }, squash = { 1.2, 0.66, 0.84, 1.08, 0.96, 1.03, 1 },
    limbs = { 50, -35, -25, 20, 0, 16, 0 }, reach = { 34, -22, -14, 12, 0, 10, 0 },
    burst = { 0.12, "Tear" }, sound = { 0.08, "Attack" } },
  { "Sleep", length = 2.4, loop = true, face = "sleep", mark = "sleep", y = { -14, -10 },
    tilt = -8, squash = { 0.82, 0.92 }, limbs = -32, reach = -20 },
  { "WakeUp", length = 0.8, face = { "wake", "wake", "wake", "idle" }, mark = "alert",
    y = { -12, 26, 16, 0, 0 }, tilt = { -8, 0, 8, -8, 0 }, squash = { 0.85, 1.25, 1.1, 0.92, 1 },
    limbs = { -30, 50, 40, 0, 0 }, reach = { -20, 30, 26, 0, 0 } },
  { "Stun", length = 1.2, loop = true, face = "stun", stars = true, x = { -8, 0, 8, 0 },
    y = { -8, -4, -8, -12 }, tilt = { 14, 0, -14, 0 }, squash = 0.92, limbs = -26, reach = -16 },
  { "Damage", length = 0.6, face = "damage", flash = true, x = { 0, -18, 15, -11, 8, -4, 0 },
    tilt = { 0, 18, -14, 9, -5, 2, 0 }, squash = { 0.65, 1.2, 0.9, 1.05, 1 }, limbs = { 55, 40, 0 },
    reach = { 28, 20, 0 }, burst = { 0, "Hit" }, sound = { 0, "Hit" } },
  { "Death", length = 1.2, face = "death", x = { 0, -5, 5, -6, 6, -7, 7, 0, 0, 0, 0, 0 },
    y = { 0, 12, 24, 30, 30 }, size = { 1, 1.05, 1.15, 1.4, 0, 0, 0 }, shadow = { 1, 1, 0, 0 },
    limbs = 50, reach = 24, burst = { 0.68, "Pop" }, sound = { 0.6, "Down" } },
  { "Jump", length = 0.8, loop = true, face = "laugh", y = { 44, 62 }, tilt = { -12, 12 },
    squash = 1.1, size = 1.15, shadow = 0.6, limbs = times(3, { 50, -10 }),
    reach = times(3, { 28, 6 }), burst = { 0, "Dust" } },
  { "Wait", length = 1, loop = true, face = "idle", mark = "anger", x = times(4, { -2, 2 }),
    y = times(2, { -4, 4 }), squash = times(2, { 0.9, 1 }), limbs = times(2, { -20, 26 }),
    reach = times(2, { -12, 16 }) },
  { "Dive", length = 0.8, face = "attack", y = { 0, 44, 10, -26, -26 }, size = { 1, 1, 0.8, 0, 0 },
    squash = { 0.8, 1.1, 1.35, 1.4, 1.4 }, limbs = { 0, 50, 70 }, reach = { 0, 26, 34 },
    shadow = { 1, 0, 0 }, ripple = { 0, 1, 1.2, 1, 0.85 }, burst = { 0.45, "Tear" },
    sound = { 0.3, "Attack" } },
  { "DiveMove", length = 0.8, loop = true, face = "idle", size = 0, shadow = 0, lurks = true,
    ripple = { 0.85, 0.95 } },
  { "DiveAttack", length = 0.9, face = "attack", y = { -26, 30, 38, 8, -26 },
    size = { 0, 1, 1, 0.8, 0 }, squash = { 1.4, 1.15, 0.9, 1.25, 1.4 }, limbs = { 70, 0, 30, 70 },
    reach = { 30, 0, 20, 30 }, shadow = 0, ripple = { 0.85, 1.25, 1, 1.1, 0.85 },
    burst = { 0.1, "Tear" }, sound = { 0.05, "Attack" } },
  { "Surfacing", length = 0.8, face = { "laugh", "laugh", "idle" }, y = { -26, 40, 24, -6, 0 },
    size = { 0, 1, 1, 1, 1 }, squash = { 1.4, 1.2, 1, 0.85, 1 }, limbs = { 70, 40, -15, 0 },
    reach = { 30, 24, -8, 0 }, shadow = { 0, 0, 1 }, ripple = { 0.85, 1.2, 0.7, 0, 0 },
    burst = { 0.15, "Dust" }, sound = { 0.05, "Appear" } },
}

local function state(kind, s)
  local function keys(poses, convert) return motion.keys(poses or 0, s.length, s.loop, convert) end
  local function uniform(size) return { size, size, 1 } end
  local function show(path, isShown) return isShown and anim.keys(path, "active", true) or {} end
  local reach = kinds[kind].limbsInFront and s.reach

  return anim.state(s[1]) {
    on = s[1] .. "Trigger", length = s.length, loop = s.loop, fade = 0.08,
    anim.keys("#Lift", "position.x", keys(s.x)),
    anim.keys("#Lift", "position.y", keys(s.y)),
    anim.keys("#Lift", "scale", keys(s.size or 1, uniform)),
    anim.keys("#Body", "rotation.z", keys(s.tilt)),
    anim.keys("#Body", "scale", keys(s.squash or 1, motion.squash)),
    anim.keys("#Face", "sprite",
              keys(s.face, function(face) return ("Art/Zevir/%s_%s"):format(kind, face) end), "Step"),
    anim.keys("#LeftLimb", "rotation.z", keys(s.limbs, motion.negate)),
    anim.keys("#RightLimb", "rotation.z", keys(s.limbs)),
    anim.offset("#LeftLimb", "position.y", keys(reach)),
    anim.offset("#RightLimb", "position.y", keys(reach)),
    anim.keys("#Shadow", "scale", keys(s.shadow or 1, uniform)),
    anim.keys("#Ripple", "scale", keys(s.ripple, uniform)),
    s.flash and anim.keys("#Flash", "alpha", keys { 1, 0.2, 0.8, 0, 0 }) or {},
    show("#Stars", s.stars), show("#Lurker", s.lurks), show("#Mark", s.mark),
    s.mark and anim.keys("#Mark", "sprite", "Art/Heroine/mark_" .. s.mark) or {},
    s.burst and anim.call(s.burst[1], "#Effects/" .. s.burst[2], "Play") or {},
    s.sound and anim.call(s.sound[1], "#Zevir" .. s.sound[2] .. "Sound", "Play") or {},
  }
end

-- The state machine for "puff" or "diver".
function zevirs.controller(kind)
  local made = {}
  for i, s in ipairs(states) do made[i] = state(kind, s) end
  return anim.controller(made)
end

local function picture(name, sprite, body, look)
  local fields = { sprite = sprite:find("/") and sprite or "Art/Zevir/" .. sprite, sortingOrder = BodyOrder }
  for key, value in pairs(look or {}) do fields[key] = value end
  return Object(name) { SpriteRenderer(fields) } (body or {})
end

-- A part and its mirror image; just the one when it sits in the middle.
local function pair(name, kind, part)
  local sprite, x, y = kind .. "_" .. part[1], part[2], part[3]
  return {
    x > 0 and Object("Left" .. name) {
      position = { -x, y }, picture("Picture", sprite, { scale = { -1, 1 } }),
    },
    Object("Right" .. name) { position = { x, y }, picture("Picture", sprite) },
  }
end

local function burst(name, sprite, fields)
  fields.sprite, fields.sortingOrder, fields.playOnEnable = "Art/Effect/" .. sprite, EffectOrder, false
  fields.lifetime, fields.drag = fields.lifetime or { 0.3, 0.5 }, 5
  fields.spin, fields.sizeOverLife = { -200, 200 }, { { 0, 0.6 }, { 0.2, 1 }, { 1, 0.2 } }
  return Object(name) { ParticleSystem(fields) }
end

local function effects()
  local violets = { palette.violet, "#e2b8ff", "#6a22c4" }
  return Object "Effects" {
    burst("Tear", "shard", { burst = 12, colors = violets, speed = { 300, 620 }, size = { 20, 38 } }),
    burst("Hit", "star", { burst = 8, colors = { palette.gold, palette.white }, speed = { 420, 700 },
                           size = { 30, 52 } }),
    burst("Dust", "puff", { burst = 5, colors = { "#e2b8ffb0" }, speed = { 160, 300 }, size = { 36, 60 } }),
    burst("Pop", "puff", { burst = 12, colors = violets, speed = { 240, 520 }, size = { 60, 104 } }) {
      burst("Sparks", "spark", { burst = 14, colors = { palette.gold, palette.mint }, blend = "Additive",
                                 speed = { 500, 950 }, size = { 40, 72 } }),
    },
  }
end

-- A Zevir without its mind, 1 across, as a cut scene or a menu shows it. o.kind ("puff" or "diver"),
-- o.name, o.position, o.scale; one that is o.aloft casts no shadow.
function zevirs.figure(o)
  local kind, parts = o.kind, kinds[o.kind]
  local limbs = pair("Limb", kind, parts.limb)
  return Object(o.name or "Zevir") {
    position = o.position, scale = o.scale and { o.scale, o.scale },
    Animator { controller = "Effect/Zevir/" .. kind:gsub("^%l", string.upper) },
    Object "Figure" {
      position = { 0, 0.06 }, scale = { 1 / PixelsPerCell, 1 / PixelsPerCell },
      picture("Shadow", "shadow", { position = { 0, -56 } }, { sortingOrder = ShadowOrder, enabled = not o.aloft }),
      picture("Ripple", "ripple", { position = { 0, -26 }, scale = { 0, 0 } }),
      -- All that shows of one under the board.
      Object "Lurker" {
        active = false, position = { 0, -30 },
        pair("Top", kind, { parts.top[1], parts.top[2] * 0.7, 6 }),
        anim.loop { anim.sway(".", "rotation.z", 10, 0.6) },
      },
      Object "Lift" {
        Object "Body" {
          pair("Top", kind, parts.top),
          not parts.limbsInFront and limbs,
          picture("Skin", kind .. "_body"),
          picture("Face", kind .. "_idle"),
          parts.limbsInFront and limbs,
          picture("Flash", "Art/Effect/glow", nil, { size = { 220, 200 }, blend = "Additive", alpha = 0 }),
        },
        picture("Stars", "stun_stars", {
          active = false, position = { 0, 70 },
          anim.loop { anim.sway(".", "rotation.z", 14, 0.6), anim.sway(".", "position.x", 6, 0.6) },
        }),
        picture("Mark", "Art/Heroine/mark_sleep", {
          active = false, position = { 54, 58 }, anim.loop { anim.sway(".", "position.y", 6, 1.2) },
        }),
      },
      effects(),
      sound.player "ZevirAppear", sound.player "ZevirAttack",
      sound.player "ZevirHit", sound.player "ZevirDown",
    },
  }
end

-- The template of an enemy. `mind` is Zevir or DiveZevir, and `curve` eases its walk over a cell.
function zevirs.enemy(kind, mind, curve)
  return zevirs.figure { kind = kind } { mind { _animator = ".", _moveCurve = curve } }
end

-- Makes the enemies of a play scene. Nothing above it may be scaled.
function zevirs.manager()
  return Object "EnemyManager" {
    SceneObjectContainer { SceneObjectList = { "." } },
    EnemyManager {
      _defaultEnemyParent = ".",
      _loadedEnemyList = {
        { _id = "Normal", _object = "Scene/Enemy/Zevir" },
        { _id = "Dive", _object = "Scene/Enemy/DiveZevir" },
      },
    },
  }
end

return zevirs
