#include "Playpacks/BeachDay/FreePlay/BeachDayChairs.h"
#include "Playpacks/BeachDay/FreePlay/BeachDayCooler.h"
#include "activity/props/TappableWindowOrDoor.h"
#include "content/SceneLayers.h"
#include "content/beach/BeachDay.h"
#include "content/beach/BeachModels.h"
#include "content/effects/Reactions.h"
#include "content/figures/Chairs.h"
#include "content/toybox/Holdables.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/extensions/MiscExtensions.h"
#include "input/touch/TouchInput.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;

// Around the whole chair, from the seat's point of view: it faces the camera, with its back behind.
constexpr Vec3 ChairBox{0.95f, 0.95f, 0.95f}, ChairBoxCentre{0, 0.12f, -0.1f};

constexpr Vec3 LidOpen{105, 0, 0};
constexpr Vec3 BoxSize{1.05f, 0.66f, 0.75f};
// The treats' own ground is the box's left wall, so that their spread across it lies inside.
constexpr Vec3 TreatsOrigin{-0.46f, 0, 0};
// Standing up out of the box, the banana on end: their tips still show over the shut lid.
constexpr float BananaDepth = 0.5f, LollyDepth = 0.46f;
constexpr float BananaTilt = -62;

template <class Treat>
Template<BeachDayHandAccessory> TreatTemplate(std::string name, ItemShape shape, ParticleColors crumbs, int bites) {
  return {std::move(name), [=](Ref<Node> root) {
            const Ref<Treat> treat = MakeHeldItem<Treat>(root, shape);
            treat->itemRenderer = root->GetInChildren<MeshRenderer>();
            treat->nearestSandInView = NearestPropInView;
            AddFoodRig(root, shape.size.y, crumbs, bites);
          }};
}

void AddCoolBox(BeachScene& day) {
  const Ref<Node> box = day.freePlay->Find("CoolBox");
  const Ref<Node> lidNode = box->Find("Lid");
  // A tap anywhere on the box opens or shuts its lid.
  box->SetLayer(SceneLayers::Props);
  box->Add<TouchInput>()->isDraggable = false;
  const auto solid = box->Add<BoxCollider>();
  solid->size = BoxSize;
  solid->center = Up * BoxSize.y / 2;
  // The children's waypoints lie either side of it: they run round it, not through it, and nobody stands on it.
  const auto obstacle = box->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = BoxSize;
  obstacle->center = solid->center;
  const auto lid = box->Add<KanvoVesko::Effects::TappableWindowOrDoor>();
  lid->swingingTransform = lidNode;
  lid->openRotation = LidOpen;
  lid->openSFX = AddSound(lidNode, "sfx_bd_thebeach_coolbox_open");
  lid->closeSFX = AddSound(lidNode, "sfx_bd_thebeach_coolbox_close");

  const Ref<Node> banana = box->Find("SpawnPoint1"), lolly = box->Find("SpawnPoint2");
  banana->SetLocalPosition(WithY(banana->LocalPosition(), BananaDepth));
  banana->SetLocalEulerAngles({0, 0, BananaTilt});
  lolly->SetLocalPosition(WithY(lolly->LocalPosition(), LollyDepth));

  const auto cooler = box->AddChild("Treats", TreatsOrigin)->Add<BeachDayCooler>();
  cooler->lid = lid;
  cooler->bananaSpawnPoint = banana;
  cooler->spawnPoint = lolly;
  cooler->treatTemplates = {
      TreatTemplate<BeachDayBanana>("Banana",
                                    {.model = Models::Banana(), .size = {0.34f, 0.2f, 0.1f}, .grip = {0.1f, 0.1f, 0}},
                                    ParticleColors::Between(Palette::Butter, Palette::Yellow), 3),
      TreatTemplate<BeachDayIceCream>("IceLolly",
                                      {.model = Models::IceLolly(), .size = {0.15f, 0.38f, 0.09f}, .grip = Up * 0.07f},
                                      ParticleColors::Between(Palette::Pink, Palette::Rose), 3),
  };
}

template <class Kind>
void AddBeachChair(BeachScene& day, const char* name) {
  const Ref<Node> chairNode = day.freePlay->Find(name);
  const Ref<Node> seat = chairNode->Find("Seat");
  seat->SetLayer(SceneLayers::Props);
  seat->Add<TouchInput>()->isDraggable = false;
  const auto box = seat->Add<BoxCollider>();
  box->size = ChairBox;
  box->center = ChairBoxCentre;
  const Ref<Kind> chair = seat->Add<Kind>();
  RigSeat(chair, Zero);

  const auto obstacle = chairNode->Add<NavigationObstacle>();
  obstacle->form = NavigationObstacle::Form::Box;
  obstacle->size = {0.9f, 0.9f, 0.85f};
  obstacle->center = Up * 0.45f;
}

}  // namespace

void AddCoolBoxAndChairs(BeachScene& day) {
  AddCoolBox(day);
  AddBeachChair<BeachDayDeckChair>(day, "Chair1");
  AddBeachChair<BeachDayMermaidChair>(day, "Chair2");
}

}  // namespace Content::Beach
