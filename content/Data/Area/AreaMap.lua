-- The templates of each area's map, by the area's number in three digits.
return { Items = {
  { ID = "001", Params = {
    BackGroundPath = "Scene/Area/Area1Map",
    AreaNamePath = "Scene/Area/Area1Name",
  } },
} }
