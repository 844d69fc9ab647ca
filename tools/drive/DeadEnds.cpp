#include "tools/drive/DeadEnds.h"

#include "Playpacks/00_TeaParty/table/TeaPartyChest.h"
#include "activity/carousel/SceneTransitionController.h"
#include "devtools/screenshots/ScreenshotUtility.h"
#include "devtools/window/DebugService.h"
#include "engine/assets/Assets.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/UiButton.h"
#include "figures/Tokkel.h"
#include "figures/seats/Chair.h"
#include "foundation/utils/Utils.h"
#include "input/camera/CameraController.h"
#include "input/touch/MultiTouchInput.h"
#include "shell/ShellScenes.h"
#include "shell/catalogue/IAPProductData.h"
#include "shell/coverflow/CoverFlowCell.h"
#include "tools/drive/Driver.h"

namespace Drive {
namespace {

using namespace KanvoVesko;
using Tokkels::Tokkel;

constexpr float CalmSeconds = 60;
// Between tries: whatever is in the way may be a celebration, a scene change or a passer-by.
constexpr float PauseSeconds = 2;
constexpr int MostTries = 20;
constexpr float Buried = -0.25f, MidAir = 0.4f;

constexpr std::pair<std::string_view, WayOut> WayOutWords[] = {
    {"Close", WayOut::Overlay}, {"Ok", WayOut::Overlay},        {"Negative", WayOut::Overlay},
    {"Hide", WayOut::Overlay},  {"Positive", WayOut::Question}, {"Back", WayOut::Activity},
    {"Exit", WayOut::Activity}, {"Home", WayOut::Scene}};

bool HasWord(const std::string& name, std::string_view word) {
  const std::size_t at = name.find(word);
  return at != name.npos && !std::islower(static_cast<unsigned char>(name[at + word.size()]));
}

// Takes the innermost one, if a finger can reach any that goes no further than `furthest`.
bool TakeWayOut(Driver& app, WayOut furthest) {
  auto ways = Touchables();
  const auto kind = [](const Touchable& touchable) { return WayOutOf(touchable.node); };
  std::erase_if(ways, [&](const Touchable& way) { return kind(way) == WayOut::None || kind(way) > furthest; });
  if (ways.empty()) return false;
  app.Tap(std::ranges::min(ways, {}, kind).at);
  return true;
}

std::string Surroundings(const Driver& app) {
  std::vector<std::string> names;
  for (const Touchable& touchable : Touchables()) names.push_back(touchable.node->Name());
  return fmt::format("in {} a finger reaches: {}", fmt::join(app.LoadedScenes(), " and "), fmt::join(names, ", "));
}

// Not one of a template's many, such as a tray's bricks or a restaurant's guests.
bool IsOneOfAKind(Ref<Node> node) { return !node->Source(); }

// Seated out of reach, as a family rides in its car between stops: the game lets it out again where the ride stops.
bool IsRiding(Ref<Tokkel> figure) {
  const Ref<Peg> seat = figure->GetBrickConnectivity()->holes.at(0)->attachedPeg;
  const auto chair = seat ? seat->Brick()->Get<Chair>() : nullptr;
  return !figure->IsTouchable() && chair && chair->SitPeg() == seat;
}

// Whether the view shows the point as it stands.
bool CanBeSeen(Vec3 point) {
  const Ref<Camera> camera = Camera::Main();
  const Vec3 pixel = camera->WorldToScreen(point);
  return pixel.z > 0 && Rect::FromCorners({}, Screen::Size()).Contains(XY(pixel));
}

// One that is stuck to another, or that a figure holds, comes along when that is fetched.
bool CanBeFetched(Ref<BaseDraggableBrick> toy) {
  Ref<Node> clump = toy->GetNode();
  while (const auto holder = clump->Parent() ? clump->Parent()->GetInParent<BaseDraggableBrick>() : nullptr)
    clump = holder->GetNode();
  return std::ranges::any_of(clump->GetAllInChildren<BaseDraggableBrick>(), [](Ref<BaseDraggableBrick> part) {
    return CanBeSeen(part->Position()) || ReachablePoint(part->GetNode());
  });
}

// Whether it belongs to the scene at that address, or to any when it is empty.
bool IsIn(Ref<Node> node, const std::string& scene) { return scene.empty() || node->GetScene()->Address() == scene; }

// What a dispenser hands out may be out of sight, since there is always more, but not under the ground.
void CheckNoToyIsLost(Driver& app, const std::string& scene) {
  for (Ref<BaseDraggableBrick> toy : Scenes::FindAll<BaseDraggableBrick>()) {
    if (!toy || !IsIn(toy->GetNode(), scene) || !toy->IsDraggable() ||
        toy->GetTouchInput()->InputCamera() != Camera::Main())
      continue;
    // Where the view pans, only as far as it goes: a toy beyond its end is as lost as one beside a still view. One
    // that flies about may have gone on by the time the view gets there, so the view follows it a few times.
    const auto isAstray = [&] { return toy && IsOneOfAKind(toy->GetNode()) && !CanBeFetched(toy); };
    for (int chase = 0; chase < 3 && isAstray() && CameraInput::CameraController::Instance(); ++chase)
      app.PanTo(toy->Position().x);
    if (isAstray() || (toy && toy->Position().y < Buried))
      throw Failure(fmt::format("{} is lost at {}", toy->GetNode()->Path(), toy->Position()));
  }
}

// Such a thing refuses the next finger, for good.
void CheckNothingAwaitsALiftedFinger() {
  for (Ref<Node> node : Receivers()) {
    const auto single = node->Get<TouchInput>();
    const auto several = node->Get<MultiTouchInput>();
    if ((single && single->TouchData()) || (several && !several->TouchEvents().empty()))
      throw Failure(node->Path() + " still follows a finger");
  }
}

// A developer's scene lends the monkey the debug window, which a child never sees. It may be left dragged half off the
// screen over the app, and its screenshot tool stops or slows time and hides the scene or the screens, in every scene,
// until it is told otherwise there. So it is put back first, as a developer would.
void PutBackTheDeveloperTools() {
  using Tool = Wenmoor::ScreenshotUtility::ScreenshotUtility;
  if (const auto service = DebugWindow::DebugServiceContainer::Instance(); service && service->DebugOverlay())
    service->DebugOverlay()->Hide();
  const Ref<Tool> tool = Scenes::FindFirst<Tool>();
  if (!tool) return;
  tool->EnableDefaultPlayback();
  if (!tool->IsGameShown()) tool->ToggleGameVisibility();
  if (!tool->IsAppUiShown()) tool->ToggleAppUiVisibility();
}

bool TryPickUp(Driver& app, Ref<Tokkel> figure) {
  constexpr float Lift = 0.1f, LiftSeconds = 0.2f;
  // What hides it from straight ahead does not from the side.
  for (const float aside : {0.f, -3.f, 3.f}) {
    if (ReachablePoint(figure->GetNode()) || !CameraInput::CameraController::Instance()) break;
    app.PanTo(figure->Position().x + aside);
  }
  const auto point = ReachablePoint(figure->GetNode());
  if (!point) return false;
  Finger& finger = app.GetFinger();
  finger.Down(*point);
  finger.MoveBy({0, Lift * Screen::Size().y}, LiftSeconds);
  const bool isHeld = figure->IsDragging();
  finger.MoveTo(*point, LiftSeconds);
  finger.Hold(LiftSeconds);
  finger.Up();
  return isHeld;
}

// Low in the view, at one side and then the other; then, as what is let go there may go back to where it was (a
// figure in the floor of lava, put back on its piece), the middle of the view and high on one side.
Vec2 AsideSpot(int attempt) {
  constexpr Vec2 Spots[] = {{0.7f, 0.2f}, {0.3f, 0.2f}, {0.5f, 0.5f}, {0.2f, 0.7f}};
  return Spots[attempt % CountOf(Spots)];
}

// Another toy or figure may stand or lie in front of it, and need not cover its middle: behind the course's trophy,
// Zorbin had the trophy in front of his middle and Ramsa, who is taller, in front of the rest of him. A button in front
// of it is pressed, as a child would: the course's start button, over the start, seats the figure behind it up there.
// One that leaves would take the figure away unchecked, so it is left alone.
void ClearTheView(Driver& app, Ref<Tokkel> figure, int attempt) {
  if (!figure->GetNode()->IsActive()) return;
  for (Vec2 point : PointsOn(figure->GetNode())) {
    const Ref<Node> cover = EventSystem::ReceiverAbove(EventSystem::HitTest(point).node);
    if (!cover || cover == figure->GetNode()) continue;
    if (cover->Get<UiButton>() && WayOutOf(cover) == WayOut::None) return app.Tap(point);
    if (!cover->Get<BaseDraggableBrick>()) continue;
    return app.Drag(point, AsideSpot(attempt) * Screen::Size());
  }
}

// A figure put away in the toy chest, or on a toy that is, can be seen only with the lid open, which a touch opens, and
// only on one of the newest two toys put away, which a child takes out first.
void LookInTheChestItIsIn(Driver& app, Ref<Tokkel> figure, int attempt) {
  const auto chest = figure->GetNode()->GetInParent<TeaParty::TeaPartyChest>(IncludeInactive::Yes);
  if (!chest || figure->GetNode()->IsActive()) return;
  if (CameraInput::CameraController::Instance()) app.PanTo(chest->Position().x);
  if (!chest->IsOpen()) {
    app.Tap(chest->GetNode());
  } else {
    const auto onTop =
        std::ranges::find_if(chest->PropsInChest() | std::views::reverse, [&](Ref<BrickConnectivity> prop) {
          return prop && prop->GetNode()->IsActive() && !figure->GetNode()->IsWithin(prop->GetNode());
        });
    if (onTop == chest->PropsInChest().rend()) return;
    app.Drag((*onTop)->GetNode(), Vec2{attempt % 2 ? 0.3f : 0.7f, 0.2f} * Screen::Size());
  }
  app.Step(PauseSeconds);
}

void CheckIsNotStranded(Driver& app, Ref<Tokkel> figure) {
  const Vec3 before = figure->Position();
  if (before.y < MidAir || figure->GetBrickConnectivity()->HasHoleConnections()) return;
  app.Step(PauseSeconds);
  if (figure && Approximately(figure->Position(), before))
    throw Failure(fmt::format("{} hangs in the air at {}", figure->GetNode()->Path(), before));
}

// One riding is left to its ride, whether it set off before its turn or during it: a figure looked at before it and put
// down again may take a seat that sends others off, as spin-and-find's spinner sends everyone else into the house to
// sit behind its windows.
void CheckFigure(Driver& app, Ref<Tokkel> figure) {
  CheckIsNotStranded(app, figure);
  for (int attempt = 0; attempt < MostTries; ++attempt) {
    if (figure) LookInTheChestItIsIn(app, figure, attempt);
    if (!figure || IsRiding(figure) || TryPickUp(app, figure)) return;
    if (!TakeWayOut(app, WayOut::Activity)) ClearTheView(app, figure, attempt);
    app.Step(PauseSeconds);
  }
  throw Failure(fmt::format("{} at {} cannot be picked up; {}", figure->GetNode()->Path(), figure->Position(),
                            Surroundings(app)));
}

void LeaveTheActivity(Driver& app) {
  for (int level = 0; level < MostTries && TakeWayOut(app, WayOut::Activity); ++level) app.Step(PauseSeconds);
}

// A button pressed to bring a figure into view may have started an activity, whose view need not show the toys: the
// sand castle's start button, floating over the castle, hid Zorbin on top of it, and its view leaves the lotion behind
// the camera. It is left again, as a child would, before the toys are looked for.
void CheckWhatIsIn(Driver& app, const std::string& scene) {
  LeaveTheActivity(app);
  for (Ref<Tokkel> figure : Snapshot(Tokkel::AllTokkels())) {
    if (figure && IsIn(figure->GetNode(), scene) && IsOneOfAKind(figure->GetNode()) && app.WasEverOffered(figure.Id()))
      CheckFigure(app, figure);
  }
  LeaveTheActivity(app);
  CheckNoToyIsLost(app, scene);
}

// By its arrows, the shorter way round, as a child would.
void SlideTo(Driver& app, int activity) {
  const auto carousel = [] { return SceneTransitionController::Instance(); };
  const auto isBusy = [&] {
    return carousel() && (carousel()->IsTransitionInProgress() || carousel()->IsLoadingScenes());
  };
  for (int slide = 0; carousel() && carousel()->CurrentTransitionIndex() != activity; ++slide) {
    if (slide == MostTries) throw Failure(fmt::format("the carousel cannot be slid to activity {}", activity));
    app.WaitUntil([&] { return !isBusy(); }, Driver::Patience, "the carousel to settle");
    const int count = carousel()->SceneCount(),
              right = Utils::Mod(activity - carousel()->CurrentTransitionIndex(), count);
    app.Tap(right <= count - right ? "RightArrow" : "LeftArrow");
    app.StepOnce();
  }
  app.WaitUntil([&] { return !isBusy(); }, Driver::Patience, "the carousel to settle");
}

// The one on show first, then the lowest loaded one, of those not yet checked.
std::optional<int> NextToCheck(const std::vector<int>& checked) {
  const auto carousel = SceneTransitionController::Instance();
  if (!carousel) return std::nullopt;
  if (!Contains(checked, carousel->CurrentTransitionIndex())) return carousel->CurrentTransitionIndex();
  for (int i = 0; i < carousel->SceneCount(); ++i) {
    if (carousel->Transitions().at(i) && !Contains(checked, i)) return i;
  }
  return std::nullopt;
}

// Only the activity on show can be reached, so each loaded one is brought on show in turn and checked there. A slide
// may load another, which is checked too; one that it unloads takes its figures and toys with it.
void CheckEachActivity(Driver& app) {
  std::vector<int> checked;
  while (const auto next = NextToCheck(checked)) {
    // One that comes on show now plays its opening first, as the first did before the check began.
    if (!checked.empty()) {
      SlideTo(app, *next);
      app.Step(CalmSeconds);
    }
    checked.push_back(*next);
    const auto carousel = SceneTransitionController::Instance();
    if (const auto data = carousel ? carousel->Transitions().at(*next) : nullptr) CheckWhatIsIn(app, data->sceneName);
  }
}

bool IsAtHome(const Driver& app) {
  const auto isCover = [](const Touchable& touchable) { return bool(touchable.node->Get<AbstractCoverFlowCell>()); };
  return app.LoadedScenes() == std::vector<std::string>{ShellScenes::Home} &&
         std::ranges::any_of(Touchables(), isCover) &&
         std::ranges::all_of(Touchables(), [](const Touchable& each) { return WayOutOf(each.node) == WayOut::None; });
}

bool IsSampleScene(const std::string& address) {
  using namespace ShellScenes;
  const auto opensIt = [&](const auto& product) { return product->sceneName == address; };
  return !Contains(std::array{Splash, Disclaimer, Home, Parents}, address) && !Scenes::Find(address)->IsTransient() &&
         std::ranges::none_of(Assets::LoadFolder<IAPProductData>({}), opensIt);
}

void GoHome(Driver& app) {
  for (int attempt = 0; !IsAtHome(app); ++attempt) {
    if (attempt == MostTries) throw Failure("the home screen cannot be reached; " + Surroundings(app));
    if (std::ranges::all_of(app.LoadedScenes(), IsSampleScene)) {
      app.Back();
    } else {
      TakeWayOut(app, WayOut::Scene);
    }
    app.Step(PauseSeconds);
  }
}

}  // namespace

WayOut WayOutOf(Ref<Node> node) {
  if (!node->Get<UiButton>()) return WayOut::None;
  for (const auto& [word, kind] : WayOutWords) {
    if (HasWord(node->Name(), word)) return kind;
  }
  return WayOut::None;
}

void CheckForDeadEnds(Driver& app) {
  PutBackTheDeveloperTools();
  app.Step(CalmSeconds);
  CheckNothingAwaitsALiftedFinger();
  if (SceneTransitionController::Instance()) {
    CheckEachActivity(app);
  } else {
    CheckWhatIsIn(app, {});
  }
  GoHome(app);
}

}  // namespace Drive
