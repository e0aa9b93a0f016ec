-- The words that scenes, templates and assets are written in (see docs/content.md). The packer runs
-- this file before every source and hands what the source returns to the function at the bottom.

local SceneKind, AssetKind, ComponentKind, ObjectKind = {}, {}, {}, {}

local objectKeys = {
  name = true, tag = true, layer = true, active = true,
  position = true, rotation = true, scale = true,
}

local function copy(source, kind)
  local result = {}
  for key, value in pairs(source) do result[key] = value end
  return setmetatable(result, kind)
end

-- The array part in order. It may have holes and `false` entries, so `wanted and Image {}` works.
local function entries(list)
  local indices, result = {}, {}
  for key, value in pairs(list) do
    if type(key) == "number" and value then indices[#indices + 1] = key end
  end
  table.sort(indices)
  for i, index in ipairs(indices) do result[i] = list[index] end
  return result
end

-- Where each object was written, for error messages.
local origins = {}

local function describe(object)
  local origin = origins[object] or { short_src = "?", currentline = 0 }
  return ('%s:%d: Object "%s"'):format(origin.short_src, origin.currentline, object.name)
end

local function setKey(object, key, value)
  if type(key) ~= "number" and not objectKeys[key] then
    error(('%s has no key "%s"'):format(describe(object), tostring(key)), 0)
  end
  rawset(object, key, value)
end

ObjectKind.__newindex = setKey

-- Calling an object with a table sets its keys and appends its entries, any number of times.
function ObjectKind.__call(object, body)
  if type(body) ~= "table" then error(describe(object) .. " needs a table", 0) end
  if getmetatable(body) then body = { body } end
  for key, value in pairs(body) do
    if type(key) ~= "number" then setKey(object, key, value) end
  end
  for _, entry in ipairs(entries(body)) do rawset(object, #object + 1, entry) end
  return object
end

function Object(name)
  if type(name) ~= "string" then error('an object needs a name: Object "Name" { ... }', 2) end
  local object = setmetatable({ name = name }, ObjectKind)
  origins[object] = debug.getinfo(2, "Sl")
  return object
end

function Scene(body) return copy(getmetatable(body) and { body } or body, SceneKind) end

function Asset(body) return copy(body, AssetKind) end

function Call(target, method, argument)
  if type(target) ~= "string" or type(method) ~= "string" then
    error("Call needs a target and a method name", 2)
  end
  return { target = target, method = method, argument = argument }
end

function SetActive(target, active)
  if type(active) ~= "boolean" then error("SetActive needs a target and true or false", 2) end
  return Call(target, "SetActive", active)
end

-- Every other capitalised global makes a component of that type. The game checks type and fields.
setmetatable(_G, {
  __index = function(_, name)
    if not tostring(name):find("^%u") then error(('unknown global "%s"'):format(name), 2) end
    return function(fields)
      if type(fields) ~= "table" then error(name .. " needs a table of fields", 2) end
      local component = copy(fields, ComponentKind)
      component["$type"] = name
      return component
    end
  end,
})

-- The C library's generator is shared between threads; this one gives a source the same numbers on
-- every build.
local randomState = 1

function math.randomseed(seed) randomState = math.floor(seed) % 2147483646 + 1 end

function math.random(low, high)
  randomState = randomState * 48271 % 2147483647
  local fraction = (randomState - 1) / 2147483646
  if not low then return fraction end
  if not high then low, high = 1, low end
  return low + math.floor(fraction * (high - low + 1))
end

local plain

-- Sorts entries, and lists of them to any depth, into components and children.
local function gather(list, owner, components, children)
  for _, entry in ipairs(entries(list)) do
    local kind = getmetatable(entry)
    if kind == ObjectKind then
      children[#children + 1] = plain(entry)
    elseif kind == ComponentKind and components then
      components[#components + 1] = plain(entry)
    elseif kind == ComponentKind then
      error(("%s holds the component %s outside any object"):format(owner, entry["$type"]), 0)
    elseif type(entry) == "table" then
      for key in pairs(entry) do
        if type(key) ~= "number" then
          error(('%s holds a list with the stray key "%s"'):format(owner, tostring(key)), 0)
        end
      end
      gather(entry, owner, components, children)
    else
      error(("%s holds a %s, not a component or an object"):format(owner, type(entry)), 0)
    end
  end
end

-- The value as bare tables, in the shape that the game reads.
function plain(value)
  if type(value) ~= "table" then return value end
  local kind, result = getmetatable(value), {}
  if kind == SceneKind then
    result.objects = {}
    gather({ copy(value) }, "the scene", nil, result.objects)
  elseif kind == ObjectKind then
    for key in pairs(objectKeys) do result[key] = plain(value[key]) end
    result.components, result.children = {}, {}
    gather(value, describe(value), result.components, result.children)
  else
    for key, field in pairs(value) do result[key] = plain(field) end
  end
  return result
end

-- Returns the bare value, and whether it is a scene, an object or an asset rather than mere data.
return function(value)
  if type(value) ~= "table" then error("the file returns no table", 0) end
  local kind = getmetatable(value)
  return plain(value), kind == SceneKind or kind == ObjectKind or kind == AssetKind
end
