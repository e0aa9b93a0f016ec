-- Shorthand for character animation: a motion is a list of evenly spaced poses.
local motion = {}

-- The poses, `count` times over.
function motion.times(count, poses)
  local list = {}
  for i = 0, count * #poses - 1 do list[i + 1] = poses[i % #poses + 1] end
  return list
end

-- Keys that pass through the poses in `length` seconds and, in a loop, back to the first. A single
-- value holds. `convert` turns a pose into the field's value.
function motion.keys(poses, length, loop, convert)
  if type(poses) ~= "table" then poses = { poses } end
  local steps, keys = loop and #poses or #poses - 1, {}
  for i = 0, steps do
    local pose = poses[i % #poses + 1]
    keys[i + 1] = { length * i / math.max(steps, 1), convert and convert(pose) or pose }
  end
  return keys
end

function motion.negate(value) return -value end

-- The scale that makes a body `height` times as tall and keeps its bulk.
function motion.squash(height) return { 1 / height, height, 1 } end

return motion
