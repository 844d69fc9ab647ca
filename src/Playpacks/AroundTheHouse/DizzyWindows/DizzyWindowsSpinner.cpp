/*
 * Turns the spinner under a seated figure until it rests in a section chosen beforehand, and
 * raises a pop-up with the picture that belongs to an id. SetTargetSection fades in one board and
 * stores endSection, which Spin later turns into a stopping angle, so it has to come first. The
 * seat drives the rest: connecting a figure sets its activity and sitting pose, and Spin refuses
 * to run while no figure is attached. Taps on the spinner, taps on the seated figure and fast
 * drags all end in Spin. Results leave through events, so listeners decide what follows.
 */
#include "Playpacks/AroundTheHouse/DizzyWindows/DizzyWindowsSpinner.h"

#include <fmt/format.h>

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/math/Random.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/curves/Easing.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

namespace SFX = AroundTheHouse_AudioID::SFX;
using Audio::SoundPlayer;

// Accepts 1 to 10 and throws for anything else, 0 included. Callers subtract 1, so id 1 reads slot
// 0 and id 10 slot 9; the tables they index must stay in the order of the enum's values.
int IdIndex(DizzyWindowsId id, const char* name) {
  const int index = static_cast<int>(id);
  if (index < 1 || index > 10) throw Error(fmt::format("The argument {} is out of range: {}", name, index));
  return index;
}

}  // namespace

// ---- Spinner

void DizzyWindowsSpinner::OnCreate() {
  RotatingTouchable::OnCreate();
  brickConnectivity = Get<BrickConnectivity>();
  boards = {brickBoard, tokkelBoard, koshelBoard, foodBoard};
  brickConnectivity->onOtherBrickConnected.Add(this, &DizzyWindowsSpinner::HandleOtherBrickConnected);
  brickConnectivity->onOtherBrickDisconnected.Add(this, &DizzyWindowsSpinner::HandleOtherBrickDisconnected);
}

void DizzyWindowsSpinner::OnDestroy() {
  // Without a connectivity no handler was ever added, so there is nothing to remove.
  if (!brickConnectivity) return;
  brickConnectivity->onOtherBrickConnected.Remove(this, &DizzyWindowsSpinner::HandleOtherBrickConnected);
  brickConnectivity->onOtherBrickDisconnected.Remove(this, &DizzyWindowsSpinner::HandleOtherBrickDisconnected);
}

bool DizzyWindowsSpinner::IsAvailable() const { return !TryGetAttachedFigComponent<Tokkel>(); }

// The direction is +1 or -1. A call during a drag or with an empty seat does nothing and raises no
// event.
void DizzyWindowsSpinner::Spin(int direction) {
  if (IsDragging() || IsAvailable()) return;
  // Raised before endSection is read below, so a listener that calls SetTargetSection here still
  // steers this very spin.
  onSpinBegin.Invoke();

  isRotatingFreely = false;
  Tweens::Kill(spinnerTransform);
  const float angle = spinnerTransform->LocalEulerAngles().y;
  const int turns = Random::RangeInt(4, 8);
  const Vec2 section = endSection == 2 ? Section2 : endSection == 1 ? Section1 : Section0;
  const float stop = Random::Range(section.x, section.y);
  SoundPlayer::Instance()->PlaySoundOnTransform(
      turns == 7 ? SFX::ath_dizzywindows_spinner_short : SFX::ath_dizzywindows_spinner_medium, GetNode());
  isSpinning = true;

  // Past the whole turns, on to the stop: a further turn when the stop is behind where it starts.
  const float target = float(turns * 360 * direction) + (angle <= stop ? stop : float(direction * 360) + stop);
  // Keeps eulerRotation equal to the real angle on every update, so it is also right when a drag
  // cuts the spin short and FinishSpin has not run.
  const auto keepAnglesInStep = [this] { eulerRotation = spinnerTransform->LocalEulerAngles(); };
  // Both branches of the target differ by one whole turn, so it always comes to rest at the stop.
  // With 5 turns, angle 100 and stop 40, direction +1 gives 1800 + 360 + 40 = 2200, and -1 gives
  // -1800 - 360 + 40 = -2120; both are 40 modulo 360. The duration counts only the drawn turns,
  // not the extra one.
  const TweenHandle spin = Tweens::SpinLocal(spinnerTransform, {0, target, 0}, float(turns) * SecondsPerTurn)
                               .OnUpdate({this, keepAnglesInStep})
                               .OnComplete({this, &DizzyWindowsSpinner::FinishSpin});
  TweenUtilityExtensions::While(spin, this, [this] { return !GetTouchInput()->IsDragging(); });
}

