local controls = require "Kit.controls"
local editor = require "Kit.editor"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

-- In the order of the editor's FillType.
local paintTools = {
  "None", "HoleLevel1", "HoleLevel2", "HoleLevel3", "ClearHole", "UserPiece", "ClearUserPiece",
  "GimmickLayer1", "ClearGimmickLayer1", "GimmickLayer2", "ClearGimmickLayer2", "GimmickLayer3",
  "ClearGimmickLayer3", "Zevir", "ClearZevir", "EmptyTile",
}

-- Inputs that report to one method: a list of { name between `prefix` and "Input", caption, value }.
local function inputs(prefix, calls, rows)
  local items = {}
  for i, row in ipairs(rows) do
    items[i] = editor.input { prefix .. row[1] .. "Input", row[2], row[3], calls = calls }
  end
  return items
end

local gauge = editor.strip {
  ui.label { text = "Ozone at the start: keep it above the red of game over and below the clear line",
             anchor = "topLeft", x = 4, y = -12, width = 720, size = 17, align = "left",
             color = palette.soft, font = "Font/Bold" },
  controls.rate_gauge { anchor = "bottom", y = 20, width = 720, height = 26 },
}

local stagePage = { "Stage", columns = 3,
  editor.input { "PlayTime", "Play time (s)", 90 },
  editor.input { "GameClearOzonCount", "Ozone to clear", 80 },
  editor.input { "GameOverOzonCount", "Ozone at game over", 20 },
  editor.heading "Paint tools",
  editor.note("Ozone is the number of cells without a hole. Tap or drag on the board to paint.", 1),
  editor.note("HoleLevel1, 2 and 3 are a hole, gas and a block; the highest stays. EmptyTile cuts the "
    .. "cell out of the board, and None makes it plain again.", 2),
  editor.note("A GimmickLayer tool shows that layer: choose its gimmick, then paint the cells that it "
    .. "may open, each with a weight.", 2),
  editor.note("Zevir and ClearZevir show the Zevirs, and place or remove the chosen kind.", 1),
  editor.note("A UserPiece is saved, but play starts without it.", 1),
  editor.note("SAVE writes the stage under Name. OVERWRITE writes over the file that was loaded.", 1),
}

local gimmickPage = { "Gimmicks", columns = 3,
  editor.toggle { "IsOverrideGimmickParam", "Use these numbers instead of the gimmick table",
                  calls = "OnOverrideGimmickParamter", span = 3 },
  editor.note "They belong to the layer of the paint tool: choose a GimmickLayer tool first.",
  inputs("Gimmick", "OnUpdateOverrideGimmickParamter", {
    { "Start", "Start (s)", 5 }, { "End", "End (s; -1 for never)", -1 }, { "IntervalTime", "Interval (s)", 3.5 },
    { "SpawnCount", "Holes in a wave", 1 }, { "OptionParam1", "Random extra interval", 0 },
    { "OptionParam2", "Hole limit (0 for none)", 0 },
  }),
  editor.heading "Not saved",
  editor.choice { "GimmickFileListDropDown", "Gimmick file", { "Setting" } },
  editor.choice { "ActiveGimmickTileDropDown", "Active layer", { "One", "Two", "Three" } },
}

local zevirPage = { "Zevirs", columns = 6,
  editor.toggle { "IsOverrideZevirParam", "Use own kinds, not the Zevir table",
                  calls = "OnOverrideZevirParamter", span = 4 },
  editor.toggle { "IsDiveZevir", "Dives (not saved)", span = 2 },
  editor.note "The numbers belong to the own kind that is chosen under Zevir to place.",
  inputs("Zevir", "OnUpdateOverrideZevirParamter", {
    { "MinHP", "Min HP", 1 }, { "MaxHP", "Max HP", 3 },
    { "MinSpeed", "Min speed", 1 }, { "MaxSpeed", "Max speed", 2 },
    { "MinStunTime", "Min stun", 5 }, { "MaxStunTime", "Max stun", 8 },
    { "MinSleepTime", "Min sleep", 5 }, { "MaxSleepTime", "Max sleep", 8 },
    { "MinIdelTime", "Min idle", 5 }, { "MaxIdelTime", "Max idle", 8 },
    { "MinJumpTime", "Min jump", 0.5 }, { "MaxJumpTime", "Max jump", 1 },
    { "MinWaitTime", "Min wait", 0.5 }, { "MaxWaitTime", "Max wait", 1 },
    { "SleepRate", "Sleep rate", 0.5 }, { "AttackRate", "Attack rate", 0.5 },
    { "DiveRate", "Dive rate", 0.5 }, { "IdelRate", "Idle rate", 0.5 },
    { "SurfacingRate", "Surface rate", 0.5 }, { "JumpRate", "Jump rate", 0.5 },
    { "StunRate", "Stun rate", 0.5 }, { "MoveRate", "Move rate", 0.5 }, { "Score", "Score", 100 },
  }),
}

local soundPage = { "Sounds", columns = 3,
  editor.toggle { "IsOverrideSound", "Use these sounds", span = 2 },
  editor.choice { "BGMSoundDropDown", "Music" },
  editor.choice { "FirstComboSEDropDown", "Combo 1" },
  editor.choice { "TwoComboSEDropDown", "Combo 2" },
  editor.choice { "ThreeComboSEDropDown", "Combo 3" },
  editor.choice { "FourComboSEDropDown", "Combo 4" },
  editor.choice { "FiveComboSEDropDown", "Combo 5" },
  editor.choice { "OtherComboSEDropDown", "Longer combos" },
  editor.choice { "TetriminoPutSEDropDown", "Piece put" },
  editor.choice { "TetriminoCancelSEDropDown", "Piece cancelled" },
  editor.choice { "TetriminoDeleteSEDropDown", "Tiles cleared" },
}

return editor.scene {
  title = "SINGLE STAGE EDITOR", name = "NewStage", hint = "Choose a paint tool and draw on the board.",
  editor = SinglePlayStageEditor, fields = { _rateGaugeUI = "Canvas/Strip/Gauge/Bar" },
  view = SinglePlayGameFieldUI, viewFields = { _gimmickLayer = ".", _zevirLayer = "." },
  overlays = { editor.gimmickLayer, SinglePlayZevirLayer { _zevirTile = "Scene/Editor/ZevirTile" } },
  tools = {
    editor.button { "RandomButton", "RANDOM HOLES", calls = "OnRandomGenerate", span = 2 },
    editor.choice { "FillTypeDropDown", "Paint tool", paintTools, calls = "onFillTypeChange", span = 2 },
    editor.choice { "GimmickIDorTypeDropDown", "Gimmick of the layer", calls = "onGimmickIDValueChange", span = 2 },
    editor.input { "GimmickFillValueInput", "Weight to paint", 0.5, span = 2 },
    editor.choice { "ZevirIDorTypeDropDown", "Zevir to place", calls = "onZevirIDValueChange", span = 2 },
  },
  strip = gauge,
  pages = { stagePage, gimmickPage, zevirPage, soundPage },
}
