local pages = {
  { "1_pick", "PICK", "Drag a piece from a slot onto the sky.\nAfter each move, the slots\ntake a moment to open again." },
  { "2_turn", "TURN", "Let go, then tap inside the ring\nto turn the piece before it lands." },
  { "3_land", "LAND", "Leave the piece alone and it lands.\nIt must fit, and touch your tiles\nif you have any." },
  { "4_square", "MAKE SQUARES", "Close a 2 × 2 square and it lights up.\nThe larger the group grows,\nthe more it scores." },
  { "5_combo", "KEEP THE COMBO", "Grow the group before the combo\nclock runs out. When it does,\nthe group clears and you score." },
  { "6_holes", "PATCH THE HOLES", "A group that clears mends the holes\nunder it, and hits blocks and Zevirs\nbeside it. Keep the ozone up!" },
  { "7_special", "GO SPECIAL", "Combos charge the SP slot.\nIts big piece lands on anything,\neven a Zevir." },
}

local book = { TutorialImages = {}, Headings = {}, Captions = {} }
for i, page in ipairs(pages) do
  book.TutorialImages[i], book.Headings[i], book.Captions[i] = "Art/Tutorial/" .. page[1], page[2], page[3]
end

return Object "HowToPlay" { Tutorial { Tutorials = { book } } }
