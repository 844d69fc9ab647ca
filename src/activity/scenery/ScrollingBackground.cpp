/*
 * Keeps a chain of background pieces moving past two markers. The controller lays the chain at
 * start, then a routine shifts every piece each frame and tells the front one when it has scrolled
 * out. That piece then takes itself off the list, and either rejoins at the back or is destroyed.
 * The order of the list is the order of the chain, and new positions are derived from its last
 * entry.
 */
#include "activity/scenery/ScrollingBackground.h"

#include "foundation/collections/IEnumerableExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Effects {

void AbstractScrollingBackground::Finished() {
  onFinished.Invoke(this);
  HandleBackgroundFinished();
}

void BaseScrollingBackground::HandleBackgroundFinished() {
  // The piece must leave the list before the end of the chain is read; were it the only one, it
  // would otherwise be placed behind itself.
  scrollingBackgroundController->RemoveBackground(this);
  if (type == Types::Looping) {
    PutStartAt(scrollingBackgroundController->EndOfChain());
    scrollingBackgroundController->AddBackground(this);
  } else {
    // The scroll loop is still busy with this piece, so its node is destroyed a frame later.
    StartRoutine(Utils::DoNextFrame({this, [this] { Destroy(GetNode()); }}));
  }
}

void ScrollingBackgroundController::OnCreate() {
  if (UseInitialBackgroundsList) activeBackgrounds = InitialBackgrounds;
}

void ScrollingBackgroundController::OnStart() {
  InitializeBackgrounds();
  StartScrolling();
}

void ScrollingBackgroundController::AddBackground(Piece piece) {
  // A second entry would scroll the piece twice a frame and subscribe to its event twice.
  if (Contains(activeBackgrounds, piece)) return;
  activeBackgrounds.push_back(piece);
  piece->onFinished.Add(this, &ScrollingBackgroundController::HandleBackgroundFinished);
}

void ScrollingBackgroundController::RemoveBackground(Piece piece) {
  if (!RemoveFirst(activeBackgrounds, piece) || !piece) return;
  piece->onFinished.Remove(this, &ScrollingBackgroundController::HandleBackgroundFinished);
}

Vec3 ScrollingBackgroundController::EndOfChain() const {
  return (activeBackgrounds.empty() ? startBounds : activeBackgrounds.back()->endBounds)->Position();
}

bool ScrollingBackgroundController::HasEnoughPieces() const {
  const auto loops = [](Piece piece) { return piece->type == AbstractScrollingBackground::Types::Looping; };
  return Distance(startBounds->Position(), EndOfChain()) > Span() &&
         std::ranges::count_if(activeBackgrounds, loops) >= minLoopableBackgrounds;
}

void ScrollingBackgroundController::InitializeBackgrounds() {
  constexpr int MostSpawns = 12;
  // Emptying the list first makes the chain begin at the start marker, and lets AddBackground
  // accept and subscribe each piece instead of taking it for a duplicate.
  for (Piece piece : std::exchange(activeBackgrounds, {})) {
    piece->Initialize(this);
    piece->PutStartAt(EndOfChain());
    AddBackground(piece);
  }
  // The limit ends the loop when no looping template exists or the pieces are too short to cover
  // the span.
  for (int i = 0; i < MostSpawns && !HasEnoughPieces(); ++i) SpawnNewBackground(EndOfChain());
  if (!HasEnoughPieces()) Log::Warning("No looping backgrounds were able to be created.");
}

void ScrollingBackgroundController::SpawnNewBackground(Vec3 position) {
  // One-shot pieces come only when someone places them.
  std::vector<Template<AbstractScrollingBackground>> loops;
  for (const auto& template_ : backgroundTemplates) {
    if (template_.Prototype()->type == AbstractScrollingBackground::Types::Looping) loops.push_back(template_);
  }
  if (loops.empty()) return;
  const Piece piece = RandomElement(loops).Instantiate(position);
  piece->GetNode()->MoveToScene(GetNode()->GetScene());
  piece->Initialize(this);
  piece->PutStartAt(position);
  AddBackground(piece);
}

void ScrollingBackgroundController::StartScrolling() {
  isScrolling = true;
  // A routine left over from an earlier start would move the pieces a second time each frame.
  scrolling.Stop();
  scrolling = StartRoutine(ScrollRoutine());
}

Routine ScrollingBackgroundController::ScrollRoutine() {
  while (isScrolling) {
    std::erase_if(activeBackgrounds, [](Piece piece) { return !piece; });
    // Finished changes the list, so both loops walk a copy.
    const auto pieces = Snapshot(activeBackgrounds);
    for (Piece piece : pieces) piece->Scroll(direction * baseSpeed * SpeedMultiplier * Time::Delta());
    for (Piece piece : pieces) {
      // Only the front piece may leave. Once it has gone, the next one is the front and is tested
      // in this same pass.
      if (!piece || IndexOf(activeBackgrounds, piece) != 0) continue;
      // With markers at 0 and 20 and movement to the left, a piece whose end is at -1 lies 21 from
      // the end marker, beyond the span of 20, and is finished.
      if (Distance(endBounds->Position(), piece->endBounds->Position()) > Span()) piece->Finished();
    }
    co_await NextFrame();
  }
}

}  // namespace KanvoVesko::Effects
