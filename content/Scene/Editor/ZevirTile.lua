-- A cell on which a Zevir starts, captioned with its kind.
return require("Kit.editor").overlayTile {
  component = SinglePlayZevirTile, sprite = "Art/Zevir/puff", size = 1.05, y = -0.34, fontSize = 27,
}
