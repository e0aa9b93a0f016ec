-- The duel: its cut-in, the clash with the power gauge, the result, and the control that accepts
-- one. docs/versus.md says which states the game waits on.
local anim = require "Kit.anim"
local bursts = require "Kit.bursts"
local heroine = require "Kit.heroine"
local numbers = require "Kit.numbers"
local order = require "Kit.order"
local palette = require "Kit.palette"
local sound = require "Kit.sound"
local ui = require "Kit.ui"
local view = require "Kit.view"

local duel = {}

local Stage, Sparks, Front = order.announcement - 6, order.announcement - 5, order.announcement - 4

local sides = {
  { id = "I", name = "Heroine", caption = "KOVRA", color = palette.mint, fill = "mint", sign = -1 },
  { id = "Other", name = "Rival", caption = "RIVAL", color = palette.coral, fill = "coral", sign = 1 },
}

-- The beams run from each duellist's hands to the middle of the arena.
local BeamLength, BeamAngle = 270, 62

local function light(name, sprite, o)
  o.name, o.sprite, o.blend = name, "Art/Effect/" .. sprite, "Additive"
  return ui.picture(o)
end

local function spinning(seconds)
  return anim.loop { anim.keys(".", "rotation.z", { { 0, 0 }, { math.abs(seconds), seconds > 0 and 360 or -360 } }, "Linear") }
end

local function pulsing(amount, period)
  return anim.loop { anim.factor(".", "scale", { { 0, 1 }, { period / 2, amount }, { period, 1 } }) }
end

local function title(name, text, size, o)
  o.name, o.text, o.size, o.width, o.outline, o.shadow = name, text, size, 740, size * 0.11, true
  o.color, o.bottomColor = "#fff6c9", "#ffb52e"
  return ui.label(o)
end

local function figure(side, o)
  o.canvas, o.rival, o.mirrored, o.emotion = true, side.sign > 0, side.sign > 0, "SpecialAttack"
  return heroine.figure(o)
end

-- A RateGaugeUI of the kind `o.widget`.
local function gauge(o)
  local inner = o.width - 8
  return ui.picture { name = o.name or "Gauge", sprite = "gauge_track", x = o.x, y = o.y, width = o.width, height = o.height,
    ui.rect { name = "Bar", width = inner, height = o.height - 8,
      o.widget { _player = o.side, _frontRectTransform = "Front", Current = 0 },
      ui.rect { name = "Front", anchor = "left", pivot = "left", width = 0, height = o.height - 8, mask = true,
        ui.picture { name = "Fill", sprite = "gauge_fill_" .. o.fill, anchor = "left", pivot = "left",
                     width = inner, height = o.height - 8 },
      },
    },
  }
end

-- The parts of the stage ----------------------------------------------------------------------------

local function cut_in()
  local group = ui.rect { name = "CutIn", active = false, rotation = 9 }
  for _, side in ipairs(sides) do
    group {
      ui.rect { name = side.name .. "Band", y = side.sign * 235, width = 1100, height = 330,
        ui.picture { name = "Rim", sprite = "square", width = 1100, height = 346 },
        ui.picture { name = "Plate", sprite = "square", width = 1100, height = 326, color = side.color },
        light("Lines", "speed_lines", { width = 1300, height = 320, color = "#ffffff90",
          anim.loop { anim.offset(".", "position.x", { { 0, -side.sign * 100 }, { 0.12, side.sign * 100 } }, "Linear") } }),
        ui.label { name = "Name", text = side.caption, x = -side.sign * 170, size = 84, width = 340, outline = 9 },
        figure(side, { position = { side.sign * 190, side.sign * 22 - 42 }, scale = 1.1 }),
      },
    }
  end
  return group { title("Title", "DUEL!", 170, {}) }
end

