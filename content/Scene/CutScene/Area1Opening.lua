-- Zevirs bite holes into the sky over the valley, and Kovra sets out after them.
local anim = require "Kit.anim"
local story = require "Kit.story"

local function raid(i)
  local zevir, x, y = story.zevirs[i], table.unpack(story.holes[i])
  local arrives, bites, flees = 2.2 + i * 0.15, 3 + i * 0.4, 8.3 + i * 0.12
  return {
    story.path(zevir, {
      { arrives, x * 2, 900 }, { arrives + 0.6, x, y - 60, "Back" }, { bites + 0.5, x, y - 60 },
      { bites + 1.1, x * 1.1, y - 170 }, { flees, x * 1.1, y - 170 }, { flees + 0.7, 620, y + 200, "BackIn" },
    }),
    story.act(bites - 0.3, zevir, "Attack"), story.act(bites + 0.7, zevir, "Jump"), story.act(flees - 0.7, zevir, "WakeUp"),
    anim.keys("Hole" .. i, "scale", { { bites, 0 }, { bites + 0.5, 1, "Back" } }),
    story.sound(bites, "HoleOpen"),
  }
end

return Asset(anim.clip {
  length = 11,
  story.dialogue({
    { 0.6, "KOVRA", "What a lovely day\nfor a flight!" },
    { 3.2, "ZEVIR", "Ozone! Our favourite!\nChomp, chomp, chomp!" },
    { 5.6, "KOVRA", "Oh no, the sky is\nfull of holes!" },
    { 7.4, "KOVRA", "Just you wait.\nI'll patch every one!" },
  }, 9.2),

  story.path("Kovra", {
    { 0, -620, -160 }, { 0.9, 0, -40, "Out" }, { 2.6, 0, -40 }, { 3.1, -60, -110, "Back" }, { 7.4, -60, -110 },
    { 7.8, 0, -70, "Back" }, { 9.5, 0, -70 }, { 10.5, 680, 420, "BackIn" },
  }),
  story.mood(0.9, "Kovra", "Idel2"), story.mood(2.6, "Kovra", "BeforeTimeUp"), story.mood(5.4, "Kovra", "BeforeGameOver0"),
  story.mood(7.4, "Kovra", "SpecialAttack"), story.mood(9.4, "Kovra", "Fly"),

  story.storm { { 2, 0 }, { 3, 0.92 } },
  story.sound(2.3, "ZevirAppear"), raid(1), raid(2), raid(3), story.shake { 3.4, 3.8, 4.2 },
  story.sound(7.4, "PutSpecial"), story.sound(9.5, "Praise"),
  story.title(9.5, "PATCH THE SKY!"),
})
