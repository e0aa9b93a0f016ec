-- Sorting orders of a play scene, back to front. Each band has room for up to ten layers.
return {
  backdrop = -100,
  board = 0, -- the frame, the cells and their tiles, up to 19
  combo = 20,
  enemy = 30,
  slot = 40,
  drag = 60, -- the circle pad and the piece in the hand
  effect = 70,
  hud = 100,
  announcement = 180, -- over the widgets, under any window
  window = 200,

  -- What each camera sees. The ground lies under the metaballs, and the world over them.
  layer = { world = 0, ui = 5, sky = 8, ground = 9, seed = 10, nebula = 11 },
}
