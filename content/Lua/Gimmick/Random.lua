-- Opens holes on the cells of its range, each as likely as any other.
return require("Gimmick.Spawner").new(function() return 1 end)
