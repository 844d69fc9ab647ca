#include "tools/drive/SideGamePlays.h"

#include "engine/core/Journal.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/controls/UiButton.h"
#include "sidegames/stickers/Sticker.h"
#include "sidegames/stickers/StickerStrip.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Hands.h"

namespace Drive::SideGamePlays {
namespace {

using namespace KanvoVesko::Jigsaw;
using namespace KanvoVesko::Stickers;

Ref<JigsawPiece> PieceAt(Jigsaw game, Vec2i cell) {
  for (const Ref<JigsawPiece>& piece : Pieces(game))
    if (piece->Piece->Coordinate == cell) return piece;
  throw Failure(fmt::format("no piece at {}, {}", cell.x, cell.y));
}

Vec2 OnScreen(Vec3 world) { return XY(Camera::Main()->WorldToScreen(world)); }

// Where the piece at `cell` lies when it is joined to the one at `other`, `extra` pieces higher.
Vec3 Beside(Jigsaw game, Vec2i cell, Vec2i other, int size, float extra = 0) {
  const float width = game->pictureWidth / static_cast<float>(size);
  return PieceAt(game, other)->GetNode()->Position() + Vec3(Vec2(cell - other) * width + Vec2(0, extra * width), 0);
}

// Moves the finger that is down to `to` in that time.
Moves Glide(Vec2 from, Vec2 to, float seconds) {
  const int steps = std::max(1, StepsIn(seconds));
  for (int i = 1; i <= steps; ++i) {
    Hands::Press(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    co_yield NextStep;
  }
}

}  // namespace

std::vector<Ref<JigsawPiece>> Pieces(Jigsaw game) {
  std::vector<Ref<JigsawPiece>> pieces;
  for (const Ref<JigsawPieceHolder>& group : game->Groups())
    for (const Ref<JigsawPiece>& piece : group->GetAllPieces()) pieces.push_back(piece);
  return pieces;
}

Moves PlayJigsaw(Jigsaw game, int size) {
  if (game->board->IsAnimating() || game->hint->IsExpanded()) co_return;
  if (game->board->IsShown()) {
    for (Moves tap = Hands::Tap("Level" + std::to_string(size * size)); tap.Next();) co_yield NextStep;
    for (Moves rest = Hands::Pause(0.3f); rest.Next();) co_yield NextStep;
    for (Moves tap = Hands::Tap("Picture"); tap.Next();) co_yield NextStep;
    const auto out = [=] { return !game->board->IsShown() && !game->Groups().empty(); };
    for (Moves wait = Hands::WaitUntil(out, 3, "pieces out"); wait.Next();) co_yield NextStep;
    for (Moves rest = Hands::Pause(1); rest.Next();) co_yield NextStep;
    co_return;
  }
  if (game->Groups().empty()) co_return;
  if (game->controller->IsGameComplete) {
    for (Moves rest = Hands::Pause(2); rest.Next();) co_yield NextStep;
    for (Moves tap = Hands::Tap(Pieces(game).back()); tap.Next();) co_yield NextStep;
    for (Moves rest = Hands::Pause(1); rest.Next();) co_yield NextStep;
    co_return;
  }
  for (Moves solve = Solve(game); solve.Next();) co_yield NextStep;
}

Moves Solve(Jigsaw game) {
  int n = 0;
  while (n * n < static_cast<int>(Pieces(game).size())) ++n;
  const auto together = [=](Vec2i a, Vec2i b) { return PieceAt(game, a)->Holder == PieceAt(game, b)->Holder; };
  const auto carry = [=](Vec2i cell, Vec3 place) -> Moves {
    bool taken = false;
    for (Moves move = Carry(game, cell, place, taken); move.Next();) co_yield NextStep;
  };
  // Clear of the edges, so that the whole picture fits on the screen beside it. A piece may join another on its way
  // anywhere, when it happens to be let go in the right place.
  for (Moves move = carry({0, 0}, Vec3(-game->pictureWidth / 2, -game->pictureWidth / 2 + 0.4f, 0)); move.Next();)
    co_yield NextStep;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      if ((x == 0 && y == 0) || together({x, y}, {0, 0})) continue;
      if (x == 0) {
        // The first piece of a new row waits a little above its place, where it does not join, and the growing
        // picture is carried to it from below: that lies a whole piece below it, which half a piece rounds to 0.
        for (Moves move = carry({0, y}, Beside(game, {0, y}, {0, y - 1}, n, 0.6f)); move.Next();) co_yield NextStep;
        if (!together({0, y}, {0, 0}))
          for (Moves move = carry({0, y - 1}, Beside(game, {0, y - 1}, {0, y}, n)); move.Next();) co_yield NextStep;
      } else {
        for (Moves move = carry({x, y}, Beside(game, {x, y}, {x - 1, y}, n)); move.Next();) co_yield NextStep;
      }
      // A piece that lies under the picture so far cannot be reached: the picture is brought to it.
      const Vec2i before = x > 0 ? Vec2i(x - 1, y) : Vec2i(0, y - 1);
      if (!together({x, y}, {0, 0}))
        for (Moves move = carry(before, Beside(game, before, {x, y}, n)); move.Next();) co_yield NextStep;
      if (!together({x, y}, {0, 0})) throw Failure(fmt::format("the piece at {}, {} does not join", x, y));
    }
  }
}

