#include "content/beach/BeachDay.h"

#include "Playpacks/BeachDay/BeachDayChildPlayIntro.h"
#include "Playpacks/BeachDay/BeachDayEntranceController.h"
#include "Playpacks/BeachDay/BeachDayUi.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayParasol.h"
#include "activity/carousel/SceneTransitionController.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachFigures.h"
#include "content/beach/BeachHuntUi.h"
#include "content/common/ActivityKit.h"
#include "content/common/PanRig.h"
#include "content/figures/WalkableFloor.h"
#include "content/scenery/Outdoors.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "figures/navigation/Navigation.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/MultiTouchInput.h"
#include "services/analytics/ReportingDataCollector.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;

// Where the camera begins its glide in: further back, up and to the left, over the way the children come.
constexpr Vec3 CameraIntroOffset{-5, 2.5f, -4};

void AddView(BeachScene& day) {
  day.rig = AddPanRig(day.stage, FreePlayView);
  day.camera = day.rig->GetNode()->GetInChildren<Camera>();
  day.stage->AddChild("Ears", FreePlayPivot)->Add<AudioListener>()->range = 12;
}

// The sand that the figures walk on.
void AddFloor(BeachScene& day) {
  const Vec2 middle = FreePlayFloor.Center();
  day.floor = AddWalkableFloor(day.stage, FreePlayFloor.Size(), day.rig, {middle.x, 0, middle.y})->GetNode();
}

constexpr float FigureSize = 0.6f;

// On free play's floor and a figure's size inside the edges of its view.
Vec3 OnShownSand(Vec3 point) {
  const Vec3 inView = NearestGroundInView(FreePlayView, point, FigureSize);
  const Vec2 min = FreePlayFloor.Min() + Vec2(FigureSize), max = FreePlayFloor.Max() - Vec2(FigureSize);
  return {Clamp(inView.x, min.x, max.x), 0, Clamp(inView.z, min.y, max.y)};
}

// Whether a finger could find some of the figure if it stood at `spot`, with the view panned as near to it as it goes,
// as the touch's own ray finds things. Only figures, which walk off and can be carried aside, may stand in between.
bool IsInClearView(Ref<BeachDayTokkel> figure, Vec3 spot, Ref<CameraInput::CameraController> rig) {
  const Ref<Camera> camera = rig->GetNode()->GetInChildren<Camera>();
  const auto body = figure->GetNode()->Get<CapsuleCollider>();
  if (!camera || !body) return true;
  const float trackX = Clamp(spot.x, FreePlayView.minX, FreePlayView.maxX);
  const Vec3 eye = camera->Position() + Vec3(trackX - rig->Position().x, 0, 0);
  const Bounds bounds = body->WorldBounds();
  const Vec3 middle = bounds.Center() + spot - figure->Position(), reach = bounds.Extents() / 2.f;
  for (const float up : {-1.f, 0.f, 1.f}) {
    for (const float side : {-1.f, 0.f, 1.f}) {
      const Vec3 point = middle + Vec3(side * reach.x, up * reach.y, 0);
      const auto hits =
          Physics::RaycastAll(Ray(eye, point - eye), Distance(eye, point), Physics::DefaultMask & camera->layers);
      if (std::ranges::all_of(hits, [](const RayHit& hit) { return hit.node && hit.node->GetInParent<Tokkel>(); }))
        return true;
    }
  }
  return false;
}

// The sand nearest to `from` that the view shows and where nothing hides the figure, looked for in rings that widen
// from it, each beginning on the camera's side; `from` itself when none is found.
Vec3 NearestSandInClearView(Ref<BeachDayTokkel> figure, Vec3 from, Ref<CameraInput::CameraController> rig) {
  constexpr float Step = 0.5f, Furthest = 8;
  constexpr int Directions = 16;
  if (IsInClearView(figure, from, rig)) return from;
  const int areas = figure->GetNavigation()->AreaMask();
  for (float radius = Step; radius <= Furthest; radius += Step) {
    for (int direction = 0; direction < Directions; ++direction) {
      const float angle = 2 * Pi * direction / Directions;
      const Vec3 spot = OnShownSand(from + Vec3(std::sin(angle), 0, -std::cos(angle)) * radius);
      const auto ground = NavMesh::NearestPoint(spot, Step, areas);
      if (ground && IsInClearView(figure, *ground, rig)) return *ground;
    }
  }
  return from;
}

