/*
 * Drives the screens around a jigsaw: toggles choose the number of pieces, an overlay previews the
 * cuts, a board shows the picture with its grid, and a hint panel slides in and expands. The
 * number of pieces is a square number, from which the grid's side is worked out. A toggle raises
 * the panel's event, to which the board subscribes; in the other direction, the board sets the
 * panel's level, which turns the toggle on and redraws the overlay. Slides and resizes are tweens,
 * with flags that tell which taps and calls count meanwhile.
 */
#include "sidegames/jigsaw/JigsawBoardUi.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/controls/UiToggle.h"
#include "engine/ui/graphics/UiImage.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Jigsaw {
namespace {

// 16 pieces give a side of 4. A number that is not square is cut down: 10 gives 3.
int SideOf(int level) { return static_cast<int>(std::sqrt(static_cast<float>(level))); }
float RandomFlip() { return Random::Value() > 0.5f ? 1.f : -1.f; }

}  // namespace

// ---- Level toggles

bool JigsawToggle::IsOn() const { return toggle && toggle->IsOn(); }

void JigsawToggle::EvaluateToggleState() {
  if (toggleOnImage) toggleOnImage->GetNode()->SetActive(IsOn());
  if (toggleOffImage) toggleOffImage->GetNode()->SetActive(!IsOn());
}

void JigsawSelectionButtonPanel::OnCreate() {
  for (const Ref<UiToggle>& toggle : {toggle4, toggle9, toggle16, toggle25}) {
    if (!toggle) continue;
    // Each toggle needs a JigsawToggle on its own node, because the handler uses it without a
    // check.
    const Ref<JigsawToggle> jToggle = GetConnectedJigsawToggle(toggle);
    toggle->onChanged.Add(this, [this, jToggle](bool) { ToggleButtonHandler(jToggle); });
  }
}

void JigsawSelectionButtonPanel::SetDifficultyLevel(int value) {
  const Ref<UiToggle> toggle = value == 4    ? toggle4
                               : value == 9  ? toggle9
                               : value == 16 ? toggle16
                               : value == 25 ? toggle25
                                             : nullptr;
  if (!toggle) {
    Log::Error("[SelectionButtonPanel:SetDifficultyLevel] Invalid level set ({0})", value);
    return;
  }
  toggle->SetOn(true);
  // Called directly, so the overlay is redrawn even when the toggle was on already.
  ChangeJigsawOverlay(toggle, value);
}

void JigsawSelectionButtonPanel::ToggleButtonHandler(Ref<JigsawToggle> jToggle) {
  jToggle->EvaluateToggleState();
  // Changing the choice also notifies the toggle that goes off. That one only refreshes its
  // images.
  if (!jToggle->IsOn() || jToggle->Value().Level == previousSelection) return;
  // Stored before the event, so a listener that sets the same level again does not raise it a
  // second time.
  previousSelection = jToggle->Value().Level;
  OnDifficultySelected.Invoke(jToggle->Value());
}

void JigsawSelectionButtonPanel::ChangeJigsawOverlay(Ref<UiToggle> toggle, int value) {
  jigsawToggle = GetConnectedJigsawToggle(toggle);
  const Color color = jigsawToggle->Value().Color;
  if (previewBorder) previewBorder->color = color;
  const int n = SideOf(value);
  jigsawUiOverlay->ChangeSizeAndColor(Vec2(static_cast<float>(n)), color);
}

Ref<JigsawToggle> JigsawSelectionButtonPanel::GetConnectedJigsawToggle(Ref<UiToggle> toggle) const {
  return toggle->Get<JigsawToggle>();
}

Vec2 JigsawSelectionButtonPanel::GetJigsawSize(int value) { return Vec2(static_cast<float>(SideOf(value))); }

// ---- The preview of the cut lines

void JigsawPieceOverlay::ChangeSizeAndColor(Vec2 newSize, Color newColor) {
  size = newSize;
  color = newColor;
  color.a = transparency;
  for (const Ref<UiRect>& overlay : overlays) {
    if (!overlay->GetNode()->IsActiveSelf()) continue;
    overlay->GetNode()->SetActive(false);
    // The overlays are a pool used by index, and one that served as a vertical edge may become a
    // horizontal one next. Without the reset it would keep its turn of -90 degrees.
    overlay->GetNode()->SetLocalRotation(Identity);
  }
  GenerateOverlay();
}

