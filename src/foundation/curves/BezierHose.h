#pragma once

#include "foundation/curves/BezierLine.h"

namespace Engine {
class LineRenderer;
}

namespace KanvoVesko {

// A flexible hose from an anchor to this node, drawn by the LineRenderer beside it. It leaves the anchor along the
// anchor's forward axis, arrives along this node's, and arches between them with a middle that lags behind.
class BezierHose : public Component {
 public:
  struct AdditionalSettings {
    int BezierQuality = 25;  // samples for each half
    float StartHeightOffset = 2.5f;
    float MiddleHeightOffset = 3;
    float EndOffset = 2;
  };

  Ref<Node> hoseAnchor;
  float width = 0.125f;
  // The middle's lag in seconds, and a factor on the arch and the handles. It scales the first handle's whole world
  // position, so values other than 1 suit a hose near the origin.
  float hoseElasticity = 1;
  AdditionalSettings additionalSettings;
  std::array<BezierPoint, 3> bezierPoints;  // start, middle, end

  float Elasticity() const { return hoseElasticity; }
  void SetElasticity(float value) { hoseElasticity = value; }

  // Puts the middle half way between the ends at once.
  virtual void Initialize();

 protected:
  void OnCreate() override;
  void OnTick() override;
  // Where the middle is in this frame, on its way to the target.
  virtual Vec3 UpdateMiddlePosition(Vec3 targetPosition);

 private:
  Ref<LineRenderer> lineRenderer;
  std::vector<Vec3> hoseLinePoints;
  Vec3 hoseVelocity;
};

}  // namespace KanvoVesko
