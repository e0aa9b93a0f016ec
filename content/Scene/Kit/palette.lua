-- The game's colours.
local palette = {
  night = "#141a4d",
  day = "#a9dcff",
  ink = "#1b2050",
  white = "#ffffff",
  soft = "#9fb2ff",
  mint = "#4be3c2",
  paleMint = "#c8fff1",
  coral = "#ff6f91",
  violet = "#b44cff",
  gold = "#ffd166",
  danger = "#ff4d6d",
  clear = "#ffffff00",
}

-- A colour with its opacity, from 0 to 1, replaced.
function palette.fade(color, alpha)
  return ("%s%02x"):format(color:sub(1, 7), math.floor(alpha * 255 + 0.5))
end

return palette
