-- Every mission, stated once. The mission tables, their words and the unlock tables are made from
-- this list. Saves refer to missions by ID, so an ID is never reused or changed.

local function count(n)
  local grouped = tostring(n):reverse():gsub("(%d%d%d)", "%1,"):reverse()
  return (grouped:gsub("^,", ""))
end

local function minutes(seconds) return math.floor(seconds / 60) end

-- By MissionType: its number, its icon and its description in Japanese and English.
local kinds = {
  Combo = { 1, "bolt", "%s コンボをつなげよう", "Reach a combo of %s" },
  Chain = { 2, "grid", "%s マスを一度に消そう", "Clear %s tiles at once" },
  SumChain = { 3, "grid", "コンボで合計 %s マス消そう", "Clear %s tiles in all" },
  PerfectSquare = { 4, "crown", "%s の正方形を %s 回つくろう", "Perfect %s squares made: %s" },
  SumScore = { 5, "star", "合計 %s 点をあつめよう", "Score %s points in all" },
  HighScore = { 6, "trophy", "1 ゲームで %s 点をとろう", "Score %s points in one game" },
  PlayCount = { 7, "play", "エンドレスを %s 回あそぼう", "Endless games played: %s" },
  PlayTime = { 8, "clock", "1 ゲームで %s 分もちこたえよう", "Minutes lasted in one game: %s", minutes },
  SumPlayTime = { 9, "clock", "合計 %s 分あそぼう", "Play for %s minutes in all", minutes },
  Level = { 10, "flag", "レベル %s にとうたつしよう", "Reach level %s" },
  UnlockCount = { 11, "unlock", "ミッションを %s 個クリアしよう", "Clear %s missions" },
  OneComboHighScore = { 12, "star", "1 回のコンボで %s 点をとろう", "Score %s points with one combo" },
  MaxComboFinishCount = { 13, "bolt", "%s コンボ以上でフィニッシュしよう", "Finish a combo of %s or more" },
  SumComboFinishCount = { 14, "bolt", "コンボを合計 %s 回きめよう", "Finish %s combos in all" },
  GameContinue = { 15, "heart", "コンティニューを %s 回つかおう", "Continues used: %s" },
  NotGameContinue = { 16, "heart", "コンティニューなしで %s 回あそぼう", "Play %s games without a continue" },
  DeleteHoleCount = { 17, "infinity", "1 ゲームでオゾンホールを %s 個ふさごう", "Mend %s holes in one game" },
}

-- By the column of the unlock table.
local features = {
  SecondTetriminoBase = { "2 つめのスロット", "a second slot" },
  ThirdTetriminoBase = { "3 つめのスロット", "a third slot" },
  HalfCoolTime = { "クールタイム半分", "half the cool time" },
  ZeroCoolTime = { "クールタイムなし", "no cool time" },
  HalfKovraExp = { "スペシャルアタック", "the special attack" },
  KovraExp = { "スペシャルゲージ 2 倍速", "a special gauge twice as fast" },
}
local illustration = { "イラスト", "an illustration" }

