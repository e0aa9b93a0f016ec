-- The owner's tile on a cell. Each state takes only the triggers that can follow it, so two that
-- are set in one frame play in the order in which they happened.
local anim = require "Kit.anim"

local sides = {
  { name = "Player", rival = "Enemy", tile = "tile_player", flash = "tile_flash", color = "#a8ffe9" },
  { name = "Enemy", rival = "Player", tile = "tile_rival", flash = "tile_rival_white", color = "#ffb3c4" },
}
sides[1].rivalTile, sides[2].rivalTile = sides[2].tile, sides[1].tile

local function art(name) return "Art/Board/" .. name end

local function body(sprite)
  return { anim.keys("Body", "active", true), anim.keys("Body", "sprite", art(sprite)) }
end

local function flash(side, alpha)
  return {
    anim.keys("Body/Flash", "active", true),
    anim.keys("Body/Flash", "sprite", art(side.flash)),
    anim.keys("Body/Flash", "color.a", alpha),
  }
end

-- An outline that spreads and fades between two times.
local function ring(color, from, to, scale)
  return {
    anim.keys("Ring", "active", { { 0, false }, { from, true } }),
    anim.keys("Ring", "color", { { from, color }, { to, color .. "00" } }),
    anim.keys("Ring", "scale", { { from, 0.9 }, { to, scale, "Out" } }),
  }
end

local function on(trigger, to, exitTime)
  return { trigger = trigger .. "Trigger", to = to, exitTime = exitTime }
end

local whenFree = {
  on("PutPlayer", "PutPlayer"), on("PutEnemy", "PutEnemy"),
  on("PutSpPlayer", "PutSpPlayer"), on("PutSpEnemy", "PutSpEnemy"),
}

-- `held` is the share of the state that plays before the tile may leave.
local function whenOwned(side, held)
  return {
    on("Take" .. side.name, "Take" .. side.name, held),
    on("Inverse", "InverseTo" .. side.rival),
    on("StaySp" .. side.name, "StaySp" .. side.name),
    on("PutSp" .. side.rival, "PutSp" .. side.rival),
    on("Put" .. side.rival, "Put" .. side.rival),
  }
end

local function statesOf(side)
  local stay = "Stay" .. side.name
  -- An attack's cells are cleared in the next frame, so its landing is allowed to show first.
  local function attack(name, fromScale)
    return anim.state(name .. side.name) {
      next = stay, transitions = whenOwned(side, 0.45),
      body(side.tile .. "_attack"), flash(side, { { 0, 1 }, { 0.2, 0 } }),
      anim.keys("Body", "scale", { { 0, fromScale }, { 0.08, 0.86, "In" }, { 0.4, 1, "Elastic" } }),
      ring("#ffd166", 0.08, 0.4, 2),
    }
  end

  return {
    anim.state(stay) {
      length = 0.1, transitions = whenOwned(side),
      triggers = side.name == "Player" and { WaveTrigger = "Wave" } or nil,
      body(side.tile),
    },
    anim.state("Put" .. side.name) {
      next = stay, transitions = whenOwned(side),
      -- It never outgrows its cell, or the tiles of a piece would flash as one patch.
      body(side.tile), flash(side, { { 0, 0.55 }, { 0.26, 0 } }),
      anim.keys("Body", "scale", { { 0, 1 }, { 0.07, { 0.94, 0.8 }, "Out" }, { 0.3, 1, "Back" } }),
      ring(side.color, 0.06, 0.3, 1.4),
    },
    attack("PutSp", 1.7),
    attack("StaySp", 1.3),
    anim.state("Take" .. side.name) {
      next = "None", transitions = whenFree,
      body(side.tile .. "_square"), flash(side, { { 0, 0.2 }, { 0.08, 0.75, "Out" } }),
      anim.keys("Body", "scale", { { 0, 1 }, { 0.1, 1.02, "Out" }, { 0.32, 0, "In" } }),
      anim.keys("Body", "rotation.z", { { 0.1, 0 }, { 0.32, 60, "In" } }),
      ring(side.color, 0.1, 0.4, 1.6),
    },
    anim.state("InverseTo" .. side.name) {
      next = stay, transitions = whenOwned(side),
      anim.keys("Body", "active", true),
      anim.keys("Body", "sprite", { { 0, art(side.rivalTile) }, { 0.13, art(side.tile) } }),
      anim.keys("Body", "scale", { { 0, 1 }, { 0.13, { 0, 1.2 }, "In" }, { 0.38, 1, "Back" } }),
      anim.keys("Body", "position.y", { { 0, 0 }, { 0.13, 0.16, "Out" }, { 0.3, 0, "In" } }),
      flash(side, { { 0.12, 0 }, { 0.13, 0.8 }, { 0.34, 0 } }),
    },
  }
end

return Asset(anim.controller {
  -- It also swallows what was meant for a tile that has left.
  anim.state "None" {
    length = 0.1, transitions = whenFree,
    triggers = { TakePlayerTrigger = "None", TakeEnemyTrigger = "None", WaveTrigger = "None",
                 InverseTrigger = "None" },
  },
  statesOf(sides[1]),
  statesOf(sides[2]),
  anim.state "Wave" {
    next = "StayPlayer", transitions = whenOwned(sides[1]),
    body(sides[1].tile), flash(sides[1], { { 0.04, 0 }, { 0.12, 0.4 }, { 0.32, 0 } }),
    anim.keys("Body", "position.y", { { 0.04, 0 }, { 0.14, 0.1, "Out" }, { 0.42, 0, "Bounce" } }),
  },
})
