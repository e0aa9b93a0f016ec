-- The stages of the area map. The last two digits of an ID number the stage within its area.
return { Items = {} }
