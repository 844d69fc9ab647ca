#pragma once

#include "Playpacks/BeachDay/BeachDayUi.h"
#include "content/Content.h"
#include "content/beach/Beach.h"
#include "content/common/PanRig.h"
#include "content/ui/UiKit.h"
#include "input/camera/CameraController.h"

namespace KanvoVesko {
class ReportingDataCollector;
namespace Tokkels {
class TokkelProvider;
}
}  // namespace KanvoVesko

// The beach-day playpack's scene, "SCN_BeachDay": the beach, the family and free play, to which the props and the
// three activities each add their own parts, in their own files.
namespace Content::Beach {

inline constexpr const char* BeachDayScene = "SCN_BeachDay";

// The rig looks from the viewpoint down at the pivot, and pans a little either way.
inline constexpr PanRigLayout FreePlayView{
    .viewpoint = FreePlayViewpoint, .pitch = 18.2f, .fieldOfView = 40, .minX = -2.5f, .maxX = 2.5f};

// Where a free play's prop at `point` comes to rest in its view instead: on the nearest sand that the view shows, a
// prop's size inside its edges.
Vec3 NearestPropInView(Vec3 point);

// What the props and the activities build on. `BuildBeachDay` makes it before any of them is added.
struct BeachScene {
  Ref<Node> stage;
  Ref<Node> beach, freePlay;  // "Beach" and "Beach/FreePlay" (content/beach/Beach.h names their anchors)
  Ref<CameraInput::CameraController> rig;
  Ref<Camera> camera;  // the main camera, below the rig
  Ref<Node> floor;     // the sand that the figures walk on
  Ref<Tokkels::TokkelProvider> provider;
  Ref<Node> markers;  // covers the screen: start buttons and markers over the world go here
  Ref<Node> hud;      // the safe area, with the home and back buttons in its top left corner
  Ref<KanvoVesko::BeachDay::BeachDayUIController> ui;
};

// A round button with the beach's clicks.
Ui::Widget<UiButton> AddBeachButton(Ui::Parent parent, std::string name, const std::string& icon, Color color);
// Floats over `place`; one of the area buttons, which hide while an activity runs.
Ref<UiButton> AddStartButton(BeachScene& day, std::string name, const std::string& icon, Color color, Ref<Node> place);
// `activityTerm` needs an English text.
Ref<ReportingDataCollector> AddBeachReport(Ref<Node> parent, std::string activityTerm);

// For an activity whose view has come back to free play's track: each figure of free play, in no activity and in no
// hand, that stands where that view does not show, or shows only through what stands in front of it, is set down on
// the nearest sand that it shows with nothing but figures in front.
void BringFamilyBackIntoView(Ref<Tokkels::TokkelProvider> provider, Ref<CameraInput::CameraController> rig);

// The parts of free play and the activities, each in a file of its name.
void AddBeachCar(BeachScene& day);
void AddCoolBoxAndChairs(BeachScene& day);
void AddHotSand(BeachScene& day);
void AddHandHeldProps(BeachScene& day);
void AddSurfing(BeachScene& day);
void AddSandCastle(BeachScene& day);
void AddTreasureHunt(BeachScene& day);

void BuildBeachDay(Ref<Node> stage);

}  // namespace Content::Beach
