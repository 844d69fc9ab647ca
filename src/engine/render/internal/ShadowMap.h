#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/render/Camera.h"
#include "engine/render/internal/Pass.h"

namespace Engine::Internal {

// The sun's shadows over what a camera sees. The shadows of whatever stands still are kept from picture to picture,
// and only those of moving things are drawn over a copy of them.
class ShadowMap {
 public:
  explicit ShadowMap(int side) : side(side), still(side), all(side) {}

  // The sun's view. It moves and grows in coarse steps, so that shadows neither shimmer nor are drawn again while the
  // camera pans.
  DrawView ViewFor(const Camera& camera, const Lighting& lighting) const;
  // `casters` was gathered from that view.
  ShadowLookup Draw(Pass& casters, const Lighting& lighting, ShaderVariant variant);

  const int side;

 private:
  struct Layer {
    explicit Layer(int side);

    GlObject texture{GlObject::Texture}, framebuffer{GlObject::Framebuffer};
  };

  // Counts one more picture for these poses, and forgets all others.
  void Age(const std::vector<std::uint64_t>& poses);
  bool IsStillLayerStale(const Mat4& viewProjection) const;

  Layer still, all;
  Mat4 stillViewProjection{0};
  std::unordered_set<std::uint64_t> stillPoses;
  std::unordered_map<std::uint64_t, int> picturesHeld;  // by pose
};

}  // namespace Engine::Internal
