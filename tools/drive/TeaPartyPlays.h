#pragma once

#include "Playpacks/00_TeaParty/course/CourseElement.h"
#include "Playpacks/00_TeaParty/course/ObstacleCourseActivityController.h"
#include "Playpacks/00_TeaParty/restaurant/RestaurantActivityController.h"
#include "Playpacks/00_TeaParty/restaurant/RestaurantTable.h"
#include "tools/drive/Moves.h"

// What a child who knows the tea party does there: runs the course lap and serves the restaurant's tables, a move at a
// time, from wherever the game stands. Each play starts its activity if it is not on, and ends at a round's end.
namespace Drive::TeaPartyPlays {

using namespace Engine;
namespace TeaParty = KanvoVesko::TeaParty;

Moves PlayCourse(Ref<TeaParty::ObstacleCourseActivityController> course);
Moves PlayRestaurant(Ref<TeaParty::RestaurantActivityController> restaurant);

// ---- The parts of a run. Each holds a finger on the ground a little ahead of the runner and leaves it down, until
// it is done or the run is over; one that takes too long fails.
Moves Steer(Ref<TeaParty::ObstacleCourseActivityController> course, std::function<Vec3()> way,
            std::function<bool()> done);
Moves RunTo(Ref<TeaParty::ObstacleCourseActivityController> course, Vec3 place, float within);
// From the element's entry on until it counts as done.
Moves Overcome(Ref<TeaParty::ObstacleCourseActivityController> course, Ref<TeaParty::CourseElement> element);
// Round the first `cones` of the slalom, on alternate sides.
Moves Weave(Ref<TeaParty::ObstacleCourseActivityController> course, Ref<TeaParty::CourseElement> slalom, int cones);
// Over the finish line, the right way, and the finger up.
Moves CrossFinish(Ref<TeaParty::ObstacleCourseActivityController> course);

// ---- The parts of a meal. Each ends with the food on the plate, or the table served.
Moves Fetch(Ref<TeaParty::RestaurantActivityController> restaurant, TeaParty::FoodItemType food);
Moves Serve(Ref<TeaParty::RestaurantActivityController> restaurant, Ref<TeaParty::RestaurantTable> table);

// The table whose order is showing, if any.
Ref<TeaParty::RestaurantTable> TableWithOrder(Ref<TeaParty::RestaurantActivityController> restaurant);
// The icon to tap to take what lies on the peg to the plate, if it is up.
Ref<Node> IconOver(Ref<KanvoVesko::Peg> spawnPeg);

}  // namespace Drive::TeaPartyPlays
