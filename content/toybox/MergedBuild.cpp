#include "content/toybox/MergedBuild.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bricks/connectivity/BrickConnectivity.h"
#include "content/toybox/BrickKind.h"
#include "engine/core/Time.h"

namespace Content {
namespace {

// Within a part, bricks further apart than this start another.
constexpr float PartReach = 1.2f;
// Steps between looks for bricks that are new or changed without moving.
constexpr int LookPeriod = 15;

const std::vector<PropertyId>& LookIds(const Material& material) {
  static std::map<const Shader*, std::vector<PropertyId>> known;
  const Shader* shader = material.GetShader().get();
  auto [at, isNew] = known.try_emplace(shader);
  if (isNew) {
    for (const auto& property : shader->Definition().properties) {
      if (PropertyId(property.name) != Material::ColorId()) at->second.emplace_back(property.name);
    }
  }
  return at->second;
}

// Checked in every step, for what changes without a move.
Tint TintOf(const BrickRenderer& brick) {
  static const PropertyId glow = "_EmCol";
  return {brick.properties.GetColor(Material::ColorId()), brick.properties.GetVector(glow)};
}

bool IsOpaque(const Material& material) {
  return material.state.blend == BlendMode::Opaque && material.state.queue < RenderQueue::Transparent;
}

// The solids of `other` in the space of `brick`, while both stand square to each other.
std::optional<std::vector<Solid>> SolidsSeenFrom(const Mat4& brick, const Mat4& other,
                                                 const std::vector<Solid>& solids) {
  const Mat4 relative = glm::inverse(brick) * other;
  std::array<int, 3> axes{};  // where each of the other's axes goes
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 column(relative[axis]);
    const Vec3 size = glm::abs(column);
    const int along = size.x > 0.999f ? 0 : size.y > 0.999f ? 1 : size.z > 0.999f ? 2 : -1;
    if (along < 0 || std::abs(Magnitude(column) - 1) > 0.001f) return std::nullopt;
    axes[axis] = along;
  }
  std::vector<Solid> seen;
  for (Solid solid : solids) {
    Vec3 halfSize;
    for (int axis = 0; axis < 3; ++axis) halfSize[axes[axis]] = solid.halfSize[axis];
    solid.centre = Vec3(relative * Vec4(solid.centre, 1));
    solid.halfSize = halfSize;
    seen.push_back(solid);
  }
  return seen;
}

// What a part is merged from, copied for its levels of detail, which are made when they are first drawn.
struct Member {
  MeshPtr body;
  std::vector<Vec3> studs;
  Mat4 toPart;
  Color color;
  std::vector<Solid> around;  // in the brick's space
};

// The shapes of the bricks' models at each level of detail, which many bricks share.
class Shapes {
 public:
  const Geometry& Of(const MeshPtr& mesh, float tolerance) {
    auto [at, isNew] = known.try_emplace({mesh, tolerance});
    if (isNew) at->second = mesh->Tessellate(tolerance);
    return at->second;
  }

 private:
  std::map<std::pair<MeshPtr, float>, Geometry> known;
};

Geometry MergedShape(const std::vector<Member>& members, Shapes& shapes, float tolerance) {
  // A curve strays by up to the tolerance, and a neighbour may be drawn a level coarser.
  const float margin = 2 * tolerance + 0.002f;
  Geometry merged;
  for (const Member& member : members) {
    Geometry own = shapes.Of(member.body, tolerance);
    const Geometry& stud = shapes.Of(StudMesh(), tolerance);
    for (Vec3 at : member.studs) own.Append(stud, glm::translate(Mat4(1), at));
    Geometry kept = WithoutHidden(own, member.around, margin);
    for (Vertex& vertex : kept.vertices) {
      vertex.color = vertex.color * member.color;
    }
    merged.Append(kept, member.toPart);
  }
  return merged;
}

}  // namespace

bool MergedBuild::IsStill(const Brick& brick) const {
  return brick.seen.mergeable && Time::FrameCount() - brick.since >= stillSteps;
}

bool MergedBuild::IsCutBy(Ref<BrickRenderer> brick, Ref<BrickRenderer> other) const {
  const auto entry = bricks.find(brick);
  if (entry == bricks.end() || entry->second.part < 0) return false;
  const Part& part = parts.at(entry->second.part);
  return part.mesh && Contains(part.cutBy, other);
}

int MergedBuild::MergedCount() const {
  int count = 0;
  for (const Part& part : parts) count += part.mesh ? part.members.size() : 0;
  return count;
}