void DizzyWindowsSpinner::FinishSpin() {
  eulerRotation = spinnerTransform->LocalEulerAngles();
  // Cleared before the event, so a listener that starts another spin does not have its flag wiped
  // afterwards.
  isSpinning = false;
  onSpinComplete.Invoke();
}

// Only prepares the next spin; nothing turns here. Id 2, for example, reads slot 1: tokkelBoard
// fades in, the other boards fade out, and Spin draws its stop from Section2. An id out of range
// throws before any board or endSection has changed.
void DizzyWindowsSpinner::SetTargetSection(DizzyWindowsId id) {
  using enum DizzyWindowsId;
  struct Target {
    Ref<Renderer> board;
    int section;
  };
  const std::array<Target, 10> targets{{{tokkelBoard, 0},
                                        {tokkelBoard, 2},
                                        {tokkelBoard, 1},
                                        {brickBoard, 2},
                                        {brickBoard, 0},
                                        {brickBoard, 1},
                                        {koshelBoard, 2},
                                        {foodBoard, 2},
                                        {foodBoard, 0},
                                        {foodBoard, 1}}};
  const Target& target = targets.at(IdIndex(id, "section") - 1);
  for (Ref<Renderer> board : boards) {
    if (board) Tweens::FadeMaterial(board, board == target.board ? 1.f : 0.f, BoardFadeSeconds);
  }
  endSection = target.section;
}

void DizzyWindowsSpinner::Signal() {
  if (!IsAvailable()) return;
  SoundPlayer::Instance()->PlaySoundOnTransform(SFX::emb_prompt, GetNode());
  TweenUtilityExtensions::Wobble(GetNode());
}

// The callback travels with the cheer, so with an empty seat it is not called.
void DizzyWindowsSpinner::Celebrate(Callback<> callback) {
  if (const Ref<Tokkel> figure = TryGetAttachedFigComponent<Tokkel>()) figure->Cheer(true, std::move(callback));
}

// Makes only the connection, through the figure's first hole. Activity, pose and onTokkelAttached
// belong to HandleOtherBrickConnected.
void DizzyWindowsSpinner::AttachTokkel(Ref<Tokkel> figure) {
  const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
  body->Connect(sitPeg, body->holes.at(0), true);
}

void DizzyWindowsSpinner::SetInteractive(bool value) { sitPeg->SetEnabled(value); }

// ---- Touch

void DizzyWindowsSpinner::HandleTap(PointerEvent) { Spin(+1); }

void DizzyWindowsSpinner::HandleDragBegin(PointerEvent pointer) {
  RotatingTouchable::HandleDragBegin(pointer);
  isSpinning = false;
}

void DizzyWindowsSpinner::HandleDragEnd(PointerEvent pointer) {
  RotatingTouchable::HandleDragEnd(pointer);
  // Only a release at top speed, either way, becomes a full spin, and the sign of the velocity
  // gives its direction. A slower one is left to the base class.
  if (!Approximately(std::abs(velocityX), maxVelocity)) return;
  Spin(velocityX > 0 ? +1 : -1);
}

// ---- The seat

void DizzyWindowsSpinner::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const Ref<Hole> seated = sitPeg ? sitPeg->attachedHole : nullptr;
  if (!seated || seated->Brick() != other) {
    // Anything else on the spinner closes the seat until it goes.
    if (sitPeg) sitPeg->SetEnabled(false);
    return;
  }
  const Ref<Tokkel> figure = other->Get<Tokkel>();
  if (!figure) return;
  // Activity and pose are set before the event, so listeners already find the figure occupied.
  figure->SetCurrentActivity(onSpinnerActivity);
  figure->AnimationDriver()->SetBool(Tokkels::AnimationId::IsSitting, true);
  onTokkelAttached.Invoke(figure);
}

