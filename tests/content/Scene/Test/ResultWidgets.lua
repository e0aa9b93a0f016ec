-- A result screen whose widgets wait for a test to give it a record.
local ui = require "Kit.ui"

local function number(name, widget, kind, decimals)
  return ui.label { name = name, active = false,
    widget { _text = ".", _pointKind = kind, _time = 1, _isDecimal = decimals ~= nil, _decimalPlace = decimals } }
end

return Scene {
  Object "Root" { GameResultManager { MenuType = "Title", MenuDataManager = "." }, MenuDataManager {} },
  ui.canvas {
    ui.picture { name = "SingleMeter", active = false, SinglePlayResultScoreMeterUI { _time = 1 } },
    ui.picture { name = "VersusMeter", active = false, MultiPlayResultScoreMeterUI { _time = 1, _maxPoint = 1000 } },
    number("Time", SinglePlayResultNumberTextUI, "TimeResult"),
    number("Ozone", SinglePlayResultNumberTextUI, "OzonResult", 2),
    number("Lead", MultiPlayResultNumberTextUI, "DiffScore"),
    number("Best", MultiPlayResultNumberTextUI, "HighScore"),
    number("Exp", MultiPlayResultNumberTextUI, "Exp"),
    Object "Sequence" {
      ResultUIController { _uiTemplatesList = {
        { WaitTime = 0.5 },
        { WaitTime = 1, UiTemplateList = { "#SingleMeter" }, IsEnableSkip = false },
        { WaitTime = 1, UiTemplateList = { "#VersusMeter" } },
      } },
    },
  },
}
