#pragma once

#include "content/Content.h"
#include "input/camera/CameraController.h"

namespace Content {

struct PanRigLayout {
  Vec3 viewpoint{0, 6, -11};  // where the view starts, in the world
  float pitch = 22;           // degrees down; above 0, or it would never meet the ground
  float fieldOfView = 40;
  // How far the viewpoint may go. Give z a range to pan along the screen's vertical too.
  float minX = -6, maxX = 6;
  float minZ = 0, maxZ = 0;
  // From the viewpoint to an unseen wall that catches fingers above the ground. Nothing behind it can be touched.
  float backdropDistance = 30;
  float squareScreenOffset = 3;
};

// Adds "CameraRig", with the main camera below it, and "PanBounds" beside it. The parent must not be moved or turned.
Ref<CameraInput::CameraController> AddPanRig(Ref<Node> parent, const PanRigLayout& layout = {});

// Where the ground first shows along z, at the view's bottom edge, with the rig on its track. That is on the widest
// screens: a squarer one's view stands further back and shows more.
float NearestGroundInView(const PanRigLayout& layout);

// The point of the ground nearest to `point` that the view shows, `margin` inside its edges, from some place on its
// track and on every screen from 4:3 to the widest: one nearer the camera than `NearestGroundInView`, or further to a
// side than the view reaches at that end of the track, is brought in. Its height is kept.
Vec3 NearestGroundInView(const PanRigLayout& layout, Vec3 point, float margin);

// Makes a drag that begins on this node's colliders pan the rig: for floors and scenery that take no fingers
// themselves.
void PanWhenDragged(Ref<Node> surface, Ref<CameraInput::CameraController> rig);

// Following a figure, or a view of its own, takes the rig off the line that it pans along, where it would not scroll
// and a drag would jerk it. This glides it back there from the next step, while it is enabled and no finger holds it.
Routine ReturnToTrackRoutine(Ref<CameraInput::CameraController> rig, PanRigLayout layout);

}  // namespace Content
