-- A cell of a gimmick's range. It is small enough to leave the cell under it in view.
return require("Kit.editor").overlayTile {
  component = GimmickTile, sprite = "Art/Ui/circle", size = 0.66, y = 0, fontSize = 32,
}
