#include "Playpacks/BeachDay/FreePlay/BeachDayChairs.h"
#include "content/SceneLayers.h"
#include "content/beach/BeachDay.h"
#include "content/figures/Chairs.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "input/touch/TouchInput.h"

namespace Content::Beach {
namespace {

using namespace KanvoVesko::BeachDay;

// Around the whole chair, from the seat's point of view: it faces the camera, with its back behind.
constexpr Vec3 ChairBox{0.95f, 0.95f, 0.95f}, ChairBoxCentre{0, 0.12f, -0.1f};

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
  AddBeachChair<BeachDayDeckChair>(day, "Chair1");
  AddBeachChair<BeachDayMermaidChair>(day, "Chair2");
}

}  // namespace Content::Beach
