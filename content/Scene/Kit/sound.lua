-- Music and sound effects by name; docs/sound.md lists them.
local sound = {}

-- Effects that many things raise in one frame keep to a channel, so that they never add up.
local channels = { TileDelete = 31, HoleOpen = 30, HoleMended = 29, ScoreTick = 28, HoleWarning = 27, Gas = 26, BlockBreak = 25 }

function sound.tune(name) return "Sound/trial/BGM/" .. name end

-- A request for a listener or a widget. `duck` is the music's share of its volume meanwhile.
function sound.request(name, duck)
  return {
    _audioClip = "Sound/trial/SE/" .. name, _channel = channels[name],
    _controlBGM = duck ~= nil, _bgmVolumeCoefficient = duck,
  }
end

-- An object that starts a scene's music.
function sound.music(name)
  return Object "Music" { BGMPlayer { _bgmAudioClip = sound.tune(name) } }
end

-- A component that sounds whenever its object is switched on.
function sound.on_show(name)
  return SEPlayer { _requestItem = sound.request(name), _autoPlay = true }
end

-- An object "<name>Sound" that sounds when an event calls its "Play".
function sound.player(name)
  return Object(name .. "Sound") { SEPlayer { _requestItem = sound.request(name) } }
end

-- An object "<name>Sound" to pass to a SoundAnimationEvent. With more names it picks one each time.
function sound.cue(name, ...)
  if not ... then return Object(name .. "Sound") { SERequestArgument { _request = sound.request(name) } } end
  local requests = {}
  for i, each in ipairs { name, ... } do requests[i] = sound.request(each) end
  return Object(name .. "Sound") { MultiSERequestArgument { _requestArray = requests } }
end

return sound