Moves Carry(Jigsaw game, Vec2i cell, Vec3 place, bool& taken) {
  const Ref<JigsawPiece> piece = PieceAt(game, cell);
  const Vec2 start = Target(piece).PressPoint(), nudge(0, 30);
  const Vec2 end = start + OnScreen(place) - OnScreen(piece->GetNode()->Position());
  Hands::Press(start);
  co_yield NextStep;
  for (Moves move = Glide(start, start + nudge, 0.1f); move.Next();) co_yield NextStep;
  taken = piece && piece->IsMoving();
  for (Moves move = Glide(start + nudge, taken ? end : start, 0.3f); move.Next();) co_yield NextStep;
  for (Moves rest = Hands::Pause(0.2f); rest.Next();) co_yield NextStep;
  Hands::Lift();
  co_yield NextStep;
  for (Moves rest = Hands::Pause(0.3f); rest.Next();) co_yield NextStep;
}

Vec2 RowSlot(int slot, int slots) {
  constexpr float RowHeight = 0.42f, Margin = 0.2f;
  const float along = Margin + (1 - 2 * Margin) * static_cast<float>(slot) / static_cast<float>(std::max(1, slots - 1));
  return Vec2{along, RowHeight} * Screen::Size();
}

std::vector<bool> FilledSlots(StickerBook book, int slots) {
  const float near = 0.04f * Screen::Size().x;
  std::vector<bool> filled(static_cast<std::size_t>(slots));
  for (const Ref<Sticker>& sticker : book->PlacedStickers()) {
    if (!sticker || !sticker->HasBeenDropped() || sticker->IsBeingThrown()) continue;
    const Vec2 at = sticker->Get<UiRect>()->LocalToScreen({});
    for (int slot = 0; slot < slots; ++slot)
      if (Magnitude(at - RowSlot(slot, slots)) < near) filled[static_cast<std::size_t>(slot)] = true;
  }
  return filled;
}

Moves PlayStickerRow(StickerBook book, int slots) {
  if (book->IsTransitioning()) co_return;
  if (book->IsMinimized()) {
    for (Moves tap = Hands::Tap("Tab"); tap.Next();) co_yield NextStep;
    for (Moves rest = Hands::Pause(1.5f); rest.Next();) co_yield NextStep;
    co_return;
  }
  if (book->PlacedStickers().size() >= static_cast<std::size_t>(3 * slots)) {
    for (Moves tap = Hands::Tap(book->hooverButton); tap.Next();) co_yield NextStep;
    const auto clear = [=] { return book->PlacedStickers().empty(); };
    for (Moves wait = Hands::WaitUntil(clear, 8, "a clear page"); wait.Next();) co_yield NextStep;
    co_return;
  }
  const std::vector<bool> filled = FilledSlots(book, slots);
  const int slot = static_cast<int>(std::ranges::find(filled, false) - filled.begin());
  if (slot == slots) {
    // Full already, by chance or by the toddler: the next row goes over it.
    for (Moves tap = Hands::Tap(book->hooverButton); tap.Next();) co_yield NextStep;
    for (Moves rest = Hands::Pause(3); rest.Next();) co_yield NextStep;
    co_return;
  }
  std::vector<Vec2> shown;
  for (const Ref<StickerUIElement>& button : book->scrollView->Elements())
    if (const auto at = Target(button).TryPressPoint()) shown.push_back(*at);
  if (shown.empty()) throw Failure("no sticker in sight in the strip");
  // Down out of the strip first, as a drag along it scrolls it.
  const Vec2 from = shown.at(static_cast<std::size_t>(slot) % shown.size());
  const Vec2 down = from - Vec2{0, 0.15f * Screen::Size().y};
  const std::size_t before = book->PlacedStickers().size();
  for (Moves drag = Hands::Stroke({from, down, RowSlot(slot, slots)}, 0.3f); drag.Next();) co_yield NextStep;
  if (book->PlacedStickers().size() <= before) throw Failure("no sticker out of the strip");
  const Ref<Sticker> sticker = book->PlacedStickers().back();
  const auto dropped = [=] { return !sticker || sticker->HasBeenDropped(); };
  for (Moves wait = Hands::WaitUntil(dropped, 2, "a sticker on the page"); wait.Next();) co_yield NextStep;
  if (slot == slots - 1 && std::ranges::all_of(FilledSlots(book, slots), std::identity()))
    Journal::Record(Journal::Kind::Event, StickerRowFull);
  for (Moves rest = Hands::Pause(0.3f); rest.Next();) co_yield NextStep;
}

}  // namespace Drive::SideGamePlays
