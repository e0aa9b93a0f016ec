-- How a held piece answers to the finger.
return { Items = {
  { ID = "Default", Params = {
    Scale = 1, Offset = 0, TileFixRate = 0.8, Delay = 0.2, LeftRotate = true,
    ControllerSize = 1.5, LandingTime = 1, UseLandingTime = true, GridLock = true,
  } },
} }
