/*
 * Draws the depth map that sunlight is tested against, redrawing as little as it can. ViewFor fits
 * an orthographic sun view to the camera, and Draw takes the casters gathered from it. Draw gives
 * each caster a pose key, lets Age count how long each key has lasted, and redraws the still layer
 * when IsStillLayerStale says so. Remaining casters go over a copy of that layer in `all`. Counts
 * advance once per Draw, so they stand for pictures only if Draw runs once a picture.
 */
#include "engine/render/internal/ShadowMap.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Internal {
namespace {

// Shadows are fitted to the part of the view between these heights.
constexpr float LowestReceiver = -0.2f, HighestReceiver = 6;
// How far towards the sun a thing may be and still cast a shadow into the view.
constexpr float CasterReach = 25;
constexpr float SizeStep = 1.15f;
constexpr int PlacesPerSide = 16;
// A thing that has not moved for this many pictures joins the still layer.
constexpr int PicturesToSettle = 20;
// So many that all stand still are a new scene or a new level of detail, and join it at once.
constexpr int CrowdOfNewcomers = 60;
constexpr std::uint64_t NeverStill = 0;

// The corners of the camera's view up to a distance, cut off above and below.
std::vector<Vec3> ReceivingCorners(const Camera& camera, float distance) {
  std::vector<Vec3> corners, cut;
  for (int i = 0; i < 8; ++i) {
    corners.push_back(camera.ViewportToWorld(Vec3(i & 1, i >> 1 & 1, i & 4 ? distance : camera.nearPlane)));
  }
  // Each edge is visited from both ends, and each visit adds its own end, moved along the edge
  // into the height band. Between y = 10 and y = -2, one visit gives the point at 6 and the other
  // the point at -0.2.
  for (int i = 0; i < 8; ++i) {
    for (int axis : {1, 2, 4}) {
      const Vec3 a = corners[i], b = corners[i ^ axis];
      if (std::max(a.y, b.y) < LowestReceiver || std::min(a.y, b.y) > HighestReceiver) continue;
      cut.push_back(Lerp(a, b, InverseLerp(a.y, b.y, Clamp(a.y, LowestReceiver, HighestReceiver))));
    }
  }
  // Nothing is cut when the whole view lies above or below the band. Without the fallback the
  // bounds would stay infinite.
  return cut.empty() ? corners : cut;
}

// Any change of the matrix makes a new key, so a thing that keeps moving never grows old.
std::uint64_t PoseOf(const Pass::Item& item) {
  const bool shaderMovesIt = item.material != Material::Plastic();
  return shaderMovesIt ? NeverStill : Mix(item.buffers->serial, item.toWorld);
}

}  // namespace

ShadowMap::Layer::Layer(int side) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  // With comparison on, lookups return the result of a depth test instead of a depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

DrawView ShadowMap::ViewFor(const Camera& camera, const Lighting& lighting) const {
  const Quat facing = LookRotation(-lighting.toSun, Forward);
  // A rotation alone, so the grid that the centre snaps to stays fixed in the world while the
  // camera moves.
  const Mat4 toSunSpace = glm::mat4_cast(Inverse(facing));
  Bounds seen{Vec3(Infinity), Vec3(-Infinity)};
  for (Vec3 corner : ReceivingCorners(camera, std::min(lighting.shadowDistance, camera.farPlane))) {
    seen.Encapsulate(MultiplyPoint(toSunSpace, corner));
  }
  // In sun space z grows away from the sun, so lowering the minimum reaches towards it.
  seen.min.z -= CasterReach;

  // The extra share covers the snapping, which shifts the centre by at most 1/32 of the size. A
  // view 20 wide needs 21.9 and gets 1.15^23, about 24.9. Its places are 1.56 apart, so a shift of
  // up to 0.78 stays within the 2.4 to spare on each side.
  const Vec3 needed = glm::max(seen.Size(), One) * (1 + 1.5f / PlacesPerSide);
  const Vec3 size = glm::pow(Vec3(SizeStep), glm::ceil(glm::log(needed) / std::log(SizeStep)));
  const Vec3 place = size / PlacesPerSide, centre = glm::round(seen.Center() / place) * place;
  const auto [min, max] = Bounds::FromSize(centre, size);
  return {.viewProjection = glm::ortho(min.x, max.x, min.y, max.y, min.z, max.z) * toSunSpace,
          .position = facing * Vec3(XY(centre), min.z),
          .right = facing * Right,
          .up = facing * Up,
          .forward = facing * Forward,
          .pixelSize = Vec2(side),
          .orthographic = true};
}