local function beam(side)
  local function layer(name, height, color, period)
    return light(name, "beam", { stretch = "x", margin = -30, height = height, color = color,
      anim.loop { anim.factor(".", "scale.y", { { 0, 0.8 }, { period / 2, 1.15 }, { period, 0.8 } }) } })
  end
  return ui.rect { name = side.name .. "Beam", x = side.sign * BeamLength, pivot = side.sign < 0 and "left" or "right",
                   width = BeamLength, height = 100,
    layer("Halo", 260, side.color, 0.16), layer("Body", 150, side.color, 0.1), layer("Core", 60, palette.white, 0.07),
  }
end

-- Tiles and streaks that pour down a beam.
local function torrent(side)
  local function stream(fields)
    fields.loop, fields.shape, fields.shapeSize = true, "Box", { 20, 110 }
    fields.direction, fields.spread, fields.sortingOrder = side.sign < 0 and 0 or 180, 8, Sparks
    fields.lifetime, fields.speed = { 0.22, 0.28 }, { 850, 1000 }
    return Object "Stream" { ParticleSystem(fields) }
  end
  return Object(side.name .. "Torrent") {
    position = { side.sign * (BeamLength - 10), 0 },
    light("Source", "glow", { size = 260, color = side.color, pulsing(1.25, 0.14) }),
    stream { sprite = "Art/Effect/streak", blend = "Additive", rate = 50, size = { 60, 110 }, stretch = 0.05 },
    stream { sprite = side.sign < 0 and "Art/Board/tile_player" or "Art/Board/tile_rival", rate = 22,
             size = { 26, 46 }, spin = { -500, 500 } },
  }
end

local function clash()
  local colors = { palette.mint, palette.coral, palette.gold, palette.white }
  return ui.rect { name = "Clash",
    light("Rays", "rays", { size = 760, color = "#ffd166a0", spinning(5) }),
    light("Glow", "glow", { size = 420, color = "#ff9d3c90", pulsing(1.3, 0.12) }),
    light("Burst", "burst", { size = 210, color = palette.gold, spinning(-0.9) }),
    light("Flare", "flare", { size = 400, color = "#ffe9adc0", pulsing(1.35, 0.18) }),
    bursts.sparks { loop = true, duration = 1, burst = 0, rate = 70, colors = colors, speed = { 500, 1300 }, sortingOrder = Sparks },
    bursts.ring { loop = true, duration = 0.4, size = { 640, 640 }, color = "#ffffffa0", sortingOrder = Sparks },
    bursts.streaks { loop = true, duration = 1, burst = 0, rate = 12, sprite = "Art/Effect/bolt", stretch = 0, colors = colors,
                     speed = { 500, 900 }, size = { 60, 110 }, rotation = { 0, 360 }, sortingOrder = Sparks },
  }
end

local function arena()
  local stage = ui.rect { name = "Arena", active = false, y = 70 }
  local line = ui.rect { name = "Line", rotation = BeamAngle }
  for _, side in ipairs(sides) do
    stage {
      light(side.name .. "Sky", "glow", { x = side.sign * 200, y = side.sign * 330, size = 1100, color = palette.fade(side.color, 0.4) }),
    }
    line { beam(side), torrent(side) }
  end
  stage { line { clash() } }
  for _, side in ipairs(sides) do
    stage { figure(side, { position = { side.sign * 185, side.sign * 330 - 30 }, scale = 0.95 }) }
  end
  return stage
end

local function victory()
  return ui.rect { name = "Victory", active = false, order = Front,
    Object "Blast" {
      position = { 185, 390 },
      bursts.ring { size = { 1500, 1500 }, lifetime = { 0.6, 0.6 }, color = palette.mint, sortingOrder = Sparks },
      bursts.streaks { burst = 30, speed = { 1400, 2800 }, size = { 100, 180 }, color = palette.mint, sortingOrder = Sparks },
      bursts.stars { burst = 28, speed = { 600, 1700 }, size = { 36, 76 }, colors = { palette.gold, palette.white }, sortingOrder = Sparks },
    },
    bursts.confetti { direction = 66, sortingOrder = Sparks } { position = { -380, -300 } },
    bursts.confetti { direction = 114, sortingOrder = Sparks } { position = { 380, -300 } },
    title("Title", "BOLRUSH!", 128, { y = 200, rotation = 7 }),
  }
