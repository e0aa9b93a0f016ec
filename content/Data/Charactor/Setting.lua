-- Seconds that each character waits after putting a piece.
return { Items = {
  { ID = "c0001", Params = { CoolTime = 1 } }, -- Kovra
  { ID = "e0001", Params = { CoolTime = 2.1 } }, -- her rival
} }