-- ID, kind, goal, title in Japanese and English; a square's `side`; the `feature` or `picture` won.
-- The result's banner shows only the title, so that of a feature's mission names the feature.
local list = {
  { 400001, "Combo", 2, "はじめてのコンボ", "First Stitches" },
  { 400002, "DeleteHoleCount", 10, "そらのおいしゃさん", "Sky Doctor" },
  { 400003, "PlayTime", 60, "1 分間のフライト", "A Minute Aloft" },
  { 400004, "Level", 6, "くもの上へ", "Above the Clouds" },
  { 400005, "HighScore", 10000, "かけだしパッチャー", "Apprentice Patcher" },
  { 400006, "PerfectSquare", 1, "きれいなしかく", "Neat and Square", side = 3 },
  { 400007, "Chain", 24, "おおきなパッチ", "A Big Patch" },
  { 400008, "SumComboFinishCount", 20, "クールタイム半分！", "Half the Wait", feature = "HalfCoolTime" },
  { 400009, "Combo", 6, "リズムにのって", "In the Rhythm" },
  { 400010, "OneComboHighScore", 7500, "おおきなひとぬい", "One Big Stitch" },
  { 400011, "DeleteHoleCount", 40, "スペシャルアタック！", "Special Attack", feature = "HalfKovraExp" },
  { 400012, "Level", 7, "あらしのなかへ", "Into the Storm", picture = "storm_showdown" },
  { 400013, "HighScore", 30000, "いちにんまえ", "Journeyman Patcher" },
  { 400014, "SumChain", 1000, "3 つめのスロット！", "A Third Slot", feature = "ThirdTetriminoBase" },
  { 400015, "PlayTime", 180, "ロングフライト", "Long Haul" },
  { 400016, "PerfectSquare", 1, "おおきなしかく", "Four by Four", side = 4 },
  { 400017, "MaxComboFinishCount", 8, "みごとなフィニッシュ", "Grand Finish" },
  { 400018, "Chain", 35, "とくだいパッチ", "A Giant Patch" },
  { 400019, "Level", 9, "スペシャル 2 倍速！", "Double Charge", feature = "KovraExp" },
  { 400020, "DeleteHoleCount", 75, "そらをつくろう", "Mending the Sky", picture = "mending_the_sky" },
  { 400021, "Combo", 15, "とまらないコンボ", "Unstoppable" },
  { 400022, "OneComboHighScore", 18000, "はなびのように", "Like Fireworks", picture = "festival_night" },
  { 400023, "HighScore", 120000, "マスターパッチャー", "Master Patcher" },
  { 400024, "PerfectSquare", 1, "そらのじゅうたん", "Flying Carpet", side = 5 },
  { 400025, "PlayTime", 240, "よあけまで", "Until Dawn" },
  { 400026, "Level", 10, "そらのてっぺん", "Top of the Sky" },
  { 400027, "PerfectSquare", 1, "かんぺきなそら", "A Perfect Sky", side = 6 },

  { 500001, "PlayCount", 1, "はじめてのフライト", "First Flight", picture = "first_flight" },
  { 500002, "PlayCount", 2, "2 つめのスロット！", "A Second Slot", feature = "SecondTetriminoBase" },
  { 500003, "GameContinue", 1, "あきらめない", "Never Give Up" },
  { 500004, "NotGameContinue", 5, "じぶんのちからで", "On My Own" },
  { 500005, "SumScore", 500000, "ちりもつもれば", "Stitch by Stitch" },
  { 500006, "SumPlayTime", 1800, "そらでひとやすみ", "Picnic in the Sky", picture = "island_picnic" },
  { 500007, "UnlockCount", 25, "クールタイムなし！", "No More Waiting", feature = "ZeroCoolTime" },
  { 500008, "PlayCount", 30, "まいにちパトロール", "Daily Patrol" },
  { 500009, "UnlockCount", 30, "おやすみ、コヴラ", "Good Night, Kovra", picture = "moonlit_dream" },
}

local function words(mission)
  local id, kind, goal, japanTitle, englishTitle = table.unpack(mission)
  local _, _, japan, english, show = table.unpack(kinds[kind])
  local values = { (show or count)(goal) }
  if mission.side then table.insert(values, 1, mission.side .. "×" .. mission.side) end
  japan, english = japan:format(table.unpack(values)), english:format(table.unpack(values))

  local reward = features[mission.feature] or mission.picture and illustration
  if reward then
    japan, english = japan .. "\nごほうび：" .. reward[1], english .. "\nReward: " .. reward[2]
  end
  return { ID = "MissionTitle" .. id, Params = { Japan = japanTitle, English = englishTitle } },
         { ID = "MissionText" .. id, Params = { Japan = japan, English = english } }
end

local function row(mission)
  local id, kind, goal = table.unpack(mission)
  return { ID = tostring(id), Params = {
    Type = kinds[kind][1], Value1 = mission.side or goal, Value2 = mission.side and goal or 0,
    Title = "MissionTitle" .. id, Text = "MissionText" .. id,
    IconFilePath = "Art/Ui/icon_" .. kinds[kind][2],
  } }
end

local function unlock(mission)
  local params = { MissionID = tostring(mission[1]), IllustrationID = mission.picture or "" }
  for feature in pairs(features) do params[feature] = feature == mission.feature and 1 or 0 end
  return { ID = tostring(mission[1]), Params = params }
end

-- A table of the rows that `rowsOf` gives for each mission.
local function gather(rowsOf)
  local items = {}
  for _, mission in ipairs(list) do
    for _, item in ipairs { rowsOf(mission) } do items[#items + 1] = item end
  end
  return { Items = items }
end

local missions = {}

-- The missions whose IDs begin with `digit`.
function missions.ofMode(digit)
  return gather(function(mission)
    if math.floor(mission[1] / 100000) == digit then return row(mission) end
  end)
end

function missions.words() return gather(words) end

function missions.unlocks()
  return gather(function(mission)
    if mission.feature or mission.picture then return unlock(mission) end
  end)
end

function missions.illustrations()
  return gather(function(mission)
    local picture = mission.picture
    return picture and { ID = picture, Params = { IllustrationPath = "Art/Illustration/" .. picture } }
  end)
end

return missions
