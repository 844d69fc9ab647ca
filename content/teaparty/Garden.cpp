/*
 * Builds the tea party scene under one stage node and registers it. A Garden struct is filled step
 * by step: view, floor, figures, screen and finale come first, as the area builders wire
 * themselves to these, and the scenery comes last. While the scene runs, the home button carries
 * the state that the parts share: showing or hiding it fires FreePlay, which sends the camera back
 * to its track and switches the start buttons.
 */
#include "content/teaparty/Garden.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyFigures.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyView.h"
#include "content/SceneLayers.h"
#include "content/common/PanRig.h"
#include "content/effects/Particles.h"
#include "content/figures/FigureRig.h"
#include "content/teaparty/GardenKit.h"
#include "content/teaparty/GardenScenery.h"
#include "content/teaparty/TeaPartyBearAnimations.h"
#include "content/teaparty/course/Course.h"
#include "content/teaparty/restaurant/Restaurant.h"
#include "content/teaparty/table/TeaTable.h"
#include "content/teaparty/tree/BigTree.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "figures/navigation/FallsWhenStranded.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/MultiTouchInput.h"

namespace Content::TeaGarden {
namespace {

constexpr int BuildIndex = 5;
// The camera pans from x = -33 to 27, 6 units inside the outer edges of the first and last plots.
// The limits follow the plots if those are moved.
constexpr PanRigLayout View{.viewpoint = {0, 5, -10},
                            .pitch = 18,
                            .fieldOfView = 42,
                            .minX = Plots::Tree.x + 6,
                            .maxX = Plots::Course.x + Plots::Course.width - 6};

void AddView(Garden& garden) {
  garden.rig = AddPanRig(garden.stage, View);
  garden.camera = garden.rig->GetInChildren<Camera>();
  // View is a compile-time constant, so the function needs no capture and can outlive the Garden
  // that carries it.
  garden.nearestGroundInView = [](Vec3 point, float margin) { return NearestGroundInView(View, point, margin); };
  // The camera that dims the screen is a separate one. Without this line the main camera would
  // draw what lies on the vignette layer as ordinary objects.
  garden.camera->layers &= ~Layers::Bit(SceneLayers::Vignette);

  // The listener has its own node, apart from the camera, together with the component that
  // projects onto a plane 1.5 above the ground.
  const auto ears = garden.stage->AddChild("Ears");
  ears->Add<TeaPartyBoomMicrophoneProjecion>()->projectionPlanePoint = Up * 1.5f;
  ears->Add<AudioListener>()->range = 10;
}

void AddFloor(Garden& garden) {
  // Deeper than a figure can tread a brick into it: a brick pushed past the middle of a thin floor is pushed on down,
  // against the ground below, and stays buried there.
  constexpr float Thickness = 2.5f;
  garden.floor = garden.stage->AddChild("Floor");
  garden.floor->SetLayer(SceneLayers::Floor);
  // One slab spans all four plots and the gaps of 1 unit between them, from x = -39 to 33 and z =
  // -4 to 8. The course reaches back to z = 13, so it gets a second slab that overlaps the first.
  const Rect lawn = Rect::FromCorners(Plots::Tree.Min(), {Plots::Course.Max().x, Plots::TeaTable.Max().y});
  for (const Rect& area : {lawn, Plots::Course}) {
    const auto slab = garden.floor->Add<BoxCollider>();
    // Half the thickness down puts the top of the slab at y = 0, whatever the thickness. A Rect's
    // y is the world's z.
    slab->center = {area.Center().x, -Thickness / 2, area.Center().y};
    slab->size = {area.width, Thickness, area.height};
  }
  garden.floor->Add<NavigationSurface>();
  garden.floor->Add<MultiTouchInput>();
  // Takes the rig that AddView made, so the view has to be built before the floor.
  garden.floor->Add<TeaPartyFloorNavigation>()->cameraController = garden.rig;
}

// Each takes the nearest line that it has for the ones that it lacks.
void GiveVoices(const Garden& garden) {
  using namespace TeaParty_AudioID;
  const auto zorbin = garden.zorbin->GetNode()->Add<TeaPartyVOPlayer>();
  zorbin->laughClipsID = VO::emb_zorbin_laugh;
  zorbin->cheerClipsID = VO::emb_zorbin_celebration;
  zorbin->jumpClipsID = VO::emb_zorbin_jump;
  zorbin->landClipsID = VO::emb_zorbin_land;
  zorbin->effortClips_ShortID = zorbin->effortClips_MediumID = VO::emb_zorbin_effort;
  zorbin->pantingClipsID = VO::emb_zorbin_panting;
  zorbin->annoyedClipsID = zorbin->frustrtatedClipsID = VO::emb_zorbin_frustrated_disappointed;
  zorbin->dumDiDumClipsID = VO::emb_zorbin_humming;
  zorbin->surprisedClipsID = zorbin->amazedClipsID = VO::emb_zorbin_shock_surprise;
  zorbin->eatingClipsID = SFX::tp_zorbin_eating_cupcake;
  zorbin->burpingClipsID = SFX::tp_zorbin_burp;
  zorbin->drinkingClipsID = SFX::tp_zorbin_sipping_water;
  zorbin->drinkSatisfiedClipsID = VO::emb_zorbin_refreshing_ahh;

  const auto ramsa = garden.ramsa->GetNode()->Add<TeaPartyVOPlayer>();
  ramsa->laughClipsID = VO::emb_ramsa_laugh;
  ramsa->cheerClipsID = VO::emb_ramsa_celebration;
  ramsa->jumpClipsID = VO::emb_ramsa_jump;
  ramsa->landClipsID = VO::emb_ramsa_land;
  ramsa->effortClips_ShortID = ramsa->effortClips_MediumID = VO::emb_ramsa_effort;
  ramsa->pantingClipsID = VO::emb_ramsa_panting;
  ramsa->annoyedClipsID = VO::emb_ramsa_annoyed;
  ramsa->frustrtatedClipsID = VO::emb_ramsa_frustrated_disappointed;
  ramsa->dumDiDumClipsID = VO::emb_ramsa_humming;
  ramsa->surprisedClipsID = VO::emb_ramsa_shock_surprise;
  ramsa->amazedClipsID = VO::emb_ramsa_amazed;
  ramsa->eatingClipsID = SFX::tp_ramsa_eating_cupcake;
  // The tasty sound fills the burp's slot here, so whatever plays a burp plays this for Ramsa.
  ramsa->burpingClipsID = VO::emb_ramsa_yummy_mmm;
  ramsa->drinkingClipsID = SFX::tp_ramsa_sipping_water;
  ramsa->drinkSatisfiedClipsID = VO::emb_ramsa_refreshing_ahh;
}

// Needs a figure that already has its TouchInput. The voice is looked up at the time of the tap,
// not when this is wired.
void AddHabits(Ref<Tokkel> figure) {
  figure->GetNode()->Add<FallsWhenStranded>();
  // Away from the tea table no activity answers a tap for it.
  figure->Get<TouchInput>()->onTap.Wire(figure, [figure] {
    if (figure->CurrentActivity()) return;
    figure->Cheer(false);
    VoiceOf(figure)->PlayLaugh(false);
  });
}

// Both start on the tea table's plot, which the camera's range includes. The voices are given
// after both figures exist, since GiveVoices reads both from the garden.
void AddFamily(Garden& garden) {
  garden.zorbin = AddFigure<TeaPartyTokkel>(garden.stage, Bear::Zorbin, {-2.5f, 0, -0.5f});
  garden.ramsa = AddFigure<TeaPartyTokkel>(garden.stage, Bear::Ramsa, {2.5f, 0, 1});
  AddTeaPartyAnimations(garden.zorbin->AnimationDriver(), Bear::Zorbin);
  AddTeaPartyAnimations(garden.ramsa->AnimationDriver(), Bear::Ramsa);
  GiveVoices(garden);
  AddHabits(garden.zorbin);
  AddHabits(garden.ramsa);
}

// Has to run before the finale and the areas: they take the home button, FreePlay and the two
// screen layers from the garden. The markers are made before the hud, which lies in front of them.
void AddScreen(Garden& garden) {
  const auto canvas = Ui::Canvas(garden.stage, "Hud", 10);
  garden.markers = Ui::Box(canvas, "Markers");
  garden.hud = Ui::SafeArea(canvas);
  garden.homeButton =
      AddGardenButton(garden.hud, "Home", "home", Palette::Orange).Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin});
  garden.freePlay = garden.homeButton->GetNode()->Add<FreePlay>();
  // Hiding the button needs no answer here, as the activity then has the camera. The refs are
  // copied into the handler because the Garden is gone by the time it runs.
  garden.freePlay->onChanged.Wire(garden.rig, [rig = garden.rig, freePlay = garden.freePlay](bool isFree) {
    if (isFree) freePlay->StartRoutine(ReturnToTrackRoutine(rig, View));
  });
}

