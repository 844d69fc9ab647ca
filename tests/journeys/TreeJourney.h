#pragma once

#include "Playpacks/00_TeaParty/Tree/TeaPartyBYOController.h"
#include "tests/journeys/TeaPartyJourney.h"

namespace Testing {

// The garden, with the ways to the big tree and to its bricks.
class TreeJourney : public TeaPartyJourney {
 protected:
  using Brick = Ref<BaseDraggableBrick>;

  static constexpr const char* LeavesItem = "@TeaPartyTreeDraggableBrickDragOutElement:1";
  static constexpr const char* AppleItem = "@TeaPartyTreeDraggableBrickDragOutElement:2";
  // Far from any stud.
  static constexpr const char* OpenSky = "0.75,0.8";

  static auto Tree() { return Find<TeaParty::TeaPartyBYOController>("@TeaPartyBYOController"); }
  static Brick Newest() { return Tree()->AllBricks().back(); }
  static Vec3 FreeStuds() { return Tree()->baseBrick->Position() + Vec3{1.6f, 0.16f, -0.8f}; }

  void StartBuilding() {
    PanTo(Tree()->baseBrick->Position().x);
    app.Tap("StartTree");
    app.Step(0.6f);
  }

  // Out of the list to the right, and on to that place. The finger stays down.
  Brick Carry(const Drive::Target& item, const Drive::Target& place) {
    Drive::Finger& finger = app.GetFinger();
    finger.Down(item);
    finger.MoveBy({200, 0}, 0.2f);
    finger.MoveTo(place, 0.3f);
    finger.Hold(0.4f);
    return Newest();
  }

  Brick Put(const Drive::Target& item, const Drive::Target& place) {
    const Brick brick = Carry(item, place);
    app.GetFinger().Up();
    return brick;
  }

  void FlickUp(Brick brick) {
    Drive::Finger& finger = app.GetFinger();
    finger.Down(brick);
    finger.MoveTo("0.8,0.6", 0.4f);
    finger.MoveBy({0, 400}, 0.15f);
    finger.Up();
  }
};

}  // namespace Testing
