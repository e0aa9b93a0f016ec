-- What an area's map is made of; docs/journey.md shows how. The ground fills the screen round the
-- origin, and the sky lies one screen above it.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local scenery = require "Kit.scenery"
local sound = require "Kit.sound"
local ui = require "Kit.ui"

local map = {}

-- Scenery lies under the roads or stands over them; the buttons are over both.
map.order = { land = -200, road = -150, standing = -100 }

local function spline(a, b, c, d, t)
  return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
end

-- Points about `pitch` apart on a smooth line through the places.
local function curve(places, pitch)
  local points = {}
  for i = 1, #places - 1 do
    local a, b, c, d = places[i - 1] or places[i], places[i], places[i + 1], places[i + 2] or places[i + 1]
    local steps = math.ceil(math.sqrt((c[1] - b[1]) ^ 2 + (c[2] - b[2]) ^ 2) / pitch)
    for step = 0, steps - 1 do
      local t = step / steps
      table.insert(points, { spline(a[1], b[1], c[1], d[1], t), spline(a[2], b[2], c[2], d[2], t) })
    end
  end
  table.insert(points, { places[#places][1], places[#places][2] })
  return points
end

-- Stepping stones through the places, with a ripple that shows the way.
function map.trail(places, picture)
  local trail, swells, period = Object "Trail" {}, {}, 4
  local points = curve(places, 36)
  for i, point in ipairs(points) do
    local name, start = "Stone" .. i, (i - 1) / #points * (period - 0.6)
    trail { scenery.prop(picture, point[1], point[2], { name = name, scale = 0.7, order = map.order.road + 1 }) }
    swells[i] = anim.factor(name, "scale", { { start, 1 }, { start + 0.2, 1.5 }, { start + 0.6, 1 } })
  end
  return trail { anim.loop { length = period, swells } }
end

-- A sandy road through the places.
function map.road(places)
  local function line(name, width, color)
    return Object(name) {
      LineRenderer { points = curve(places, 12), width = width, color = color, sortingOrder = map.order.road },
    }
  end
  return Object "Way" { line("Verge", 66, "#3fae84"), line("Sand", 54, "#ecd394"), map.trail(places, "road_dot") }
end

local kinds = {
  Stage = {},
  SecretStage = { frame = "stage_secret", tag = "SECRET", color = "#7a2fd0" },
  EventStage = { frame = "stage_event", tag = "EVENT", color = "#d9730d" },
}

-- The button of a stage at `place`: { x, y, kind }. The game finds it by name, and gives its face
-- the icon of its rank.
function map.stage(number, place, inSky)
  local name = place.kind or "Stage"
  local kind = kinds[name]
  local size = kind.frame and 92 or 138
  return ui.rect {
    name = name .. number, x = place[1], y = place[2], width = 132, height = 132,
    Button { targetGraphic = "Face", pressedScale = 0.88, sound = "Sound/trial/SE/Decide" },
    ui.popIn(0.25 + number * 0.06),
    kind.frame and ui.picture { name = "Frame", sprite = "Art/Map/" .. kind.frame, size = 176,
                                scenery.sway("rotation.z", 6, 2.4) },
    ui.picture {
      name = "Face", width = inSky and size * 200 / 144 or size, height = size,
      ui.label { text = tostring(number), size = math.floor(size * 0.37), width = 100, y = 2, outline = true },
    },
    kind.tag and ui.picture { name = "Tag", sprite = "pill", color = kind.color, width = 132, height = 40, y = -88,
                              ui.label { text = kind.tag, size = 23, width = 116, spacing = 1 } },
  }
end

function map.stages(places, inSky)
  local buttons = {}
  for number, place in ipairs(places) do buttons[number] = map.stage(number, place, inSky) end
  return buttons
end

-- The animator that slides the map. The game ignores a drag until the present state has ended.
function map.slide()
  local function state(name, trigger, from, to)
    return anim.state(name) {
      on = trigger,
      anim.keys(".", "position.y", { { 0, from }, { 0.7, to } }),
      anim.call(0, "TransitionSound", "Play"),
    }
  end
  return {
    sound.player "Transition",
    anim.animator {
      anim.state "Still" { length = 0.01 },
      state("ToSky", "CloudAnimationTrigger", 0, -ui.height),
      state("ToGround", "GroundAnimationTrigger", -ui.height, 0),
    },
  }
end

-- A button that does what a drag does.
function map.signpost(o)
  return ui.button {
    name = o.name, label = o.label, icon = o.icon, color = o.color, x = o.x, y = o.y, width = o.width, height = 92,
    size = 32, AreaMapSwitchUI {}, onClick = Call(".", "ShowGround", o.ground),
    anim.loop { anim.sway("Face/Icon", "position.y", 5, 1.1) },
  }
end

function map.plate(number, name)
  return ui.picture {
    name = "AreaName", sprite = "Art/Effect/ribbon_navy", width = 570, height = 160,
    anim.once { anim.offset(".", "position.y", { { 0.2, 170 }, { 0.7, 0 } }, "Back") },
    ui.label { name = "Number", text = "AREA " .. number, size = 20, y = 38, color = palette.gold, spacing = 4 },
    ui.label { text = name, size = 42, y = 0, width = 420, spacing = 2 },
  }
end

return map
