-- The two screen transitions. A curve gives how far the screen is open; it stays at 0 for a moment,
-- because the last frame of a cover lands a little past its end.

local function transition(name, speed, curve, mask)
  return Object(name) {
    RectTransform { anchorMin = {0, 0}, anchorMax = {1, 1}, size = {0, 0} },
    Transition {
      TransitionType = name, TargetImage = "Cover",
      _defaultTimeScale = speed, _curve = curve, _gradationTexture = "Art/Transition/" .. mask,
    },
    Object "Cover" {
      active = false,
      RectTransform { anchorMin = {0, 0}, anchorMax = {1, 1}, size = {0, 0} },
      RawImage {
        texture = "Art/Transition/cover", material = { shader = "Shader/Transition" .. name },
      },
    },
  }
end

return Object "TransitionManager" {
  TransitionManager { _transitions = { "AlphaFade", "ScaleFade" } },
  RectTransform {},
  Canvas { sortingOrder = 10000 },
  transition("AlphaFade", 8, {{0, 0}, {0.15, 0}, {1, 1}}, "mask_tiles"),
  transition("ScaleFade", 2.4, {{0, 0, 0, 0}, {0.1, 0, 0, 0}, {1, 1, 1.8, 0}}, "mask_window"),
}
