-- The timelines that open and end each area.
return { Items = {
  { ID = "101", Params = {
    OPTimelinePath = "Scene/CutScene/Area1Opening",
    EDTimelinePath = "Scene/CutScene/Area1Ending",
  } },
} }