void DizzyWindowsSpinner::HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (const Ref<Tokkel> figure = other ? other->Get<Tokkel>() : nullptr) {
    figure->AnimationDriver()->SetBool(Tokkels::AnimationId::IsSitting, false);
    // Cleared before the event, so a listener that looks for figures without an activity can count
    // this one in.
    figure->SetCurrentActivity(nullptr);
    onTokkelDetached.Invoke(figure);
  }
  // Runs for any brick that leaves, and so also reopens a seat that SetInteractive had closed.
  if (sitPeg) sitPeg->SetEnabled(true);
}

// ---- Pop-up

void DizzyWindowsSpinnerPopup::OnCreate() {
  AbstractTappable::OnCreate();
  spriteRenderer = Get<SpriteRenderer>();
  originalPosition = Position();
}

void DizzyWindowsSpinnerPopup::OnStart() {
  SetTouchable(false);
  GetNode()->SetActive(false);
}

SpritePtr DizzyWindowsSpinnerPopup::SpriteFor(DizzyWindowsId value) const {
  const std::array<SpritePtr, 10> sprites{zorbinSprite,  tuvvaSprite,  ramsaSprite, bunnySprite,   xylophoneSprite,
                                          drawingSprite, koshelSprite, saladSprite, pavlovaSprite, cupcakesSprite};
  return sprites.at(IdIndex(value, "id") - 1);
}

void DizzyWindowsSpinnerPopup::Show(DizzyWindowsId value) {
  // Looked up first, so that a bad id throws while the pop-up is still untouched.
  const SpritePtr sprite = SpriteFor(value);
  id = value;
  spriteRenderer->sprite = sprite;
  SoundPlayer::Instance()->PlaySound(SFX::ath_dizzywindows_search_icon);
  // A fade still running from Hide would otherwise switch the node off in the middle of the rise.
  transitionRoutine.Stop();
  GetNode()->SetActive(true);
  // Measured from the stored resting place, not the current one, because Hide leaves the node
  // higher up.
  const Vec3 rest = originalPosition, below = rest + Down * Drop;
  const auto rise = [this, rest, below](float t) {
    spriteRenderer->color = Color::White.WithAlpha(t);
    GetNode()->SetPosition(LerpUnclamped(below, rest, Clamp01(Easing::Back::Out(t))));
    // Touchable only once fully risen, so a tap on the way up cannot hide it.
    if (t >= 1) SetTouchable(true);
  };
  transitionRoutine = StartRoutine(Utils::DoActionForDuration(RiseSeconds, {this, rise}));
}

void DizzyWindowsSpinnerPopup::Hide() {
  transitionRoutine.Stop();
  SetTouchable(false);
  if (!GetNode()->IsActiveSelf()) return;
  // Starts from wherever the node is now, so hiding in the middle of a rise does not make it jump.
  const Vec3 from = Position(), above = from + Up * Drop;
  const auto fade = [this, from, above](float t) {
    spriteRenderer->color = Color::White.WithAlpha(1 - t);
    GetNode()->SetPosition(Lerp(from, above, t));
    if (t >= 1) GetNode()->SetActive(false);
  };
  transitionRoutine = StartRoutine(Utils::DoActionForDuration(HideSeconds, {this, fade}));
}

void DizzyWindowsSpinnerPopup::HandleTap(PointerEvent) { Hide(); }

// ---- The figure on the spinner

void DizzyWindowsOnSpinnerActivity::HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) {
  BaseActivityController::HandleTokkelTap(figure, pointer);
  // The spinner is looked up among the figure's parents, so a figure that is not beneath one spins
  // nothing.
  if (const Ref<DizzyWindowsSpinner> spinner = figure->GetInParent<DizzyWindowsSpinner>()) spinner->Spin(+1);
}

}  // namespace KanvoVesko::AroundTheHouse