// Gives each inner edge the next index, without gaps. A side of n needs 2n(n - 1) overlays: 4 for
// a side of 2, and 40 for a side of 5. With fewer in the list, the at() in Place throws.
void JigsawPieceOverlay::GenerateOverlay() {
  int index = 0;
  for (int i = 0; static_cast<float>(i) < size.y; ++i) {
    for (int j = 0; static_cast<float>(j) < size.x; ++j) {
      // The last row has no edge below it and the last column none to its right, as the picture's
      // border is not cut.
      if (static_cast<float>(i) < size.y - 1) GenerateHorizontalEdgeOverlay(index++, j, i);
      if (static_cast<float>(j) < size.x - 1) GenerateVerticalEdgeOverlay(index++, j, i);
    }
  }
}

void JigsawPieceOverlay::Place(int index, Vec2 anchored, float cell) {
  const Ref<UiRect> overlay = overlays.at(static_cast<std::size_t>(index));
  if (const auto image = overlay->Get<UiImage>()) image->color = color;
  overlay->SetPivot(pivotCorrection);
  overlay->SetSize({cell, cell / 2});
  overlay->SetAnchoredPosition(anchored);
  const Vec3 scale = overlay->GetNode()->LocalScale();
  // Mirrors the cut across its length about half the time, so that the preview varies. Only y is
  // replaced; x and z keep their scale.
  overlay->GetNode()->SetLocalScale({scale.x, RandomFlip(), scale.z});
  overlay->GetNode()->SetActive(true);
}

void JigsawPieceOverlay::GenerateHorizontalEdgeOverlay(int index, int x, int y) {
  const float c = previewSize / size.x;
  // The middle of the cell's lower side, with y going down from the top. With a previewSize of 300
  // and 3 columns, cell (1, 0) gives (150, -100).
  Place(index, {c / 2 + c * static_cast<float>(x), -c * static_cast<float>(y + 1)}, c);
}

void JigsawPieceOverlay::GenerateVerticalEdgeOverlay(int index, int x, int y) {
  const float c = previewSize / size.y;
  // The middle of the cell's right side: with the same numbers, cell (0, 1) gives (100, -150).
  Place(index, {c * static_cast<float>(x + 1), -(c / 2 + c * static_cast<float>(y))}, c);
  const Ref<Node> node = overlays.at(static_cast<std::size_t>(index))->GetNode();
  const Vec3 angles = node->LocalEulerAngles();
  // Place lays the cut flat, so it is turned upright afterwards.
  node->SetLocalEulerAngles({angles.x, angles.y, -90});
}

// ---- The picture board

void JigsawPuzzleBoard::OnEnable() {
  if (buttonPanel) buttonPanel->OnDifficultySelected.Add(this, &JigsawPuzzleBoard::HandleDifficultySet);
}

void JigsawPuzzleBoard::SetBorderColorAndLevel(Color colour, int level) {
  buttonPanel->SetDifficultyLevel(level);
  if (borderImage) Tweens::Recolor(borderImage, colour, 0.25f);
  if (const MaterialPtr& grid = puzzleImage->material) {
    grid->SetColor(lineColorId, colour);
    grid->SetFloat(gridSizeId, static_cast<float>(SideOf(level)));
  }
}

void JigsawPuzzleBoard::HandleImageTap() {
  if (!isAnimating) OnPuzzleSet.Invoke(puzzleImage->texture);
}

void JigsawPuzzleBoard::Show(TexturePtr puzzleTexture) {
  if (isAnimating) return;
  isAnimating = isShown = true;
  puzzleImage->texture = std::move(puzzleTexture);
  const Ref<UiRect> rect = Get<UiRect>();
  // Starts from the hidden place wherever the board was, so the slide is the same each time.
  rect->SetAnchoredY(HiddenY);
  Tweens::MoveAnchored(rect, {0, 0}, 0.75f).SetEase(Ease::OutQuad).OnComplete({this, &JigsawPuzzleBoard::EndAnimation});
}

void JigsawPuzzleBoard::Hide(Callback<> onComplete, bool doAlways) {
  // With doAlways, a hide may interrupt a slide that is still running.
  if (isAnimating && !doAlways) return;
  isAnimating = true;
  isShown = false;
  const Ref<UiRect> rect = Get<UiRect>();
  // Ends the running slide, so that two tweens do not pull the board in opposite directions.
  Tweens::Kill(rect);
  pendingHide = std::move(onComplete);
  Tweens::MoveAnchored(rect, {0, HiddenY}, 0.25f).SetEase(Ease::InQuad).OnComplete(Callback<>(this, [this] {
    // Taken out of the member before the call, so that a callback which hides again can store its
    // own without it being cleared here.
    const Callback<> done = std::move(pendingHide);
    pendingHide = nullptr;
    if (done) done();
    // Cleared only after the callback, so a Show called from inside it still counts as during the
    // animation and returns at once.
    isAnimating = false;
  }));
}

