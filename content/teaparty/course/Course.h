#pragma once

#include "Playpacks/00_TeaParty/course/ObstacleCourseActivityController.h"
#include "content/teaparty/Garden.h"

// The obstacle course. Course.cpp has the activity and its screen, CoursePieces.cpp the things to get past, and
// CourseGrounds.cpp what lies under and between them.
namespace Content::TeaGarden {

void AddCourse(Garden& garden);

// A lap to the left: along the front, away over the rope, back past the fence, and towards the viewer to finish. The
// rope runs away from the camera because there a finger's aim is easiest to keep straight.
namespace CoursePlan {

struct Spot {
  Vec3 position;
  float yaw;  // the way of the run
};
inline constexpr Spot Start{{12.4f, 0, -0.2f}, 90}, Hurdle{{17.8f, 0, -0.3f}, 98}, Tunnel{{24, 0, -0.6f}, 90};
inline constexpr Spot Rope{{29.8f, 0, 4.6f}, 0}, Slalom{{23, 0, 9.8f}, -90}, Ball{{15.2f, 0, 9.4f}, -100};
// Turned just past south, so that the bear who watches waits on the house's side of the finish: on the other side
// she would walk through the ball and stand between the camera and the runner.
inline constexpr Spot Finish{{11.8f, 0, 5.6f}, 184};

}  // namespace CoursePlan

// Gives the controller its start brick, and its track the elements.
void AddCoursePieces(const Garden& garden, Ref<ObstacleCourseActivityController> course);
void AddCourseGrounds(Garden& garden, Ref<Node> parent);

}  // namespace Content::TeaGarden
