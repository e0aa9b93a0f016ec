-- Bars that fill whatever lies above and below the screen's safe area.
local palette = require "Kit.palette"

-- `area` is "Top" or "Buttom"; the bar stands on the bottom of the screen and is moved and sized.
local function bar(name, area)
  return Object(name) {
    RectTransform { anchorMin = {0, 0}, anchorMax = {1, 0}, pivot = {0.5, 0} },
    SetCanvasAreaSize { _areaType = area, _targetObject = "." },
    Image { color = palette.night, raycastTarget = false },
  }
end

return Object "HeaderFooterManager" {
  HeaderFooterManager {},
  RectTransform {},
  Canvas { sortingOrder = 9000 },
  bar("Header", "Top"),
  bar("Footer", "Buttom"),
}