void ShadowMap::Age(const std::vector<std::uint64_t>& poses) {
  // In the very first picture, everything counts as having stood still.
  const int whenNew = picturesHeld.empty() ? 2 : 1;
  // Counts are read from the old map, so several things with the same pose still add just one
  // picture.
  std::unordered_map<std::uint64_t, int> held;
  for (std::uint64_t pose : poses) {
    const auto before = picturesHeld.find(pose);
    if (pose != NeverStill) held[pose] = before == picturesHeld.end() ? whenNew : before->second + 1;
  }
  picturesHeld = std::move(held);
}

bool ShadowMap::IsStillLayerStale(const Mat4& viewProjection) const {
  const auto hasLeft = [&](std::uint64_t pose) { return !picturesHeld.contains(pose); };
  const auto newcomersStillFor = [&](int pictures) {
    return std::ranges::count_if(
        picturesHeld, [&](const auto& held) { return held.second >= pictures && !stillPoses.contains(held.first); });
  };
  // The matrix starts as zero, so the first picture is always stale. A pose that has left must go
  // too, or its shadow would stay behind.
  return viewProjection != stillViewProjection || std::ranges::any_of(stillPoses, hasLeft) ||
         newcomersStillFor(PicturesToSettle) > 0 || newcomersStillFor(2) >= CrowdOfNewcomers;
}

ShadowLookup ShadowMap::Draw(Pass& casters, const Lighting& lighting, ShaderVariant variant) {
  const Mat4 viewProjection = casters.View().viewProjection;
  casters.PrepareTextures();
  const std::vector<Pass::Item> items = std::exchange(casters.items, {});
  std::vector<std::uint64_t> poses;
  for (const Pass::Item& item : items) poses.push_back(PoseOf(item));
  Age(poses);
  const auto select = [&](bool isStill) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (stillPoses.contains(poses[i]) == isStill) casters.items.push_back(items[i]);
    }
  };

  glViewport(0, 0, side, side);
  // Bound even when nothing is redrawn, because the blit below reads from it.
  glBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer);
  if (IsStillLayerStale(viewProjection)) {
    stillViewProjection = viewProjection;
    stillPoses.clear();
    // Whatever has lasted two pictures joins, not just what made the layer stale, so one redraw
    // settles several newcomers.
    for (const auto& [pose, pictures] : picturesHeld) {
      if (pictures > 1) stillPoses.insert(pose);
    }
    select(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    casters.Draw(lighting);
  }

  select(false);
  const bool anyMove = !casters.items.empty();
  if (anyMove) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, all.framebuffer);
    // Overwrites the whole of `all`, which therefore needs no clear. Depth can only be blitted
    // with GL_NEAREST.
    glBlitFramebuffer(0, 0, side, side, 0, 0, side, side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    casters.Draw(lighting);
  }

  // Rotation keeps lengths, so a row is 2 / width long: a view 20 wide has a row of length 0.1,
  // and 2 / 0.1 gives 20 again.
  const auto extent = [&](int axis) { return 2 / Magnitude(Vec3(glm::row(viewProjection, axis))); };
  return {.texture = (anyMove ? all : still).texture,
          .variant = variant,
          .fromWorld = Trs(Vec3(0.5f), Identity, Vec3(0.5f)) * viewProjection,
          .worldTexel = std::max(extent(0), extent(1)) / side,
          .mapTexel = 1.f / side};
}

}  // namespace Engine::Internal
