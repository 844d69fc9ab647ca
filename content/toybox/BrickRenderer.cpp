/*
 * Draws a brick whole while all its studs show, or else as its body plus one stud mesh for each
 * that no brick covers. Submit asks ShownStuds, which follows each peg to the brick attached to
 * it.
 */
#include "content/toybox/BrickRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/toybox/BrickKind.h"

namespace Content {
namespace {

bool HidesStuds(Ref<BrickConnectivity> brick) {
  const Ref<BrickRenderer> look = brick && brick->meshesParent ? brick->meshesParent->Get<BrickRenderer>() : nullptr;
  return look && look->coversStuds && look->IsActiveAndEnabled();
}

}  // namespace

std::vector<Vec3> BrickRenderer::ShownStuds() const {
  std::vector<Vec3> showing;
  Ref<BrickConnectivity> knownCover;
  for (const Stud& stud : studs) {
    const Ref<BrickConnectivity> upper = stud.peg ? stud.peg->AttachedBrick() : nullptr;
    // Successive studs under the same covering brick ask HidesStuds just once.
    if (upper && (upper == knownCover || HidesStuds(upper))) {
      knownCover = upper;
    } else {
      showing.push_back(stud.position);
    }
  }
  return showing;
}

void BrickRenderer::Submit(DrawList& list) {
  if (drawnMerged) return;
  const std::vector<Vec3> showing = ShownStuds();
  // ShownStuds leaves studs out but adds none, so equal counts mean that nothing is covered.
  if (showing.size() == studs.size() && !drawsStudsApart) return MeshRenderer::Submit(list);

  const Mat4& toWorld = GetNode()->WorldMatrix();
  list.AddMesh(body, material, toWorld, {}, &properties);
  for (Vec3 position : showing) list.AddMesh(StudMesh(), material, glm::translate(toWorld, position), {}, &properties);
}

}  // namespace Content
