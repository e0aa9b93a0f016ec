local editor = require "Kit.editor"

-- In the order of the editor's FillType.
local paintTools = { "None", "UserPiece", "EnemyPiece", "EmptyTile" }

return editor.scene {
  title = "VERSUS STAGE EDITOR", name = "NewVersus", hint = "Choose a paint tool and draw on the board.",
  editor = MultiPlayStageEditor,
  view = MultiPlayGameFieldUI,
  tools = {
    editor.choice { "FillTypeDropDown", "Paint tool", paintTools, calls = "onFillTypeChange", span = 2 },
    editor.input { "PlayTime", "Play time (s)", 90, span = 2 },
    editor.note("Tap or drag on the board to paint. An EmptyTile is saved as a gap, but plays as a free cell.", 5),
  },
  strip = editor.legend {
    { "Art/Board/cell", "None: a free cell" },
    { "Art/Board/tile_player", "UserPiece: ours" },
    { "Art/Board/tile_rival", "EnemyPiece: theirs" },
  },
  pages = {
    { "Opponent", columns = 4,
      editor.heading "Pace",
      editor.input { "AIMinThinkingTimeInput", "Min thinking (s)", 2 },
      editor.input { "AIMaxThinkingTimeInput", "Max thinking (s)", 3 },
      editor.input { "AIMinMoveSpeedInput", "Min move speed", 1 },
      editor.input { "AIMaxMoveSpeedInput", "Max move speed", 2 },
      editor.heading "How it rates a placement",
      editor.input { "AIChangeEnemyTileInput", "Turns our tiles", "7.895899" },
      editor.input { "AIConnectEmptyTileInput", "Meets free cells", "-5.401913" },
      editor.input { "AIComboInput", "Makes a combo", "2.405754" },
      editor.input { "AIBrokenEnemyComboInput", "Breaks our combo", "8.962388" },
      editor.note "The higher a weight, the more it seeks that; it avoids what has a negative one.",
    },
  },
}
