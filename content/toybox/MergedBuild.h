#pragma once

#include <map>

#include "content/toybox/BrickRenderer.h"

namespace Content {

// A brick's colour and glow.
struct Tint {
  Color color;
  Vec4 glow;
  bool operator==(const Tint&) const = default;
};

// Draws the bricks below its node's parent that have stood still for a moment as a few meshes, each merging some of
// them that look alike but for their colour, and leaves out of each brick what lies inside the solids of the bricks
// around it, such as the puffs of foliage pressed into the next. A brick that moves, changes or goes is drawn by itself
// at once, as is the rest of its part and of any part that it cut, until those are merged again, one a step; a part
// that a new brick comes beside is merged again later, to leave out what that one hides.
class MergedBuild final : public Renderer {
 public:
  // After whatever moves or changes a brick in a step.
  static constexpr int Order = 10000;

  // A part is drawn as finely as its nearest brick needs, so a small one loses little of the detail that the bricks
  // further off would have been spared.
  int bricksPerPart = 6;
  int stillSteps = 20;  // before a brick is merged

  // How many of its bricks are drawn merged now.
  int MergedCount() const;
  // Whether `brick` is drawn merged, without what of it lies inside `other`.
  bool IsCutBy(Ref<BrickRenderer> brick, Ref<BrickRenderer> other) const;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 protected:
  void OnLateTick() override;
  void OnDisable() override;

 private:
  struct Seen {
    Mat4 pose;
    MaterialPtr material;
    std::vector<Vec4> look;  // the material's values but the colour, in the order of its shader's properties
    Tint tint;
    std::vector<Vec3> studs;
    bool mergeable = false;
    // Those that it is seated on, whose studs show again once it goes.
    std::vector<Ref<BrickRenderer>> below;
  };
  struct Brick {
    Seen seen;
    int since = 0;  // the frame of its last change
    int part = -1;
  };
  struct Part {
    MaterialPtr material;
    std::vector<Vec4> look;
    PropertyBlock properties;
    std::vector<Ref<BrickRenderer>> members;
    std::vector<Ref<BrickRenderer>> cutBy;  // whose solids were left out of the members
    MeshPtr mesh;                           // none while it is to be merged
    bool stale = false;                     // a brick has come beside it since, which may hide more of it
    Bounds bounds;                          // of the members, in the world
  };

  // Of every brick, when one that it knows has gone, and every few steps for new ones and those changed without moving.
  void LookAgain(int frame);
  // Of those that it knows that have moved or changed their tint, and of those that they were or are seated on.
  void LookAt(const std::vector<Ref<BrickRenderer>>& changed, int frame);
  void Update(Ref<BrickRenderer> brick, const Seen& seen, Brick& entry, int frame);
  Seen Observe(const BrickRenderer& brick) const;
  bool IsStill(const Brick& brick) const;
  void Forget(Ref<BrickRenderer> brick, Brick& entry);
  void Unmerge(Part& part);
  void Join(Ref<BrickRenderer> brick, Brick& entry);
  void Merge(Part& part);

  std::map<Ref<BrickRenderer>, Brick> bricks;
  std::vector<Part> parts;
  int nextLook = 0;
};

}  // namespace Content
