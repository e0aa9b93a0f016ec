-- A menu script that reports each call as an error, which is the one way it has to the log.
local function report(text) error("<" .. text .. ">") end

functionTable = {
  Echo = function(count, rate, name, flag)
    functionTable.Echo = nil -- a second call works only if the first one's look-up was kept
    report(("%d %.1f %s %s"):format(count, rate, name, tostring(flag)))
  end,
}

return {
  Start = function(processor) report("script start " .. type(processor)) end,
  Update = function() report("script update") end,
  End = function() report("script end") end,
}