end

local function digits(side)
  local row = ui.rect { name = "Digits", x = -side.sign * 230, y = -side.sign * 96 }
  for place = 0, 2 do
    local images, paths = {}, {}
    for i, sprite in ipairs(numbers.sprites) do
      paths[i] = "Figure" .. (i - 1)
      images[i] = ui.picture { name = paths[i], sprite = sprite, width = 88, height = 116, color = side.color }
    end
    row {
      ui.rect { name = "Place" .. place, x = (0.5 - place) * 68, images,
        DuelPowerNumberUI { _player = side.id, _disitNumber = place, _numberImages = paths },
      },
    }
  end
  return row
end

-- The call to tap over the swinging gauge; after the tap, both sides' powers.
local function tap()
  local panel = ui.rect { name = "Tap", order = Front,
    AnimatorEffectController { _effect = ".", IsAutoStop = false },
    sound.player "Stamp",
    ui.rect { name = "Ask", active = false, y = -520,
      gauge { widget = DuelCurrentPowerGaugeUI, side = "I", fill = "gold", width = 660, height = 72 },
      ui.label { name = "Caption", text = "POWER", x = -306, align = "left", size = 32, outline = true, spacing = 3 },
      ui.label { name = "Max", text = "MAX", x = 306, align = "right", size = 32, outline = true, spacing = 3 },
      title("Title", "TAP!", 130, { x = 100, y = 130, pulsing(1.14, 0.4) }),
      ui.picture { name = "Hand", sprite = "hand", x = 300, y = 112, width = 90, height = 108,
                   anim.loop { anim.sway(".", "position.y", 12, 0.4) } },
    },
  }
  local finish = { anim.call(0, "StampSound", "Play") }
  for _, side in ipairs(sides) do
    local name = side.name .. "Power"
    panel {
      ui.rect { name = name, active = false, y = side.sign < 0 and -520 or 590,
        gauge { widget = DuelTotalPowerGaugeUI, side = side.id, fill = side.fill, width = 660, height = 56 },
        digits(side),
      },
    }
    table.insert(finish, { anim.keys(name, "active", true), anim.factor(name, "scale", { { 0, 1.3 }, { 0.25, 1, "Back" } }) })
  end
  return panel {
    anim.animator {
      anim.state "Rest" {},
      anim.state "TapSpawn" { anim.keys("Ask", "active", true), anim.factor("Ask", "scale", { { 0, 0 }, { 0.25, 1, "Back" } }) },
      anim.state "TapFinish" (finish),
    },
  }
end

-- The states of the stage ---------------------------------------------------------------------------

local function shown(...)
  local tracks = { anim.keys("Stage", "active", true) }
  for _, part in ipairs { ... } do table.insert(tracks, anim.keys("Stage/" .. part, "active", true)) end
  return tracks
end

local function for_both(tracks)
  return { tracks(sides[1]), tracks(sides[2]) }
end

local function flash(at, strength)
  return anim.keys("Stage/Flash", "Image.alpha", { { 0, 0 }, { at, strength, "Step" }, { at + 0.3, 0, "Out" } })
end

local function shake(from, to, amount)
  local keys, steps = { { from, { 0, 0 } } }, math.floor((to - from) / 0.04)
  for step = 1, steps do
    local reach = step < steps and amount or 0
    keys[step + 1] = { from + (to - from) * step / steps, { reach * math.sin(step * 2.4), reach * math.cos(step * 3.7) } }
  end
  return anim.offset("Stage/Arena", "position", keys, "Linear")
end

