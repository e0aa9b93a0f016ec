-- The heroine and her rival, put together from their parts; docs/characters.md explains them.
local anim = require "Kit.anim"
local palette = require "Kit.palette"

local heroine = {}

-- A canvas stretches a picture over a rectangle, so it has to be told each part's size and joint.
local frames = {
  cape = { 196, 124, 0.8571, 0.871 }, cape_rest = { 176, 128, 0.5, 0.9375 },
  leg = { 56, 76, 0.5, 0.8947 }, arm = { 56, 96, 0.5, 0.8333 }, body = { 136, 116, 0.5, 0.8966 },
  head = { 224, 216, 0.5, 0.0741 }, eyes = { 136, 56 }, brows = { 112, 32 }, mouth = { 48, 32 },
  tears = { 136, 56, 0.5, 0.8571 }, mark = { 64, 64 }, patch = { 64, 64 }, aura = { 460, 460 },
  Heroine = { 96, 96 }, Rival = { 120, 192, 0.2333, 0.7708 }, -- a bun and a pigtail
}

local function rig(o)
  local own, shared = "Art/" .. o.who .. "/", "Art/Heroine/"

  local function joint(name, body) return Object(name) { layer = o.layer } (body) end

  local function part(name, sprite, frame, body, tint)
    local size, pivot = { frame[1], frame[2] }, { frame[3] or 0.5, frame[4] or 0.5 }
    local blend = tint and "Additive"
    return joint(name, {
      o.canvas and {
        RectTransform { size = size, pivot = pivot },
        Image { sprite = sprite, color = tint, blend = blend, raycastTarget = false },
      } or SpriteRenderer {
        sprite = sprite, size = size, color = tint, blend = blend, sortingOrder = o.order,
      },
    })(body or {})
  end

  local function pair(left, right, sprite, frame, x, y, held)
    return {
      joint(left, { position = { -x, y }, part("Picture", sprite, frame, { scale = { -1, 1 } }) }),
      joint(right, { position = { x, y }, held, part("Picture", sprite, frame) }),
    }
  end

  local patch = part("Patch", "Art/Board/tile_special", frames.patch, {
    active = false, position = { 0, -98 },
    anim.loop { anim.sway(".", "rotation.z", 10, 1.5) },
  })

  local head = joint("Head", {
    pair("LeftBun", "RightBun", own .. "bun", frames[o.who], 88, 140),
    part("Face", own .. "head", frames.head),
    part("Eyes", own .. "eyes_open", frames.eyes, { position = { 0, 46 } }),
    part("Brows", shared .. "brows_calm", frames.brows, { position = { 0, 77 } }),
    part("Mouth", shared .. "mouth_smile", frames.mouth, { position = { 0, 15 } }),
    part("Tears", shared .. "tears", frames.tears, {
      active = false, position = { 0, 32 },
      anim.loop { anim.factor(".", "scale.y", { { 0, 0.75 }, { 0.3, 1.15 }, { 0.45, 0.75 } }) },
    }),
    part("Mark", shared .. "mark_note", frames.mark, {
      active = false, position = { 134, 84 },
      anim.loop {
        anim.sway(".", "position.y", 6, 0.8),
        anim.factor(".", "scale", { { 0, 0.9 }, { 0.4, 1.2 }, { 0.8, 0.9 } }),
      },
    }),
  })

  return joint("Figure", {
    Animator { controller = "Effect/Emotion/" .. o.who },
    joint("Marker", {}),
    part("Aura", "Art/Effect/rays", frames.aura, {
      active = false, position = { 0, 30 },
      anim.loop { anim.keys(".", "rotation.z", { { 0, 0 }, { 9, -360 } }, "Linear") },
    }, palette.fade(palette.gold, 0.55)),
    joint("Spin", { joint("Body", {
      part("Cape", own .. "cape_1", frames.cape, { active = false, position = { 0, -4 } }),
      part("HangingCape", own .. "cape_rest", frames.cape_rest, { position = { 0, -4 } }),
      joint("Legs", { position = { 0, -60 }, pair("Left", "Right", own .. "leg", frames.leg, 20, -26) }),
      joint("BackArms", { pair("Left", "Right", own .. "arm", frames.arm, 30, -24) }),
      part("Dress", own .. "body", frames.body),
      head,
      joint("FrontArms", {
        active = false, pair("Left", "Right", own .. "arm", frames.arm, 30, -24, patch),
      }),
    }) }),
  })
end

local function build(given, finish)
  local o = { who = given.rival and "Rival" or "Heroine" }
  for key, value in pairs(given) do o[key] = value end
  local scale = o.scale or 1
  local figure = rig(o)
  return Object(o.name or o.who) {
    position = o.position, active = o.active, layer = o.layer,
    scale = { o.mirrored and -scale or scale, scale },
    finish(figure), figure, { table.unpack(given) },
  }
end

-- A figure that plays `emotion` until it is told another: Call("#Heroine/Figure", "Play", "Combo2").
function heroine.figure(o)
  return build(o, function()
    return o.emotion and Object "Cue" { anim.once { anim.call(0, "../Figure", "Play", o.emotion) } }
  end)
end

-- A figure with an EmotionActor, for the play screen's EmotionActorUI to direct.
function heroine.actor(o)
  return build(o, function(figure)
    figure { DefaultStateMachineRelay {} }
    return EmotionActor {
      _emotionAnimator = "Figure", _nullObject = "Figure/Marker", _randomInverseMotion = true,
    }
  end)
end

return heroine
