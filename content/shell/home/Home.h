#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
}

namespace KanvoVesko {
class AbstractCoverFlowCell;
class CoverFlowView;
}  // namespace KanvoVesko

namespace Content::Home {

using namespace KanvoVesko;

// The camera looks level along +z at covers that float at y = 0.
inline constexpr Vec3 Eye{0, -0.04f, -4.7f};
inline constexpr float GroundLevel = -0.77f;

// Keeps its node gently on the move about where it was put: up and down, from side to side, in and out.
class Bob : public Component {
 public:
  float height = 0, degrees = 0, swell = 0;
  float period = 3;

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  Vec3 restPosition, restScale;
  float phase = 0;
};

// The home scene, and the assets that only it uses.
void Register();
void RegisterAgeGate();

Template<AbstractCoverFlowCell> CoverTemplate();
// The landscape, its light and its sounds. It has a winter set from December to February.
void AddScenery(Ref<Node> stage, Ref<Camera> camera, Ref<CoverFlowView> covers);
// The two children, who stand before the covers.
void AddGreeters(Ref<Node> stage, Ref<CoverFlowView> covers);

}  // namespace Content::Home