Bounds MergedBuild::WorldBounds() const {
  std::optional<Bounds> all;
  for (const Part& part : parts) {
    if (part.mesh) all ? all->Encapsulate(part.bounds) : void(all = part.bounds);
  }
  return all.value_or(Bounds{GetNode()->Position(), GetNode()->Position()});
}

void MergedBuild::Submit(DrawList& list) {
  const Mat4& toWorld = GetNode()->WorldMatrix();
  for (const Part& part : parts) {
    if (part.mesh) list.AddMesh(part.mesh, part.material, toWorld, {}, &part.properties);
  }
}

MergedBuild::Seen MergedBuild::Observe(const BrickRenderer& brick) const {
  Seen seen{.pose = brick.GetNode()->WorldMatrix(),
            .material = brick.material,
            .tint = TintOf(brick),
            .studs = brick.ShownStuds()};
  if (!seen.material || !brick.body) return seen;
  for (PropertyId id : LookIds(*seen.material)) seen.look.push_back(brick.properties.GetVector(id));
  const Ref<BrickConnectivity> connectivity = brick.GetInParent<BrickConnectivity>();
  seen.mergeable = IsOpaque(*seen.material) && seen.material->instancing && brick.castsShadows &&
                   !(connectivity && connectivity->IsBeingDragged());
  if (!connectivity) return seen;
  for (Ref<BrickConnectivity> lower : connectivity->DirectlyAttachedBricksToHoles()) {
    const Ref<BrickRenderer> look = lower && lower->meshesParent ? lower->meshesParent->Get<BrickRenderer>() : nullptr;
    if (look) seen.below.push_back(look);
  }
  return seen;
}

void MergedBuild::OnLateTick() {
  const int frame = Time::FrameCount();
  bool whole = frame >= nextLook;
  std::vector<Ref<BrickRenderer>> changed;
  for (const auto& [brick, entry] : bricks) {
    if (whole) break;
    if (!brick || !brick->IsActiveAndEnabled()) {
      whole = true;
    } else if (brick->moved || TintOf(*brick) != entry.seen.tint) {
      changed.push_back(brick);
    }
  }
  if (whole) {
    LookAgain(frame);
  } else if (!changed.empty()) {
    LookAt(changed, frame);
  }
  auto waiting = std::ranges::find_if(parts, [](const Part& part) { return !part.mesh && !part.members.empty(); });
  if (waiting == parts.end()) waiting = std::ranges::find_if(parts, &Part::stale);
  if (waiting != parts.end()) Merge(*waiting);
}

// A brick that is not seen as before is drawn by itself from now on.
void MergedBuild::Update(Ref<BrickRenderer> brick, const Seen& seen, Brick& entry, int frame) {
  brick->moved = false;
  const bool same = entry.seen.pose == seen.pose && entry.seen.material == seen.material &&
                    entry.seen.look == seen.look && entry.seen.tint == seen.tint && entry.seen.studs == seen.studs &&
                    entry.seen.mergeable == seen.mergeable;
  if (same) {
    entry.seen.below = seen.below;
    return;
  }
  Forget(brick, entry);
  entry = {seen, frame};
}

void MergedBuild::LookAgain(int frame) {
  std::vector<Ref<BrickRenderer>> present = GetNode()->Parent()->GetAllInChildren<BrickRenderer>();
  for (Ref<BrickRenderer> brick : present) {
    const Seen seen = Observe(*brick);
    auto [at, isNew] = bricks.try_emplace(brick, Brick{seen, frame});
    if (isNew) {
      brick->moved = false;
    } else {
      Update(brick, seen, at->second, frame);
    }
  }
  std::ranges::sort(present);
  for (auto at = bricks.begin(); at != bricks.end();) {
    if (std::ranges::binary_search(present, at->first)) {
      ++at;
    } else {
      Forget(at->first, at->second);
      at = bricks.erase(at);
    }
  }

  // A few at a time, so that a whole build put up at once is merged over many steps.
  int joins = 0;
  nextLook = frame + LookPeriod;
  for (auto& [brick, entry] : bricks) {
    if (entry.part >= 0 || !entry.seen.mergeable) continue;
    if (IsStill(entry) && joins < 2 * bricksPerPart) {
      Join(brick, entry), ++joins;
    } else {
      nextLook = std::min(nextLook, std::max(entry.since + stillSteps, frame + 1));
    }
  }
}

