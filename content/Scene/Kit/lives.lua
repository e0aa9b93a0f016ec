-- The first screen's hearts with their countdown, and two ways to a life for a video: a button that
-- plays one at once, and the offer that explains it.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local sound = require "Kit.sound"
local ui = require "Kit.ui"

local lives = {}

local RowWidth = 370

-- Spans the row but has no width, so that it lies wherever its pivot is.
local function heart()
  return ui.rect {
    name = "Heart", active = false, stretch = "x", margin = RowWidth / 2,
    ui.popIn(),
    ui.picture {
      sprite = "heart_full", width = 68, height = 60,
      anim.loop {
        length = 2.4,
        anim.factor(".", "scale", { { 0, 1 }, { 0.12, 1.13 }, { 0.3, 1 }, { 0.42, 1.08 }, { 0.7, 1 } }),
      },
    },
  }
end

-- Shown only while a life is missing. Its button opens lives.offer.
local function recovery()
  return ui.rect {
    name = "Recovery", active = false,
    ui.popIn(),
    ui.picture {
      name = "Countdown", sprite = "pill", y = -60, width = 208, height = 44, borderScale = 0.9,
      color = palette.fade(palette.night, 0.55),
      ui.label { text = "NEXT", size = 22, color = palette.paleMint, align = "left", x = -84, width = 74 },
      ui.label { name = "Time", text = "00:00", size = 28, align = "left", x = -4, width = 96, shrink = true },
    },
    -- It beats after the hearts, so that the way to a life catches the eye.
    ui.iconButton { name = "MoreLivesButton", icon = "plus", color = "coral", size = 76, x = 240,
                    onClick = SetActive("#LifeOffer", true),
      anim.loop {
        length = 2.4,
        anim.factor(".", "scale", { { 0.8, 1 }, { 0.95, 1.16 }, { 1.15, 1 }, { 1.3, 1.1 }, { 1.6, 1 } }),
      },
    },
  }
end

-- Plays a video for a life at once; it is off while the hearts are full, and after a skipped video
-- until their number changes.
local function videoButton()
  return ui.iconButton {
    name = "VideoLifeButton", icon = "video", color = "coral", size = 88, x = -240,
    VideoNetVideoADS {},
    SelfRecoveryLifeButtonUI { _button = ".", _videoADS = "." },
    ui.picture {
      name = "Badge", sprite = "heart_full", width = 40, height = 36, x = 30, y = 30,
      ui.label { text = "+1", size = 18, y = 2, width = 40, outline = 2 },
    },
  }
end

-- The screen lists "#Lives" among its objects, and keeps them hidden until it knows how many lives
-- have come back: until then neither a start nor a video can be offered for the right count. o.y
function lives.row(o)
  return ui.rect {
    name = "Lives", y = o.y, width = RowWidth, height = 64,
    LifeUI {
      _lifeContainer = "Heart", _life = "Art/Ui/heart_full", _noLife = "Art/Ui/heart_empty",
      _recoveryTimeParent = "Recovery", _remaningTimeText = "Recovery/Countdown/Time", _gainSound = sound.request "ItemGet",
    },
    heart(), recovery(), videoButton(),
  }
end

function lives.offer()
  return ui.window {
    name = "LifeOffer", title = "FREE LIFE", active = false, width = 620, height = 660, y = 40,
    VideoRewardADSIncreaseLife {},
    RecoveryLifeUI { _videoADS = "." },
    ui.picture {
      name = "Rays", sprite = "Art/Effect/rays", size = 400, y = 60, blend = "Additive",
      color = palette.fade(palette.coral, 0.6),
      anim.loop { anim.keys(".", "rotation.z", { { 0, 0 }, { 16, -360 } }, "Linear") },
    },
    ui.picture {
      name = "Heart", sprite = "heart_full", width = 144, height = 128, y = 60,
      anim.loop { anim.factor(".", "scale", { { 0, 1 }, { 0.2, 1.12 }, { 0.9, 1 } }) },
      ui.label { text = "+1", size = 52, y = 6, width = 120, outline = true },
    },
    ui.label { text = "Watch a video to the end\nand win a life back.", size = 30, y = -96, width = 540,
               height = 84 },
    ui.button { name = "WatchButton", label = "WATCH", icon = "video", color = "gold", y = -226,
                width = 340, height = 108,
                onClick = Call("#LifeOffer", "ShowADSWithActiveControl", ".") },
  }
end

return lives
