#pragma once

#include "sidegames/jigsaw/JigsawGame.h"
#include "sidegames/stickers/StickerGame.h"
#include "tools/drive/Moves.h"

// What a child who knows the side games does there, from wherever the game stands: puts the jigsaw together, and fills
// a row of the sticker book's page.
namespace Drive::SideGamePlays {

using namespace Engine;
using Jigsaw = Ref<KanvoVesko::Jigsaw::JigsawGame>;
using StickerBook = Ref<KanvoVesko::Stickers::StickerGame>;

// The journal's event when a row of the sticker book's page is full, as the book itself marks no end.
inline constexpr const char* StickerRowFull = "drive_sticker_row_full";

// The pieces of every group on the table.
std::vector<Ref<KanvoVesko::Jigsaw::JigsawPiece>> Pieces(Jigsaw game);
// With the board up, picks that size and taps the picture; with the pieces out, joins them all; with the puzzle
// solved, taps it for the next.
Moves PlayJigsaw(Jigsaw game, int size);
// Joins every piece to the one in the bottom left corner, row by row, until the puzzle is complete.
Moves Solve(Jigsaw game);
// Carries the group of the piece at `cell` so that the piece lies at `place`; `taken` says whether it moved, as
// another group may lie all over it.
Moves Carry(Jigsaw game, Vec2i cell, Vec3 place, bool& taken);

// Pulls the next sticker out of the strip onto the first free place of a row across the page, of so many places, and
// marks the row full with the last; with a full row or page, clears it with the bin first.
Moves PlayStickerRow(StickerBook book, int slots);
// Where each place of the row is, in pixels, and which of them a sticker on the page covers.
Vec2 RowSlot(int slot, int slots);
std::vector<bool> FilledSlots(StickerBook book, int slots);

}  // namespace Drive::SideGamePlays
