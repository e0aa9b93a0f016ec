local pages = {
  { "1_pick", "PICK", "Drag a piece from a slot onto the sky.\nAfter each move, the slots\ntake a moment to open again." },
  { "2_turn", "TURN", "Let go, then tap inside the ring\nto turn the piece before it lands." },
  { "3_land", "LAND", "Leave the piece alone and it lands.\nIt must fit, and touch a tile\nonce there is one." },
  { "4_square", "MAKE SQUARES", "Close a 2 × 2 square and it lights up.\nThe larger the group grows,\nthe more it scores." },
  { "5_combo", "KEEP THE COMBO", "Grow the group before the combo\nclock runs out. When it does,\nthe group clears and you score." },
  { "6_holes", "PATCH THE HOLES", "A group that clears mends the holes\nunder it, and hits blocks and Zevirs\nbeside it. Keep the ozone up!" },
  { "7_special", "GO SPECIAL", "Combos charge the SP slot.\nIts big piece lands on anything,\neven a Zevir." },
  { "8_rival", "TURN HER TILES", "In versus, a piece you put turns\nthe rival's tiles beside it into yours.\nThe higher score at time up wins." },
  { "9_items", "SPIN FOR AN ITEM", "A combo of 3 spins your item reel.\nDrag the prize onto the sky\nto use it. One item a game." },
  { "10_steal", "TAKE HER TILES", "In versus, the SP piece lands\non the rival's tiles too,\nand they become yours." },
  { "11_duel", "DUEL!", "The first gold SP piece starts a duel.\nTap at full power! You win: your piece\nlands at once, her SP slot empties." },
}

local book = { TutorialImages = {}, Headings = {}, Captions = {} }
for i, page in ipairs(pages) do
  book.TutorialImages[i], book.Headings[i], book.Captions[i] = "Art/Tutorial/" .. page[1], page[2], page[3]
end

return Object "HowToPlay" { Tutorial { Tutorials = { book } } }
