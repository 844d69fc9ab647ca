#pragma once

#include "content/figures/Bear.h"
#include "content/figures/FigureRig.h"
#include "content/toybox/BrickModel.h"
#include "figures/Tokkel.h"

namespace Content::Samples {

// Bricks are carried, and so fall, in front of whatever is being built.
inline constexpr float BrickDragDepth = -1.5f;

// The setting that the samples share: camera, lawn, fence, music, the home button, and an activity for figures with
// nothing to do.
// Within 4.3 of the middle, everything is in view on any screen.
class Garden {
 public:
  // Flowers keep off the sandy clearing, whose radii are given.
  Garden(Ref<Node> stage, Vec2 clearing, Color blossom);

  Ref<Camera> GetCamera() const { return camera; }
  // The lawn, which no brick may be seated in: one that hangs below another would otherwise be taken into it.
  Ref<Collider> Ground() const { return ground; }
  // The first one is the active figure from the start.
  template <std::derived_from<KanvoZorbinTokkel> Figure = KanvoZorbinTokkel>
  Ref<Figure> AddBear(Bear bear, Vec3 position, float yaw = 180) {
    const Ref<Figure> figure = AddFigure<Figure>(stage, bear, position, yaw);
    Join(figure);
    return figure;
  }
  // Narrows the lawn, where figures walk and let-go toys land, to the view at its front edge, so that all of them are
  // seen whole on any screen. At 4:3 its walkable front corners lay past the sides of the view, and a sun hat let go
  // in a bottom corner came down there, half out of sight.
  void FitLawnToView() const;
  // Unseen walls that keep loose bricks from rolling out of sight, where no finger could fetch them.
  void KeepBricksInView() const;
  // A base plate that figures walk round.
  Ref<BrickConnectivity> AddBuildingSite(int width, int depth, Color color, Vec3 position) const;
  // An easel with a picture of the model, which wobbles when it is tapped.
  void AddSign(const BrickModel& model, Vec3 position, float yaw) const;
  // Confetti and a fanfare, and the other bears so far join in the first one's cheer.
  void CelebrateOn(Event<>& success, Vec3 position) const;

 private:
  void Join(Ref<Tokkel> figure);

  Ref<Node> stage;
  Ref<Camera> camera;
  Ref<Collider> ground;
  Ref<AbstractActivityController> idle;
  std::vector<Ref<Tokkel>> bears;
};

// Runs `action` when the scene starts.
void AtStart(Ref<Node> node, Callback<> action);

}  // namespace Content::Samples