// A drag that goes on past an end of the pan stretches the view beyond it, over the hunt's shore, until the finger
// lifts and it springs back; and an activity's own view shows sand that free play's does not, where a tap sends a
// figure walking, and sand that free play's view sees only through what stands in front: a figure carried over the
// sand castle's picture in its view walks on the sand behind it, where the castle hides her from free play's. A figure
// left in such a place is out of a finger's reach once free play's view is back, and nothing of free play calls it
// back. Once it is down, has stopped and the view is back, it is set down on the nearest sand that the view shows
// and where nothing but figures stands before it, on free play's floor.
Routine BackIntoViewRoutine(Ref<BeachDayTokkel> figure, Ref<CameraInput::CameraController> rig) {
  constexpr float Slack = 0.1f;
  const auto viewIsAway = [rig] {
    const Vec3 view = rig->Position();
    const Vec3 track = WithX(FreePlayView.viewpoint, Clamp(view.x, FreePlayView.minX, FreePlayView.maxX));
    return !rig->GetMultiTouchInput()->TouchEvents().empty() || Distance(view, track) > Slack;
  };
  const auto isBusy = [figure] {
    return figure->IsDragging() || figure->CurrentActivity() || figure->GetBrickConnectivity()->IsAttached();
  };
  // A parasol's gust floats it, and sets it down where it rose once the float is over.
  const auto isMoving = [figure] {
    return figure->IsInAir() || figure->IsAboveTheGround() ||
           figure->AnimationDriver()->GetBool(BeachDayFloatUpAction::IsFloatingId) ||
           Magnitude(figure->NavAgent()->Velocity()) > Slack;
  };
  co_await NextFrame();  // for the drag to end
  while (isMoving() || viewIsAway()) {
    if (isBusy()) co_return;  // a drag's next drop looks again
    co_await NextFrame();
  }
  if (isBusy()) co_return;
  const Vec3 at = figure->Position();
  const Vec3 seen = NearestGroundInView(FreePlayView, at, 0);
  const bool isOnShownSand = std::abs(seen.x - at.x) < Slack && std::abs(seen.z - at.z) < Slack;
  if (isOnShownSand && IsInClearView(figure, at, rig)) co_return;
  figure->GetNavigation()->PlaceAgent(NearestSandInClearView(figure, OnShownSand(at), rig), true);
}

// Each at home. The children start on screen, so that a touch that cuts their first run short leaves them in view.
void AddFamily(BeachScene& day) {
  const auto at = [&](const char* name) { return day.freePlay->Find(name)->Position(); };
  day.provider = AddBeachFamily(day.stage, {at("Home1"), at("Home2"), at("Home3"), at("Home4")});
  for (const Ref<Tokkel>& figure : day.provider->AllTokkels()) {
    const Ref<BeachDayTokkel> beachFigure = figure.As<BeachDayTokkel>();
    if (!beachFigure) continue;
    figure->GetTouchInput()->onDragEnd.Add(beachFigure, [beachFigure, rig = day.rig](PointerEvent) {
      if (beachFigure && rig) beachFigure->StartRoutine(BackIntoViewRoutine(beachFigure, rig));
    });
  }
}

// Once all the sand is laid, the hunt's strip too: a figure let go by the studs of a brick that lies upside down on it
// is not seated under the brick, inside the sand, whose body takes the figure in and is pushed down through it with
// her.
void KeepTheFamilyOutOfTheSand(BeachScene& day) {
  const auto ground = day.floor->GetAllInChildren<Collider>(IncludeInactive::Yes);
  for (const Ref<Tokkel>& figure : day.provider->AllTokkels())
    figure->GetBrickConnectivity()->environmentColliders = {ground.begin(), ground.end()};
}

