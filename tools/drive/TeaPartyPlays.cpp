/*
 * Plays the tea party's obstacle course and restaurant through touches alone, reading the game's
 * state to decide what comes next. Each play is a coroutine that steps an inner one with Next and
 * yields NextStep after each step, so the smaller moves nest without blocking the caller.
 * PlayCourse and PlayRestaurant return as soon as they have started an activity that was off; a
 * further call then plays the round. Waits have a time limit, and progress is judged by what the
 * game reports, such as completed obstacles, food on the plate or the count of served tables.
 */
#include "tools/drive/TeaPartyPlays.h"

#include "Playpacks/00_TeaParty/course/CourseElement.h"
#include "Playpacks/00_TeaParty/course/obstacles/SlalomObstacle.h"
#include "Playpacks/00_TeaParty/restaurant/FoodSources.h"
#include "Playpacks/00_TeaParty/restaurant/RestaurantTable.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "content/teaparty/course/Course.h"
#include "foundation/extensions/MiscExtensions.h"
#include "tools/drive/Hands.h"

namespace Drive::TeaPartyPlays {
namespace {

using namespace TeaParty;
using namespace Content;
namespace Plan = Content::TeaGarden::CoursePlan;
using Course = Ref<ObstacleCourseActivityController>;

constexpr float LegSeconds = 15;  // from one obstacle to the next, at a toddler's pace of steering

// Flowers must not come here: Fetch picks them by a button of their own, and everything but water
// is taken from the mud.
Ref<IRestaurantActivityFoodSpawner> SourceOf(Ref<RestaurantActivityController> restaurant, FoodItemType food) {
  if (food == FoodItemType::Water) return restaurant->mudwaterTap;
  return restaurant->mud;
}

Ref<CourseElement> Element(const char* name) {
  return Target(std::string("Course/") + name).RequireNode()->Get<CourseElement>();
}

// Brings a start button into view and taps it.
Moves Begin(const char* button, float x) {
  constexpr int MostStrokes = 12;
  // Checked before each pan, so a button already in view costs no stroke. After 12 strokes the tap
  // is tried regardless.
  for (int stroke = 0; stroke < MostStrokes && !Target(button).TryPressPoint(); ++stroke) {
    for (Moves pan = Hands::PanTowards(x); pan.Next();) co_yield NextStep;
  }
  for (Moves tap = Hands::Tap(button); tap.Next();) co_yield NextStep;
}

// Where a finger on the ground leads the runner the way `way`: a little ahead of it, or nearer when that is out of
// view.
Vec2 SteeringPoint(Vec3 runner, Vec3 way) {
  // Height is dropped from both, so the point lies on the ground at y = 0 and a slope doesn't
  // shorten the lead.
  const Vec3 ground = WithY(runner, 0), ahead = Normalized(WithY(way, 0));
  for (const float distance : {2.5f, 1.5f}) {
    if (const auto point = Target(ground + distance * ahead).TryPressPoint()) return *point;
  }
  // The last try is 1 unit ahead, and throws if that is off screen too. A runner at x = 4 heading
  // along +x gets 6.5, then 5.5, then 5.
  return Target(ground + ahead).Middle();
}

// Each item on the plate cancels one wish, not all of its kind: for wishes water, water, flower
// and one water on the plate, water and flower remain. Items nobody wants are passed over.
std::vector<FoodItemType> StillWanted(Ref<RestaurantActivityController> restaurant, Ref<RestaurantTable> table) {
  std::vector<FoodItemType> wanted;
  for (Ref<RestaurantGuest> guest : table->GetGuests()) wanted.push_back(guest->DesiredFood);
  for (Ref<BrickConnectivity> brick : restaurant->dishPlate->AttachedBricksList) {
    const Ref<RestaurantFoodItem> item = RestaurantFoodItem::Of(brick);
    if (const auto served = item ? std::ranges::find(wanted, item->foodItemType) : wanted.end(); served != wanted.end())
      wanted.erase(served);
  }
  return wanted;
}

}  // namespace

Moves Steer(Course course, std::function<Vec3()> way, std::function<bool()> done) {
  const auto aim = [=] { return SteeringPoint(course->RunningTokkel()->Position(), way()); };
  // The runner is checked before `done`, as RunTo's `done` reads the runner's position and there
  // is none once the run is over.
  for (Moves hold = Hands::Hold(aim, [=] { return !course->RunningTokkel() || done(); }, LegSeconds); hold.Next();)
    co_yield NextStep;
}

// Distance is measured on the ground, so a difference in height never keeps the runner from
// arriving.
Moves RunTo(Course course, Vec3 place, float within) {
  const auto way = [=] { return WithY(place - course->RunningTokkel()->Position(), 0); };
  for (Moves run = Steer(course, way, [=] { return Magnitude(way()) < within; }); run.Next();) co_yield NextStep;
}

Moves Overcome(Course course, Ref<CourseElement> element) {
  // Getting within 1 of the entry first lines the runner up, so that the element's own forward
  // direction leads through it.
  for (Moves run = RunTo(course, element->entry->Position(), 1); run.Next();) co_yield NextStep;
  const auto ahead = [=] { return element->GetNode()->Forward(); };
  for (Moves run = Steer(course, ahead, [=] { return element->isCompleted; }); run.Next();) co_yield NextStep;
}

Moves Weave(Course course, Ref<CourseElement> slalom, int cones) {
  const auto placed = slalom->Get<SlalomObstacle>()->coneTransforms;
  for (int i = 0; i < cones; ++i) {
    // Cone 0 is passed 1.2 to its right, cone 1 as far to its left, and so on. Arrival counts
    // within 0.6, which still leaves at least 0.6 to the cone's middle. `cones` must not exceed
    // the number placed.
    const Vec3 beside = placed.at(i)->Position() + placed[i]->Right() * (i % 2 ? -1.2f : 1.2f);
    for (Moves run = RunTo(course, beside, 0.6f); run.Next();) co_yield NextStep;
  }
}

Moves CrossFinish(Course course) {
  // The first point lies 2 in front of the line and the second 1.5 behind it, so the line is
  // crossed going backward, whichever side the runner comes from.
  for (const Vec3& over : {Plan::Finish.position + Forward * 2, Plan::Finish.position + Backward * 1.5f}) {
    for (Moves run = RunTo(course, over, 0.6f); run.Next();) co_yield NextStep;
  }
  // The steering before this leaves the finger down, so it has to be raised here.
  Hands::Lift();
}

Moves Fetch(Ref<RestaurantActivityController> restaurant, FoodItemType food) {
  // Taken before any tap, as the food counts as landed once the plate's list differs from this
  // one.
  const BrickList before = restaurant->dishPlate->AttachedBricksList;
  if (food == FoodItemType::Flower) {
    for (Moves wait = Hands::WaitUntil([] { return Target("PickFlower").FindNode() && true; }, 10, "flower");
         wait.Next();)
      co_yield NextStep;
    for (Moves tap = Hands::Tap("PickFlower"); tap.Next();) co_yield NextStep;
  } else {
    const auto source = SourceOf(restaurant, food);
    // Food may already lie on the peg from an earlier try; then its icon is up and no more is
    // made.
    if (!IconOver(source->SpawnPeg())) {
      for (Moves tap = Hands::Tap(source->FloatingUIButton()); tap.Next();) co_yield NextStep;
    }
    // `&& true` makes the lambda return a bool rather than the reference itself.
    const auto made = [=] { return IconOver(source->SpawnPeg()) && true; };
    for (Moves wait = Hands::WaitUntil(made, 10, "food"); wait.Next();) co_yield NextStep;
    for (Moves rest = Hands::Pause(1); rest.Next();) co_yield NextStep;
    for (Moves tap = Hands::Tap(IconOver(source->SpawnPeg())); tap.Next();) co_yield NextStep;
  }
  const auto landed = [=] { return restaurant->dishPlate->AttachedBricksList != before; };
  for (Moves wait = Hands::WaitUntil(landed, 10, "food on the plate"); wait.Next();) co_yield NextStep;
  for (Moves rest = Hands::Pause(1.5f); rest.Next();) co_yield NextStep;
}

Moves Serve(Ref<RestaurantActivityController> restaurant, Ref<RestaurantTable> table) {
  // Read before the order is tapped, since the table counts as served when the count rises above
  // it.
  const int served = restaurant->ServedTablesCount();
  // Only what the plate lacks is fetched, so a half-filled plate is finished and a complete one
  // goes straight to the order.
  for (FoodItemType food : StillWanted(restaurant, table)) {
    for (Moves fetch = Fetch(restaurant, food); fetch.Next();) co_yield NextStep;
  }
  const auto ordering = [=] { return table->OrderSumFloatingUI()->IsActive(); };
  for (Moves wait = Hands::WaitUntil(ordering, 3, "order"); wait.Next();) co_yield NextStep;
  for (Moves tap = Hands::Tap(table->OrderSumFloatingUI()); tap.Next();) co_yield NextStep;
  const auto done = [=] { return restaurant->ServedTablesCount() > served; };
  for (Moves wait = Hands::WaitUntil(done, 10, "table served"); wait.Next();) co_yield NextStep;
}

Moves PlayCourse(Course course) {
  if (!course->RunningTokkel()) {
    for (Moves begin = Begin("StartCourse", Plan::Start.position.x); begin.Next();) co_yield NextStep;
    const auto running = [=] { return course->RunningTokkel() && true; };
    for (Moves wait = Hands::WaitUntil(running, 5, "run"); wait.Next();) co_yield NextStep;
    co_return;
  }
  // Completed obstacles are skipped, so a call in mid-run carries on from there. The hurdle is
  // taken by letting go: the runner comes within 1.4 of it, the finger lifts, and the jump gets
  // 0.6 seconds.
  if (!Element("Hurdle")->isCompleted) {
    for (Moves run = RunTo(course, Plan::Hurdle.position, 1.4f); run.Next();) co_yield NextStep;
    Hands::Lift();
    for (Moves jump = Hands::Pause(0.6f); jump.Next();) co_yield NextStep;
  }
  for (const char* name : {"Tunnel", "Rope"}) {
    if (Element(name)->isCompleted) continue;
    for (Moves get = Overcome(course, Element(name)); get.Next();) co_yield NextStep;
  }
  if (const Ref<CourseElement> slalom = Element("Slalom"); !slalom->isCompleted) {
    const int cones = CountOf(slalom->Get<SlalomObstacle>()->coneTransforms);
    for (Moves weave = Weave(course, slalom, cones); weave.Next();) co_yield NextStep;
    const auto ahead = [=] { return slalom->GetNode()->Forward(); };
    // Passing the last cone need not complete the slalom, so the runner is led on straight ahead
    // until it does.
    for (Moves run = Steer(course, ahead, [=] { return slalom->isCompleted; }); run.Next();) co_yield NextStep;
  }
  if (!Element("BouncyBall")->isCompleted) {
    for (Moves get = Overcome(course, Element("BouncyBall")); get.Next();) co_yield NextStep;
  }
  for (Moves finish = CrossFinish(course); finish.Next();) co_yield NextStep;
  const auto over = [=] { return !course->RunningTokkel(); };
  for (Moves wait = Hands::WaitUntil(over, 12, "end of the run"); wait.Next();) co_yield NextStep;
}

Moves PlayRestaurant(Ref<RestaurantActivityController> restaurant) {
  if (!restaurant->IsInPlayMode()) {
    // The button is drawn on the canvas, so the place to pan to is that of the object in the world
    // which it follows.
    const float x =
        Target("StartRestaurant").RequireNode()->Get<TeaPartyWorldToCanvasPos>()->refTransform->Position().x;
    for (Moves begin = Begin("StartRestaurant", x); begin.Next();) co_yield NextStep;
    const auto open = [=] { return restaurant->IsInPlayMode(); };
    for (Moves wait = Hands::WaitUntil(open, 10, "restaurant"); wait.Next();) co_yield NextStep;
    co_return;
  }
  const auto ordering = [=] { return TableWithOrder(restaurant) && true; };
  for (Moves wait = Hands::WaitUntil(ordering, 15, "order"); wait.Next();) co_yield NextStep;
  for (Moves rest = Hands::Pause(1); rest.Next();) co_yield NextStep;
  for (Moves serve = Serve(restaurant, TableWithOrder(restaurant)); serve.Next();) co_yield NextStep;
  for (Moves rest = Hands::Pause(2.5f); rest.Next();) co_yield NextStep;
}

// With several orders showing, the first in the restaurant's list wins; null when there is none.
Ref<RestaurantTable> TableWithOrder(Ref<RestaurantActivityController> restaurant) {
  for (Ref<RestaurantTable> table : restaurant->restaurantTables) {
    if (table->OrderSumFloatingUI()->IsActive()) return table;
  }
  return nullptr;
}

Ref<Node> IconOver(Ref<Peg> spawnPeg) {
  for (Ref<Node> marker : Target("Markers").RequireNode()->Children()) {
    const auto follower = marker->Get<TeaPartyWorldToCanvasPos>();
    const auto item = spawnPeg->AttachedBrick();
    // A marker belongs to the peg when it follows the very brick lying there. An empty peg
    // therefore has no icon, even while other markers are up.
    if (item && follower && follower->refTransform == item->GetNode()) return marker;
  }
  return nullptr;
}

}  // namespace Drive::TeaPartyPlays
