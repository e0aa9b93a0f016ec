-- How the heroine and her rival move: one looping state for each emotion, on the rig of Kit.heroine.
local anim = require "Kit.anim"
local motion = require "Kit.motion"

local times = motion.times

local function blinking(eyes)
  local poses = times(20, { eyes })
  poses[15] = "blink"
  return poses
end

-- Lists are evenly spaced poses (Kit.motion). Angles are degrees; arms and legs turn outwards.
--   x, y, tilt, squash  the whole body        head, nod  the head's tilt and height
--   cape                flaps a second        raised     the arms are in front of the head
--   spin                keys of a somersault  drift      how far an EmotionActor wanders and returns
local emotions = {
  { "Idel0", length = 2.6, eyes = blinking "open", brows = "calm", mouth = "smile", cape = 1.5,
    y = { -6, 8 }, head = { -3, 3 }, left = { 26, 38 }, right = { 26, 38 }, legs = { 4, 10 },
    drift = 8 },
  { "Idel1", length = 2.8, eyes = { "open", "glance", "glance", "glance", "blink", "open", "open" },
    brows = "raised", mouth = "o", mark = "question", cape = 1.1, y = { -4, 6 },
    tilt = { 0, -5, -5, 2 }, head = { 0, -11, -11, 4 }, left = { 20, 26 },
    right = { 104, 124, 124, 112 }, raised = true, legs = { 2, 8 } },
  { "Idel2", length = 2.4, eyes = "blink", brows = "calm", mouth = times(2, { "open", "o" }),
    mark = "note", cape = 1.7, x = times(2, { -9, 9 }), y = times(4, { -3, 5 }),
    tilt = times(2, { 6, -6 }), head = times(2, { 8, -8 }), left = times(2, { 64, 20 }),
    right = times(2, { 20, 64 }), kick = times(2, { -14, 14 }), drift = 14 },
  { "Combo1", length = 0.9, eyes = "open", brows = "raised", mouth = "open", cape = 2.2,
    y = { -6, 26, 18 }, squash = { 0.93, 1.05, 1 }, head = { 0, 6, 4 }, left = { 24, 44, 36 },
    right = { 70, 128, 118 }, raised = true, fists = true, legs = { 2, 16, 10 } },
  { "Combo2", length = 1.1, eyes = "wink", brows = "raised", mouth = "grin", mark = "note",
    cape = 2.7, x = { 0, -18, 0, 18 }, y = times(2, { -8, 28 }), tilt = { 0, 12, 0, -12 },
    squash = times(2, { 0.92, 1.05 }), head = { 0, 8, 0, -8 }, left = { 60, 128, 60, 30 },
    right = { 60, 30, 60, 128 }, raised = true, kick = { 0, -24, 0, 24 } },
  { "Combo3", length = 1.3, eyes = "star", brows = "raised", mouth = "laugh", mark = "sparkle",
    cape = 3.1, y = { -14, 30, 50, 26, -8, 8 }, squash = { 0.86, 1.08, 1, 1.04, 0.9, 1.02 },
    spin = { { 0, 0 }, { 0.14, 0 }, { 0.82, -360 }, { 0.821, 0, "Step" } },
    left = { 40, 110, 126, 126, 100, 122 }, right = { 40, 110, 126, 126, 100, 122 }, raised = true,
    legs = { 0, 24, 30, 24, 6, 16 } },
  { "SpecialAttack", length = 1, eyes = "fierce", brows = "angry", mouth = "laugh",
    mark = "sparkle", cape = 5, aura = true, patch = true, x = { -12, 16, 12, 14 },
    y = { -6, 14, 10, 12 }, tilt = { 8, -12, -9, -11 }, squash = { 0.92, 1.06, 1.02, 1.04 },
    head = { -4, 6, 5, 6 }, left = { 30, 66, 58, 62 }, right = { 76, 122, 114, 118 }, raised = true,
    fists = true, kick = { 0, -28, -22, -26 }, legs = 10 },
  { "BeforeTimeUp", length = 1.2, eyes = "wide", brows = "raised", mouth = "o", mark = "alert",
    cape = 4.2, x = { -18, 18 }, y = times(4, { 0, 9 }), tilt = { -5, 5 },
    head = times(2, { -7, 7 }), left = times(4, { 46, 96 }), right = times(4, { 96, 46 }),
    kick = times(4, { -22, 22 }), drift = 16 },
  { "BeforeGameOver0", length = 2, eyes = blinking "open", brows = "worried", mouth = "wavy",
    mark = "sweat", cape = 1, y = { -8, -2 }, tilt = { 3, -3 }, head = { 9, 9, -9, -9 }, nod = -3,
    left = times(3, { -22, -34 }), right = times(3, { -22, -34 }), raised = true, legs = -6 },
  { "BeforeGameOver1", length = 1.2, eyes = "shut", brows = "worried", mouth = "clench",
    mark = "sweat", cape = 3.3, x = times(8, { -4, 4 }), y = -12, squash = 0.93,
    head = times(3, { -8, 8 }), nod = -6, left = times(4, { 128, 138 }),
    right = times(4, { 138, 128 }), raised = true, fists = true, legs = -10 },
  { "BeforeGameClear0", length = 1.4, eyes = "fierce", brows = "angry", mouth = "smile", cape = 3.6,
    y = times(2, { 6, -6 }), tilt = { -7, -4, -7, -4 }, squash = times(2, { 1.03, 0.96 }), head = 4,
    left = times(2, { 104, 62 }), right = times(2, { 104, 62 }), raised = true, fists = true,
    legs = 14, kick = -8 },
  { "BeforeGameClear1", length = 1.2, eyes = "star", brows = "raised", mouth = "open",
    mark = "heart", cape = 2.5, y = times(3, { -4, 14 }), squash = times(3, { 0.95, 1.04 }),
    head = { -7, 7 }, left = times(3, { 40, -30 }), right = times(3, { 40, -30 }), raised = true,
    legs = times(3, { 2, 14 }) },
  { "TimeUp", length = 2.4, eyes = "dizzy", brows = "worried", mouth = "wavy", mark = "gloom",
    x = { -14, 0, 14, 0 }, y = { -14, -6, -14, -22 }, tilt = { 10, 0, -10, 0 },
    head = { 0, 12, 0, -12 }, nod = -4, left = { 34, 18, 6, 18 }, right = { 6, 18, 34, 18 },
    kick = { -12, 0, 12, 0 } },
  { "GameOver", length = 1.8, eyes = "teary", brows = "worried", mouth = { "wail", "wail", "wavy" },
    tears = true, y = { -20, -12, -20, -13, -22, -22 }, squash = { 0.94, 1, 0.94, 0.99, 0.93, 0.93 },
    head = times(2, { -5, 5 }), nod = -5, left = times(3, { 8, 16 }), right = times(3, { 8, 16 }),
    legs = -7 },
  { "GameClear", length = 1.5, eyes = "happy", brows = "raised", mouth = "laugh", mark = "sparkle",
    cape = 2.7, aura = true, y = times(2, { -12, 38 }), tilt = { 0, 8, 0, -8 },
    squash = times(2, { 0.89, 1.07 }), head = { 0, 7, 0, -7 }, left = times(2, { 66, 126 }),
    right = times(2, { 66, 126 }), raised = true, legs = times(2, { 0, 26 }) },

  -- For the title and the cut scenes.
  { "Fly", length = 3, eyes = blinking "open", brows = "calm", mouth = "open", cape = 2,
    patch = true, y = { -10, 12 }, tilt = { -2, -6 }, head = { 3, 7 }, left = { 38, 50 },
    right = { 106, 116 }, raised = true, fists = true, kick = { -8, -16 }, legs = 10 },
  { "Talk", length = 2, eyes = blinking "open", brows = "calm",
    mouth = times(4, { "open", "smile", "o", "smile" }), cape = 1.5, y = { -4, 6 },
    head = { -2, 4, 0, 5 }, left = { 24, 32 }, right = { 50, 82, 62, 78 }, legs = 6 },
}

