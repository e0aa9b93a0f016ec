-- Builders for animation state machines and timelines; docs/animation.md explains them.
local anim = {}

local function track(mode)
  return function(target, field, keys, ease)
    if type(keys) ~= "table" or type(keys[1]) ~= "table" then keys = { { 0, keys } } end
    local made = {}
    for i, key in ipairs(keys) do
      made[i] = { time = key[1], value = key[2], ease = key[3] or ease }
    end
    return { target = target, field = field, mode = mode, keys = made }
  end
end

-- (target, field, { {time, value[, ease]}, ... }[, ease]); a plain value holds throughout.
anim.keys = track("Set")
anim.offset = track("Add")
anim.factor = track("Multiply")

-- Swings a field by `amount` either side of its rest, once in `period` seconds.
function anim.sway(target, field, amount, period)
  return anim.offset(target, field, { { 0, -amount }, { period / 2, amount }, { period, -amount } })
end

function anim.call(time, target, method, argument)
  return { time = time, target = target, method = method, argument = argument }
end

local function collect(parts, clip)
  for _, part in ipairs(parts) do
    if part.keys then
      table.insert(clip.tracks, part)
    elseif part.method then
      table.insert(clip.events, part)
    else
      collect(part, clip)
    end
  end
end

-- Tracks, calls and lists of them, with any settings by name.
function anim.clip(parts)
  local clip = { tracks = {}, events = {} }
  for key, value in pairs(parts) do
    if type(key) == "string" then clip[key] = value end
  end
  collect(parts, clip)
  return clip
end

local function sorted_keys(map)
  local keys = {}
  for key in pairs(map) do table.insert(keys, key) end
  table.sort(keys)
  return keys
end

-- A clip with a name. `on` is the trigger (or a list) that leads here from any state, `triggers`
-- maps triggers to the states they lead to from this one, and `next` follows at the end.
function anim.state(name)
  return function(parts)
    local state = anim.clip(parts)
    state.name = name
    state.transitions = { table.unpack(parts.transitions or {}) }
    for _, trigger in ipairs(sorted_keys(parts.triggers or {})) do
      table.insert(state.transitions, { trigger = trigger, to = parts.triggers[trigger] })
    end
    if parts.next then table.insert(state.transitions, { exitTime = 1, to = parts.next }) end
    state.triggers, state.next = nil, nil
    return state
  end
end

local function add_states(states, controller)
  for _, given in ipairs(states) do
    if given.name then
      local state = {}
      for key, value in pairs(given) do state[key] = value end
      for _, trigger in ipairs(type(state.on) == "table" and state.on or { state.on }) do
        table.insert(controller.transitions, { trigger = trigger, to = state.name })
      end
      state.on = nil
      table.insert(controller.states, state)
    else
      add_states(given, controller)
    end
  end
end

-- States and lists of them; the first is the one to begin with.
function anim.controller(states)
  local controller = { states = {}, transitions = {} }
  add_states(states, controller)
  return controller
end

function anim.animator(states)
  return Animator { controller = anim.controller(states), speed = states.speed }
end

-- An animator that repeats one clip for ever.
function anim.loop(parts)
  local state = anim.state "Loop" (parts)
  state.loop = true
  return anim.animator { state }
end

-- An animator that plays one clip whenever its object is switched on.
function anim.once(parts)
  return anim.animator { anim.state "Once" (parts) }
end

return anim