-- Moves the clash along the line, with the beams' ends. Keys are {time, distance[, ease]}.
local function push(keys)
  return {
    anim.keys("Stage/Arena/Line/Clash", "position.x", keys),
    for_both(function(side)
      local lengths = {}
      for i, key in ipairs(keys) do lengths[i] = { key[1], math.max(0, 1 - side.sign * key[2] / BeamLength), key[3] } end
      return anim.keys("Stage/Arena/Line/" .. side.name .. "Beam", "scale.x", lengths)
    end),
  }
end

local function bands(from, to, ease)
  return for_both(function(side)
    return anim.offset("Stage/CutIn/" .. side.name .. "Band", "position.x",
                       { { 0, side.sign * from }, { 0.25, side.sign * to, ease } })
  end)
end

local function states()
  local spawn = { trigger = "ToBolrushSpawn", exitTime = 1, to = "BolrushSpawn" }
  local Hit, Over = 0.3, 1.9
  return {
    anim.state "End" { triggers = { ToBolrushSpawn = "BolrushSpawn" } },
    anim.state "CutInSpawn" {
      length = 1.1, next = "CutInThrough", shown "CutIn", bands(1200, 0, "Out"), flash(0.34, 0.5),
      anim.call(0, "DuelStartSound", "Play"),
      anim.keys("Stage/Dimmer", "Image.alpha", { { 0, 0 }, { 0.2, 0.9 } }),
      anim.keys("Stage/CutIn/Title", "scale", { { 0, 0 }, { 0.2, 3.2, "Step" }, { 0.34, 0.9, "In" }, { 0.55, 1, "Back" } }),
    },
    anim.state "CutInThrough" {
      transitions = { spawn }, next = "End", shown "CutIn", bands(0, -1200, "In"),
      anim.keys("Stage/CutIn/Title", "scale", { { 0, 1 }, { 0.25, { 1.8, 0 }, "In" } }),
    },
    anim.state "BolrushSpawn" {
      length = 0.8, next = "Bolrush", shown "Arena", flash(0.55, 0.8), shake(0.55, 0.8, 16),
      anim.call(0.5, "DuelClashSound", "Play"),
      anim.keys("Stage/Arena/Line/Clash", "active", { { 0, false }, { 0.55, true } }),
      for_both(function(side)
        return {
          anim.offset("Stage/Arena/" .. side.name, "position", { { 0, { side.sign * 420, side.sign * 300 } }, { 0.35, { 0, 0 }, "Back" } }),
          anim.keys("Stage/Arena/Line/" .. side.name .. "Torrent", "active", { { 0, false }, { 0.35, true } }),
          anim.keys("Stage/Arena/Line/" .. side.name .. "Beam", "scale.x", { { 0.35, 0 }, { 0.55, 1, "In" } }),
        }
      end),
    },
    anim.state "Bolrush" {
      loop = true, triggers = { ToBolrushWin = "BolrushWin" }, shown "Arena", shake(0, 1.2, 4),
      anim.call(0.6, "DuelClashSound", "Play"),
      push { { 0, 0 }, { 0.3, 44 }, { 0.55, -16 }, { 0.7, 12 }, { 0.95, -48 }, { 1.2, 0 } },
    },
    -- The game must see this state at its end, so it stays for a while after.
    anim.state "BolrushWin" {
      length = Over, transitions = { spawn, { exitTime = 1.5, to = "End" } },
      shown "Arena", flash(Hit, 1), shake(Hit, Hit + 0.4, 22),
      anim.keys("Stage", "active", { { 0, true }, { Over, false } }),
      anim.keys("Stage", "CanvasGroup.alpha", { { Over - 0.25, 1 }, { Over, 0 } }),
      push { { 0, 0 }, { Hit, BeamLength + 60, "BackIn" } },
      anim.keys("Stage/Arena/Line", "active", { { 0, true }, { Hit + 0.12, false } }),
      anim.keys("Stage/Victory", "active", { { 0, false }, { Hit, true } }),
      anim.keys("Stage/Victory/Title", "scale", { { Hit, 3 }, { Hit + 0.16, 0.9, "In" }, { Hit + 0.4, 1, "Back" } }),
      anim.call(Hit, "DuelWinSound", "Play"),
      anim.call(Hit, "Stage/Arena/Rival/Figure", "Play", "TimeUp"),
      anim.offset("Stage/Arena/Rival", "position", { { Hit, { 0, 0 } }, { Hit + 0.9, { 70, 130 }, "Out" } }),
      anim.offset("Stage/Arena/Rival", "rotation.z", { { Hit, 0 }, { Hit + 1.1, -900, "Out" } }),
      anim.factor("Stage/Arena/Rival", "scale", { { Hit, 1 }, { Hit + 1.1, 0, "Linear" } }),
      anim.call(Hit + 0.2, "Stage/Arena/Heroine/Figure", "Play", "GameClear"),
      anim.offset("Stage/Arena/Heroine", "position", { { Hit + 0.1, { 0, 0 } }, { Hit + 0.6, { 185, 130 }, "Back" } }),
      anim.factor("Stage/Arena/Heroine", "scale", { { Hit + 0.1, 1 }, { Hit + 0.6, 1.35, "Back" } }),
    },
  }