local rivalEyes = { open = true, fierce = true, teary = true, wink = true, sleepy = true }

local function state(who, e)
  local function keys(poses, convert) return motion.keys(poses or 0, e.length, true, convert) end
  local function picture(path, poses, convert)
    return anim.keys(path, "sprite", keys(poses, convert), "Step")
  end
  local function shared(part) return function(name) return "Art/Heroine/" .. part .. name end end
  local function own(part) return "Art/" .. who .. "/" .. part end
  local function eyes(name)
    -- The rival's eyes are amber: the heroine's blue ones give way to the nearest of her own.
    if who == "Rival" then name = ({ glance = "sleepy", wide = "open" })[name] or name end
    return rivalEyes[name] and own("eyes_" .. name) or shared "eyes_" (name)
  end
  local function show(path, isShown) return isShown and anim.keys(path, "active", true) or {} end

  local function arms(pair)
    local hand = own(e.fists and "arm_fist" or "arm")
    return {
      anim.keys(pair .. "/Left", "rotation.z", keys(e.left, motion.negate)),
      anim.keys(pair .. "/Right", "rotation.z", keys(e.right)),
      anim.keys(pair .. "/Left/Picture", "sprite", hand),
      anim.keys(pair .. "/Right/Picture", "sprite", hand),
    }
  end

  local flaps = e.cape and times(math.floor(e.cape * e.length + 0.5), { 1, 3, 2, 3 })
  return anim.state(e[1]) {
    loop = true, length = e.length, fade = 0.15,
    anim.keys("Marker", "position.x", keys { 0, e.drift or 0 }),
    anim.keys("Spin", "position.x", keys(e.x)),
    anim.keys("Spin", "position.y", keys(e.y)),
    anim.keys("Spin", "scale", keys(e.squash or 1, motion.squash)),
    e.spin and anim.keys("Spin", "rotation.z", e.spin) or {},
    anim.keys("#Body", "rotation.z", keys(e.tilt)),

    anim.keys("#Head", "rotation.z", keys(e.head)),
    anim.keys("#Head", "position.y", keys(e.nod)),
    -- The hair lags behind the body.
    anim.keys("#LeftBun", "rotation.z", keys(e.y, function(y) return y * 0.5 end)),
    anim.keys("#RightBun", "rotation.z", keys(e.y, function(y) return y * -0.5 end)),
    picture("#Eyes", e.eyes, eyes),
    picture("#Brows", e.brows, shared "brows_"),
    picture("#Mouth", e.mouth, shared "mouth_"),
    show("#Tears", e.tears),
    show("#Mark", e.mark),
    e.mark and picture("#Mark", e.mark, shared "mark_") or {},

    arms "#BackArms", arms "#FrontArms",
    anim.keys("#BackArms", "active", not e.raised),
    show("#FrontArms", e.raised),
    show("#Patch", e.patch),
    show("#Aura", e.aura),
    anim.keys("#Legs", "rotation.z", keys(e.kick, function(angle) return angle / 2 end)),
    anim.keys("#Legs/Left", "rotation.z", keys(e.legs, motion.negate)),
    anim.keys("#Legs/Right", "rotation.z", keys(e.legs)),

    anim.keys("#HangingCape", "active", not flaps),
    show("#Cape", flaps),
    flaps and picture("#Cape", flaps, function(frame) return own("cape_" .. frame) end) or {},
  }
end

-- The state machine for "Heroine" or "Rival".
return function(who)
  local states = {}
  for i, emotion in ipairs(emotions) do states[i] = state(who, emotion) end
  return anim.controller(states)
end