void AddScreen(BeachScene& day) {
  const auto canvas = Ui::Canvas(day.stage, "Hud", 10);
  day.markers = Ui::Box(canvas, "Markers").GetNode();
  day.hud = Ui::SafeArea(canvas).GetNode();
  const auto button = [&](std::string name, const std::string& icon, Color color) {
    return AddBeachButton(day.hud, std::move(name), icon, color).Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin});
  };
  const Ref<UiButton> home = button("Home", "home", Palette::Orange);
  home->onClick.Wire(home->GetNode()->Add<HomeButtonHandler>(), &HomeButtonHandler::NavigateHome);
  const Ref<UiButton> back = button("Back", "back", Palette::Blue).Hidden();

  day.ui = day.stage->AddChild("BeachUI")->Add<BeachDayUIController>();
  day.ui->homeButton = home;
  day.ui->backButton = back;
}

void AddHub(BeachScene& day) {
  const auto hub = day.stage->AddChild("FreePlayHub");
  const auto entrance = hub->Add<BeachDayEntranceController>();
  entrance->analytics = AddBeachReport(hub, "BeachDay/the_beach_header");
  entrance->cameraIntroStartPoint = hub->AddChild("CameraIntroStart", FreePlayViewpoint + CameraIntroOffset);

  const auto intro = hub->AddChild("ChildPlayIntro")->Add<BeachDayChildPlayIntro>();
  intro->waypoints = {day.freePlay->Find("Waypoint1"), day.freePlay->Find("Waypoint2")};
}

}  // namespace

void BringFamilyBackIntoView(Ref<Tokkels::TokkelProvider> provider, Ref<CameraInput::CameraController> rig) {
  for (const Ref<Tokkel>& figure : provider->AllTokkels())
    if (const Ref<BeachDayTokkel> beachFigure = figure.As<BeachDayTokkel>())
      beachFigure->StartRoutine(BackIntoViewRoutine(beachFigure, rig));
}

Vec3 NearestPropInView(Vec3 point) {
  constexpr float PropSize = 0.6f;
  return NearestGroundInView(FreePlayView, point, PropSize);
}

Ui::Widget<UiButton> AddBeachButton(Ui::Parent parent, std::string name, const std::string& icon, Color color) {
  const auto button = Ui::IconButton(parent, std::move(name), icon, color, Ui::ChildButtonSize, "");
  button.GetNode()->Add<BeachDayAudioTriggerButton>();
  return button;
}

Ref<UiButton> AddStartButton(BeachScene& day, std::string name, const std::string& icon, Color color, Ref<Node> place) {
  const auto button = AddBeachButton(day.markers, std::move(name), icon, color).At(Anchor::Middle);
  FloatOver(button.GetNode(), place);
  day.ui->areaButtons.push_back(button.GetNode());
  return button;
}

Ref<ReportingDataCollector> AddBeachReport(Ref<Node> parent, std::string activityTerm) {
  return AddActivityReport(parent, std::move(activityTerm), "BeachDay/activity_title");
}

void BuildBeachDay(Ref<Node> stage) {
  Outdoors::AddLighting(stage);
  BeachScene day{stage, AddBeach(stage)};
  day.freePlay = day.beach->Find("FreePlay");
  AddView(day);
  AddFloor(day);
  AddFamily(day);
  AddScreen(day);
  AddHub(day);
  AddBeachCar(day);
  AddCoolBoxAndChairs(day);
  AddHotSand(day);
  AddHandHeldProps(day);
  AddSurfing(day);
  AddSandCastle(day);
  AddTreasureHunt(day);
  AddTreasureHuntSceneryTaps(day);
  KeepTheFamilyOutOfTheSand(day);
}

}  // namespace Content::Beach