// While a heap of loose bricks slides beside a build, or a brick bobs on it, something moves in nearly every step, and
// a look at every brick each time took about a seventh of such a step. One that leaves the build is forgotten at the
// next whole look.
void MergedBuild::LookAt(const std::vector<Ref<BrickRenderer>>& changed, int frame) {
  std::vector<Ref<BrickRenderer>> looked;
  const auto look = [&](Ref<BrickRenderer> brick) {
    const auto at = brick ? bricks.find(brick) : bricks.end();
    if (at == bricks.end() || Contains(looked, brick)) return;
    looked.push_back(brick);
    Update(brick, Observe(*brick), at->second, frame);
    if (at->second.seen.mergeable && at->second.part < 0) {
      nextLook = std::min(nextLook, std::max(at->second.since + stillSteps, frame + 1));
    }
  };
  for (Ref<BrickRenderer> brick : changed) {
    const std::vector<Ref<BrickRenderer>> wasOn = bricks.at(brick).seen.below;
    look(brick);
    for (Ref<BrickRenderer> lower : wasOn) look(lower);
    for (Ref<BrickRenderer> lower : std::vector(bricks.at(brick).seen.below)) look(lower);
  }
}

void MergedBuild::OnDisable() {
  for (Part& part : parts) Unmerge(part);
  Renderer::OnDisable();
}

// It is drawn by itself from now on, and so are the bricks whose parts it was in or cut.
void MergedBuild::Forget(Ref<BrickRenderer> brick, Brick& entry) {
  if (brick) brick->drawnMerged = false;
  for (Part& part : parts) {
    if (Contains(part.cutBy, brick)) Unmerge(part);
  }
  if (entry.part < 0) return;
  Part& part = parts.at(entry.part);
  Unmerge(part);
  std::erase(part.members, brick);
  entry.part = -1;
}

void MergedBuild::Unmerge(Part& part) {
  part.mesh = nullptr;
  part.stale = false;
  part.cutBy.clear();
  for (Ref<BrickRenderer> member : part.members) {
    if (member) member->drawnMerged = false;
  }
}

void MergedBuild::Join(Ref<BrickRenderer> brick, Brick& entry) {
  const Vec3 centre = brick->WorldBounds().Center();
  int best = -1;
  float nearest = PartReach;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[i];
    if (part.material != entry.seen.material || part.look != entry.seen.look) continue;
    if (CountOf(part.members) >= bricksPerPart) continue;
    const float distance = part.members.empty() ? PartReach : Distance(part.bounds.Center(), centre);
    if (distance < nearest || (best < 0 && part.members.empty())) best = i, nearest = distance;
  }
  if (best < 0) {
    best = parts.size();
    parts.push_back({.material = entry.seen.material, .look = entry.seen.look});
  }
  const Bounds bounds = brick->WorldBounds();
  for (Part& other : parts) other.stale = other.stale || (other.mesh && other.bounds.Intersects(bounds));
  Part& part = parts[best];
  Unmerge(part);
  if (part.members.empty()) part.bounds = bounds, part.properties = brick->properties;
  part.members.push_back(brick);
  part.bounds.Encapsulate(bounds);
  entry.part = best;
}

void MergedBuild::Merge(Part& part) {
  const Mat4 fromWorld = glm::inverse(GetNode()->WorldMatrix());
  std::vector<Member> members;
  part.cutBy.clear();
  part.stale = false;
  part.bounds = part.members.front()->WorldBounds();
  for (Ref<BrickRenderer> brick : part.members) {
    const Brick& entry = bricks.at(brick);
    const Bounds bounds = brick->WorldBounds();
    part.bounds.Encapsulate(bounds);
    Member& member = members.emplace_back(
        Member{brick->body, entry.seen.studs, fromWorld * entry.seen.pose, entry.seen.tint.color.WithAlpha(1), {}});
    // Those that stand still; whatever moves or goes unmerges this part.
    for (const auto& [other, seen] : bricks) {
      if (other == brick || other->solids.empty() || !IsStill(seen)) continue;
      if (!other->WorldBounds().Intersects(bounds)) continue;
      const auto solids = SolidsSeenFrom(entry.seen.pose, seen.seen.pose, other->solids);
      if (!solids) continue;
      member.around.insert(member.around.end(), solids->begin(), solids->end());
      part.cutBy.push_back(other);
    }
  }
  std::ranges::sort(part.cutBy);
  part.cutBy.erase(std::unique(part.cutBy.begin(), part.cutBy.end()), part.cutBy.end());
  part.properties.SetColor(Material::ColorId(), Color::White);
  auto shapes = std::make_shared<Shapes>();
  part.mesh = Mesh::CreateAdaptive(
      [members = std::move(members), shapes](float tolerance) { return MergedShape(members, *shapes, tolerance); });
  for (Ref<BrickRenderer> member : part.members) member->drawnMerged = true;
}

}  // namespace Content
