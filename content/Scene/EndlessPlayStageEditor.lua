local editor = require "Kit.editor"

local function tableChoice(name, caption)
  return editor.choice { name .. "FileListDropDown", caption, { "None" } }
end

return editor.scene {
  title = "ENDLESS STAGE EDITOR", name = "NewEndless", hint = "Set the board's size and the game-over line.",
  editor = EndlessPlayStageEditor,
  view = EndlessPlayGameFieldUI, viewFields = { _gimmickLayer = "." }, overlays = editor.gimmickLayer,
  tools = {
    editor.input { "GameOverOzonCount", "Ozone at game over", 0, span = 2 },
    editor.input { "PlayTime", "Play time (not saved)", 90, span = 2 },
    editor.note("Nothing is painted here: each game opens 20 holes at random.", 4),
  },
  strip = editor.legend {
    { "Art/Board/cell", "A plain cell" }, { "Art/Board/hole", "A fixed hole of a loaded stage" },
  },
  pages = {
    { "Tables", columns = 2,
      editor.heading "Tables to copy into the twin",
      tableChoice("Level", "Levels"),
      tableChoice("Layer0", "Gimmick layer 0"),
      tableChoice("Layer1", "Gimmick layer 1"),
      tableChoice("Layer2", "Gimmick layer 2"),
      editor.note("They come from the file server's folders EndlessLevel and EndlessGimmickTimeLayer: "
        .. "CONNECT and LIST to choose them. A loaded stage keeps its own, shown as loaded.", 2),
    },
  },
}
