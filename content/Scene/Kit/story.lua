-- The words of a cut scene's script. Each gives tracks or calls for a timeline on the stage of
-- Scene/AreaCutScene; `time` is in seconds from its start.
local anim = require "Kit.anim"

local story = {}

story.zevirs = { "Puff1", "Diver", "Puff2" }
-- Where each tears the sky.
story.holes = { { -230, 400 }, { 10, 500 }, { 240, 370 } }

function story.sound(time, name) return anim.call(time, "Sounds/" .. name .. "Sound", "Play") end

function story.mood(time, who, emotion) return anim.call(time, who .. "/Actor/Figure", "Play", emotion) end

function story.act(time, zevir, state) return anim.call(time, zevir .. "/Zevir", "Play", state) end

-- Rows of { time, x, y[, ease] }.
function story.path(who, rows)
  local keys = {}
  for i, row in ipairs(rows) do keys[i] = { row[1], { row[2], row[3], 0 }, row[4] } end
  return anim.keys(who, "position", keys)
end

-- Fires the particles of an object.
function story.burst(time, name) return anim.keys(name, "active", { { 0, false }, { time, true } }) end

-- Rows of { time, darkness from 0 to 1 }.
function story.storm(keys) return anim.keys("Storm", "alpha", keys) end

-- A tremor of the view at each of the times.
function story.shake(times)
  local keys = { { 0, 0 } }
  for _, time in ipairs(times) do
    for i, x in ipairs { 0, 14, -11, 7, -3, 0 } do table.insert(keys, { time + (i - 1) * 0.05, x }) end
  end
  return anim.offset("Camera", "position.x", keys)
end

local plates = { KOVRA = "#17a58f", RIVAL = "#e8507a", ZEVIR = "#8a35dd" }

-- Rows of { time, speaker, text }, each typed out letter by letter and shown until the next. The
-- box closes at `close`.
function story.dialogue(lines, close)
  local letters, speakers, colors, voice = { { 0, "" } }, {}, {}, {}
  for i, line in ipairs(lines) do
    local time, speaker, text = table.unpack(line)
    speakers[i], colors[i] = { time, speaker }, { time, plates[speaker], "Step" }
    for count = 1, #text do
      local at = time + (count - 1) * 0.022
      table.insert(letters, { at, text:sub(1, count) })
      if count % 5 == 1 then table.insert(voice, story.sound(at, "Talk")) end
    end
  end
  local open = lines[1][1]
  return {
    anim.keys("#Speech", "position.y", { { open - 0.35, -340 }, { open, 0, "Back" }, { close, 0 }, { close + 0.3, -340, "In" } }),
    anim.keys("#Words", "text", letters), anim.keys("#Speaker", "text", speakers),
    anim.keys("#NamePlate", "color", colors), voice,
  }
end

-- The ribbon that ends a scene.
function story.title(time, text)
  return { anim.keys("#Motto", "text", text), anim.keys("#Banner", "active", { { 0, false }, { time, true } }) }
end

return story