// A longer lens brings the dancers near.
void CloseInDuringTheDance(Ref<DanceCelebrationActivityController> finale, Ref<Camera> camera) {
  constexpr float CloseFieldOfView = 29, Seconds = 0.9f;
  finale->onSpotlightChanged.Wire(camera, [camera](bool on) {
    // Inactive cameras are included, so that one which is switched on during the dance has the
    // same lens as the main one. Going from 42 to 29 degrees makes things about 1.5 times as
    // large, as tan 21 / tan 14.5 is 1.48.
    for (Ref<Camera> eye : camera->GetAllInChildren<Camera>(IncludeInactive::Yes)) {
      const auto set = [eye](float degrees) { eye->fieldOfView = degrees; };
      Tweens::To(
          eye, [eye] { return eye->fieldOfView; }, set, on ? CloseFieldOfView : View.fieldOfView, Seconds, "lens");
    }
  });
}

// The controller stands at x = -17.5, the middle of the restaurant's plot. Its list of start
// buttons is still empty here: AddStartButton adds to it as the areas are built.
void AddFinale(Garden& garden) {
  // The restaurant's dance takes place where the controller stands.
  const auto node = garden.stage->AddChild("Finale", {Plots::Restaurant.Center().x, 0, -2});
  const auto finale = garden.finale = node->Add<DanceCelebrationActivityController>();
  const FocusVignette vignette = AddFocusVignette(garden, "FinaleVignette");
  finale->cameraController = garden.rig;
  finale->inputInterceptor = AddInterceptor(garden, "FinaleInterceptor");
  finale->focusVignetteCam = vignette.camera;
  finale->focusVignetteUI = vignette.overlay;
  finale->focusVignetteSprite = MakeVignetteSprite(node->AddChild("Spotlight"), 15);
  finale->focusVignetteSprite->GetNode()->SetActive(false);
  finale->fullScreenConfettiAnimator = AddScreenConfetti(garden.camera, "FinaleConfetti");
  // Given as a node, so that hiding it also disables the FreePlay on it, which tells the start
  // buttons and the camera.
  finale->homeButton = garden.homeButton->GetNode();
  CloseInDuringTheDance(finale, garden.camera);
}

// The Garden lives only as long as this call, while the nodes stay under the stage. A handler that
// is wired by a builder must therefore copy the refs it needs and never hold the Garden itself.
// Scenery goes last because it reads the bare ground that the areas have added.
void Build(Ref<Node> stage) {
  Garden garden{stage};
  AddView(garden);
  AddFloor(garden);
  AddFamily(garden);
  AddScreen(garden);
  AddFinale(garden);
  AddRestaurant(garden);
  AddTeaTable(garden);
  AddBigTree(garden);
  AddCourse(garden);
  AddScenery(garden);
}

}  // namespace

// Build is handed over here and not called.
void Register() {
  RegisterVignetteShader();
  Scenes::Register({SceneAddress, Build, BuildIndex});
}

}  // namespace Content::TeaGarden
