-- Bars that fill whatever lies above and below the screen's safe area.
local palette = require "Kit.palette"

-- `edge` is 1 for the top of the safe area and 0 for its bottom; the bar reaches outwards from it.
local function bar(name, edge)
  return Object(name) {
    RectTransform {
      anchorMin = {0, edge}, anchorMax = {1, edge}, pivot = {0.5, 1 - edge}, size = {0, 400},
    },
    Image { color = palette.night, raycastTarget = false },
  }
end

return Object "HeaderFooterManager" {
  HeaderFooterManager {},
  RectTransform {},
  Canvas { sortingOrder = 9000 },
  Object "SafeArea" {
    RectTransform {},
    SafeAreaFitter {},
    bar("Header", 1),
    bar("Footer", 0),
  },
}
