-- Opens holes on the cells of its range, as likely as their weights say.
return require("Gimmick.Spawner").new(function(cell) return cell.Value end)