end

-- The whole duel, over the widgets. Its dimmer keeps touches from the pause button.
function duel.stage()
  return view.on_layer(order.layer.ui, ui.canvas { name = "Duel", camera = "#UICamera", order = Stage,
    SceneObjectContainer { SceneObjectList = { "." } },
    DuelProgressEffectManager { _duelAnimation = ".", _tapAnnounce = "Stage/Tap" },
    AnimatorEffectController { _effect = ".", IsAutoStop = false },
    anim.animator(states()),
    sound.player "DuelStart", sound.player "DuelClash", sound.player "DuelWin",
    ui.rect { name = "Stage", active = false, stretch = true, alpha = 1,
      ui.rect { name = "Dimmer", stretch = true, Image { color = "#0b0a2e", alpha = 0.9 } },
      cut_in(), arena(), tap(), victory(),
      ui.rect { name = "Flash", stretch = true, order = Front + 1, Image { alpha = 0, raycastTarget = false } },
    },
  })
end

-- The control that accepts the other side's offer, with the time left to do so.
function duel.offer()
  local Tap, width, height = 8, 440, 136
  local function plate(name, color)
    return ui.picture { name = name, sprite = "button_" .. color, width = width, height = height }
  end
  return Object "DuelOffer" {
    position = { 0, -240 },
    RectTransform {}, Canvas { mode = "World", sortingOrder = order.effect + 9 },
    DuelAcceptUI { _playerType = "I", _canPlayDuelImage = "Armed", _cannotPlayDuelImage = "Unarmed", _gaugeUI = "Open" },
    plate("Armed", "gold"), plate("Unarmed", "white"),
    -- The widget switches this object on for as long as the offer is open.
    ui.rect { name = "Open", active = false, width = width - 80, height = 14, y = -32,
      DuelMatchingAcceptTimeGaugeUI { _frontRectTransform = "Left" },
      sound.on_show "Danger",
      ui.picture { name = "Track", sprite = "square", stretch = true, color = palette.ink },
      ui.picture { name = "Left", sprite = "square", anchor = "left", pivot = "left", height = 14, color = palette.danger },
      ui.label { name = "Label", text = "TAP TO DUEL!", y = 52, size = 48, width = 380, color = palette.ink, pulsing(1.08, 0.5) },
      Object "Control" {
        position = { 0, 32 },
        BoxCollider2D { size = { width, height } },
        DuelAcceptUIEvent { _collider2D = ".", _targetPlayerType = "I", _reactionEventType = Tap },
      },
    },
  }
end

return duel