Color JigsawPuzzleBoard::GetColorForDifficultyLevel(int level) {
  switch (level) {
    case 4: return Utils::ColorFromHex("ED6A70");
    case 16: return Utils::ColorFromHex("A5CA5E");
    case 25: return Utils::ColorFromHex("1BB8D2");
    // Level 9 comes here, as does any level without a case.
    default: return Utils::ColorFromHex("F8AC00");
  }
}

// ---- The hint panel

void JigsawHintPanel::OnCreate() {
  if (fullScreenCloseButton) fullScreenCloseButton->SetActive(false);
  uiRect->SetSize({256, 256});
  // Remembered before OnEnable moves the panel away, since contracting returns to this place.
  originalAnchor = uiRect->AnchoredPosition();
  originalSize = {256, 256};
}

void JigsawHintPanel::OnEnable() {
  // The same height at which Hide leaves the panel, so Show slides in from there.
  uiRect->SetAnchoredPosition({originalAnchor.x, 300});
  isShown = false;
}

void JigsawHintPanel::Show(TexturePtr texture) {
  hintImage->texture = std::move(texture);
  isShown = true;
  Tweens::MoveAnchored(uiRect, {originalAnchor.x, -30}, 0.5f).OnComplete({this, &JigsawHintPanel::BecomeInteractable});
}

void JigsawHintPanel::Hide(Callback<> onComplete) {
  // Has to come before isInteractable is cleared, because HandleTap does nothing without it.
  if (isExpanded) HandleTap();
  isInteractable = false;
  isShown = false;
  pendingHide = std::move(onComplete);
  Tweens::MoveAnchored(uiRect, {originalAnchor.x, 300}, 0.5f).OnComplete(Callback<>(this, [this] {
    const Callback<> done = std::move(pendingHide);
    pendingHide = nullptr;
    if (done) done();
  }));
}

void JigsawHintPanel::SetEnabled(bool value) {
  // Contracts directly, since HandleTap would refuse while the panel is not interactable.
  if (!value && isExpanded) ContractHintPanel();
  isInteractable = value;
}

void JigsawHintPanel::HandleTap() {
  if (!isInteractable) return;
  if (isExpanded) return ContractHintPanel();
  OnExpand.Invoke();
  const Vec2 parent = parentTransform->Size();
  // A canvas is only 1080 high: the picture keeps clear of its edges, at every shape of screen.
  constexpr float Room = 60;
  // In a parent of 1920 by 1080 the limits are 1800 and 960, so an ExpandedSize of 1000 becomes
  // 960. However small the parent is, the panel does not go below its original width.
  const float side = std::max(std::min({ExpandedSize, parent.x - 2 * Room, parent.y - 2 * Room}), originalSize.x);
  // A tap during the contraction takes over from the size and place reached so far.
  expandSequence.Kill();
  // The move centres a panel whose anchor and pivot are at the top right: a side of 960 in 1920 by
  // 1080 gives (-480, -60).
  expandSequence = Tweens::Sequence()
                       .Append(Tweens::Resize(uiRect, {side, side}, 0.5f))
                       .Join(Tweens::MoveAnchored(uiRect, {side / 2 - parent.x / 2, side / 2 - parent.y / 2}, 0.5f))
                       .SetTarget(uiRect);
  if (fullScreenCloseButton) fullScreenCloseButton->SetActive(true);
  // Set when the animation starts and not when it ends, so a tap halfway turns it round.
  isExpanded = true;
}

void JigsawHintPanel::ContractHintPanel() {
  // Keeps OnContract paired with an earlier OnExpand.
  if (!isExpanded) return;
  OnContract.Invoke();
  if (fullScreenCloseButton) fullScreenCloseButton->SetActive(false);
  expandSequence.Kill();
  expandSequence = Tweens::Sequence()
                       .Append(Tweens::Resize(uiRect, originalSize, 0.5f))
                       .Join(Tweens::MoveAnchored(uiRect, originalAnchor, 0.5f))
                       .SetTarget(uiRect);
  isExpanded = false;
}

}  // namespace KanvoVesko::Jigsaw
