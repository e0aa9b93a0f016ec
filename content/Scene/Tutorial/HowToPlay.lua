local pages = {
  { "1_pick", "PICK", "Drag a piece from a slot onto the sky. The slots open again after a short wait." },
  { "2_turn", "TURN", "Let go, then tap inside the ring to turn the piece before it lands." },
  { "3_land", "LAND", "Leave the piece alone and it lands. It needs free cells: move it while it is crossed out." },
  { "4_square", "MAKE SQUARES", "Close a square of 2 × 2 and it lights up. The larger the group, the more it scores." },
  { "5_combo", "KEEP THE COMBO", "Add to your squares before the combo clock runs out. When it does, they clear and you score." },
  { "6_holes", "PATCH THE HOLES", "Squares mend the holes under them and bring back ozone. Keep the gauge out of the red!" },
  { "7_special", "GO SPECIAL", "Combos charge the SP slot. Its piece lands anywhere, and flattens blocks and Zevirs." },
}

local book = { TutorialImages = {}, Headings = {}, Captions = {} }
for i, page in ipairs(pages) do
  book.TutorialImages[i], book.Headings[i], book.Captions[i] = "Art/Tutorial/" .. page[1], page[2], page[3]
end

return Object "HowToPlay" { Tutorial { Tutorials = { book } } }
