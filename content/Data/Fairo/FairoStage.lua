-- The stages of the tour: those of the area "Solo", then those of "Multi". The last two digits of
-- an ID number the stage.
return { Items = {} }
