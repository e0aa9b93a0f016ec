-- Controls with a behaviour beyond that of Kit.ui's; docs/hud.md lists them.
local palette = require "Kit.palette"
local ui = require "Kit.ui"

local controls = {}

-- A ui.slider that snaps to `points` within `reach` [6] of them, both in percent of its range. With
-- a `format` such as "{0:.1f}", its value stands above the knob.
function controls.snap_slider(given)
  local o = {}
  for key, value in pairs(given) do o[key] = value end
  o.points, o.reach, o.format = nil, nil, nil
  local slider = ui.slider(o)
  local marks = {}
  for i, point in ipairs(given.points) do
    marks[i] = ui.picture { name = "Point", sprite = "circle", size = 8, anchor = { point / 100, 0.5 },
                            y = -28, color = palette.soft }
  end
  return slider {
    SnapSlider { _slider = ".", _snapPosition = given.points, _vacuumPercent = given.reach or 6 },
    ui.rect { name = "Points", stretch = "x", margin = 32, marks },
    given.format and ui.label { name = "Value", y = 52, size = 26, width = 200,
                                SliderText { _slider = "..", _text = ".", _formatText = given.format } },
  }
end

-- A RateGaugeUI, or the `widget` given with its `fields`, on the child "Bar". Options: name, x, y,
-- anchor, width [708], height [40], color (`mint coral gold`), `goal = false` to leave out the end
-- marker, and `tip`, children for the end of the bar. All below the start marker is red.
function controls.rate_gauge(o)
  local width, height = o.width or 708, o.height or 40
  local scale = height / 40
  local inner, thickness = width - 8 * scale, 32 * scale

  local function fill(name, color, length, pivot, body)
    return ui.picture { name = name, sprite = "gauge_fill_" .. color, anchor = pivot == "left" and "left" or nil,
                        pivot = pivot, width = length, height = thickness, borderScale = scale, body }
  end
  local function marker(name, color, below)
    return ui.rect { name = name, anchor = "left", width = 0, height = 0, below,
                     ui.picture { name = "Line", sprite = "gauge_marker", width = 24 * scale, height = 64 * scale, color = color } }
  end

  local fields = {
    _frontRectTransform = "Front", _startPointRectTransform = "Clip/Span/Start",
    _endPointRectTransform = o.goal ~= false and "End" or nil,
  }
  for key, value in pairs(o.fields or {}) do fields[key] = value end

  return ui.picture {
    name = o.name or "Gauge", sprite = "gauge_track", x = o.x, y = o.y, anchor = o.anchor,
    width = width, height = height, borderScale = scale,
    ui.rect { name = "Bar", width = inner, height = thickness,
      (o.widget or RateGaugeUI)(fields),
      fill("Front", o.color or "mint", inner, "left", ui.rect { name = "Tip", anchor = "right", o.tip }),
      -- The red part hangs from its marker, and is cut off where a fixed round end takes over.
      fill("Cap", "coral", thickness, "left"),
      ui.rect { name = "Clip", stretch = true, margin = { thickness / 2, -height, -height, -height }, mask = true,
        ui.rect { name = "Span", anchor = "left", pivot = "left", x = -thickness / 2, width = inner,
          marker("Start", palette.white, fill("Red", "coral", inner + thickness, "right")),
        },
      },
      o.goal ~= false and marker("End", palette.gold),
    },
  }
end

return controls
