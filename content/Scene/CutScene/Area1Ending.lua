-- Kovra and her rival patch the last holes together, and the Zevirs are sent flying.
local anim = require "Kit.anim"
local story = require "Kit.story"

local function mend(i)
  local zevir, x, y = story.zevirs[i], table.unpack(story.holes[i])
  local patch, from = "Patch" .. i, i == 3 and 100 or -100
  local lands = 6.4 + i * 0.55
  return {
    anim.keys("Hole" .. i, "scale", { { i * 0.15, 0 }, { 0.5 + i * 0.15, 1, "Back" }, { lands, 1 }, { lands + 0.3, 0, "In" } }),
    story.path(zevir, {
      { i * 0.15, x * 2, 900 }, { 0.7 + i * 0.15, x, y - 110, "Back" }, { lands - 0.1, x, y - 110 },
      { lands + 0.8, x * 3, 900, "Out" },
    }),
    anim.keys(zevir, "rotation.z", { { lands - 0.1, 0 }, { lands + 0.8, 720 } }, "Linear"),
    story.act(0.8, zevir, "Jump"), story.act(4.4, zevir, "Wait"), story.act(lands - 0.1, zevir, "Stun"),
    story.path(patch, { { lands - 0.4, from, -40 }, { lands, x, y, "In" } }),
    anim.keys(patch, "rotation.z", { { lands - 0.4, 270 }, { lands, 0 } }, "Linear"),
    anim.keys(patch, "scale", { { lands - 0.4, 0 }, { lands, 1.2, "Out" }, { lands + 0.7, 1 }, { lands + 1.1, 0, "BackIn" } }),
    story.burst(lands, "Mend" .. i), story.sound(lands - 0.1, "ZevirHit"), story.sound(lands, "HoleMended"),
  }
end

return Asset(anim.clip {
  length = 15,
  story.dialogue({
    { 0.7, "ZEVIR", "Three last holes. You\ncan't patch them all!" },
    { 2.8, "KOVRA", "Not on my own..." },
    { 4.2, "RIVAL", "Need a hand? Nobody\nbeats you but me!" },
    { 6.3, "KOVRA", "Together, then!" },
    { 9.2, "RIVAL", "Not bad. Same time\ntomorrow?" },
    { 11.1, "KOVRA", "Under a sky this blue?\nAny day!" },
  }, 12.9),

  story.path("Kovra", { { 0.6, -620, -160 }, { 1.5, -60, -100, "Out" }, { 3.8, -60, -100 }, { 4.4, -170, -90 } }),
  story.mood(1.5, "Kovra", "BeforeGameOver0"), story.mood(4.2, "Kovra", "BeforeGameClear1"),
  story.mood(6.3, "Kovra", "SpecialAttack"), story.mood(8.6, "Kovra", "Combo3"), story.mood(9.9, "Kovra", "Idel0"),
  story.mood(11.1, "Kovra", "Talk"), story.mood(12.6, "Kovra", "GameClear"),

  story.path("Rival", { { 3.6, 620, 160 }, { 4.3, 170, -90, "Back" } }),
  story.mood(4.2, "Rival", "Talk"), story.mood(6.3, "Rival", "SpecialAttack"), story.mood(8.8, "Rival", "Talk"),
  story.mood(11.1, "Rival", "Idel0"), story.mood(12.6, "Rival", "Combo2"),

  story.storm { { 0, 0 }, { 0.6, 0.92 }, { 8.1, 0.92 }, { 9.2, 0 } },
  story.sound(0.2, "ZevirAppear"), story.sound(6.3, "PutSpecial"), mend(1), mend(2), mend(3),
  story.shake { 6.95, 7.5, 8.05 },
  anim.keys("Rainbow", "alpha", { { 8.8, 0 }, { 10, 0.95 } }),
  story.burst(13.1, "Confetti"), story.sound(13.1, "Praise"), story.title(13.1, "THE SKY IS WHOLE!"),
})
