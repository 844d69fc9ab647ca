#include <array>
#include <map>
#include <tuple>

#include "bricks/connectivity/Surroundings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/utils/Utils.h"

namespace Wenmoor::Connectivity {
namespace {

constexpr LayerMask OcclusionLayerMask = Layers::Bit(Layers::Default);
constexpr float OcclusionRayLength = 100;
constexpr float HiddenPegPenalty = 0.2f;    // of the snap radius
constexpr float HiddenHolePenalty = 0.25f;  // of a hidden peg's
constexpr float SamePoseSqrDistance = 0.01f;
constexpr float LiftedProbe = 0.7f;  // of the stud's height: the brick must also fit on its way down
constexpr float HalfLayer = BrickConnectivity::BaseKanvoUnitSize.y / 2;
constexpr float SightLineRadius = BrickConnectivity::BaseKanvoUnitSize.x;
constexpr float OcclusionCacheStep = 1e-4f;  // places nearer than this are one place to the eye
constexpr float InLine = 0.01f;              // connectors nearer than this across are in one line

struct PlaceOrder {
  bool operator()(glm::ivec3 a, glm::ivec3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
};

}  // namespace

// One search, for one dragged group at one moment. Candidates are scored by their distance on the screen, in pixels.
//
// The fast form visits the same candidates in the same order as the plain one, having dropped beforehand only those
// that are bound to be refused.
class SnapSearch {
 public:
  SnapSearch(const BrickConnectivity& dragged, Vec2 pointer, Ref<Camera> camera, BrickConnectivity::Search search)
      : dragged(dragged),
        root(dragged.GetNode()),
        pointer(pointer),
        eye(camera->Position()),
        viewProjection(camera->ViewProjection()),
        screenSize(Screen::Size()),
        radius(dragged.snappingDistance * std::min(screenSize.x, screenSize.y)),
        search(search),
        bestScore(radius * radius) {}

  PegAndHolePair Run() {
    SearchLogical();
    if (best) return best;
    SearchPhysical();
    if (best) LineUp();
    return best;
  }

 private:
  struct Candidate {
    Ref<Peg> peg;
    Vec2 onScreen;
    std::optional<bool> hidden;  // once it has been worked out
  };

  bool IsFast() const { return search == BrickConnectivity::Search::Fast; }
  bool IsInGroup(Ref<BrickConnectivity> brick) const { return Contains(dragged.draggedBricks, brick); }
  static bool IsSwitchedOn(Ref<Peg> peg) { return peg && peg->IsActiveAndEnabled(); }

  Vec2 OnScreen(Vec3 world) const {
    const Vec4 clip = viewProjection * Vec4(world, 1);
    return (Vec2(clip) / clip.w + 1.f) * 0.5f * screenSize;
  }

  void SearchLogical() {
    for (Ref<Hole> hole : dragged.holes) {
      if (!hole->IsLogical()) break;
      const Vec2 holeOnScreen = OnScreen(hole->Position());
      for (Ref<Peg> peg : hole->PotentialLogicalPegs()) {
        if (!IsSwitchedOn(peg) || (peg->attachedHole && peg->attachedHole != hole) || peg->GetNode()->IsWithin(root))
          continue;
        const float score = Utils::SqrDistanceToSegment2D(OnScreen(peg->Position()), pointer, holeOnScreen);
        if (score < bestScore) Choose({peg, hole}, score);
      }
    }
  }

  void SearchPhysical() {
    const std::vector<Ref<Hole>> holes = OpenHoles();
    if (holes.empty()) return;
    std::vector<Candidate> candidates;
    if (IsFast()) candidates = FreePegsWithin(AreaInReachOf(holes));
    for (Ref<Hole> hole : holes) {
      if (!IsFast()) candidates = FreePegsWithin(std::nullopt);
      const Vec2 holeOnScreen = OnScreen(hole->Position());
      const bool followsFinger =
          hole->connectionType == ConnectionType::Physical_HolderAndShaft_3p2mm && hole->Brick() == &dragged;
      for (Candidate& candidate : candidates) {
        const Vec2 miss =
            followsFinger ? Vec2{std::sqrt(Utils::SqrDistanceToSegment2D(candidate.onScreen, pointer, holeOnScreen)), 0}
                          : glm::abs(candidate.onScreen - holeOnScreen);
        if (SqrMagnitude(miss) < std::min(radius * radius, bestScore)) Consider(candidate, hole, miss);
      }
    }
  }

  // The physical holes that are not held inside the group.
  std::vector<Ref<Hole>> OpenHoles() const {
    std::vector<Ref<Hole>> holes;
    for (Ref<BrickConnectivity> member : dragged.draggedBricks) {
      for (Ref<Hole> hole : member->holes) {
        const Ref<BrickConnectivity> support = hole->AttachedBrick();
        const bool heldInside = support && (support == &dragged || support->GetNode()->Parent() == root);
        if (!hole->IsLogical() && !heldInside) holes.push_back(hole);
      }
    }
    return holes;
  }

  Rect AreaInReachOf(const std::vector<Ref<Hole>>& holes) const {
    Vec2 min = OnScreen(holes.front()->Position()), max = min;
    const auto include = [&](Vec2 point) {
      min = glm::min(min, point);
      max = glm::max(max, point);
    };
    for (Ref<Hole> hole : holes) {
      include(OnScreen(hole->Position()));
      if (hole->connectionType != ConnectionType::Physical_Regular) include(pointer);
    }
    return Rect::FromCorners(min - (radius + 1), max + (radius + 1));
  }

  // The inner sides of the edges of an area on the screen, widened by a pixel, and the front of the eye, as planes in
  // the world: a point is on the inner side of the area's left edge, for one, where x - a w >= 0 in clip space, with a
  // the edge's place from -1 to 1.
  std::array<Vec4, 5> SidesOf(const Rect& area) const {
    const auto row = [&](int index) {
      return Vec4{viewProjection[0][index], viewProjection[1][index], viewProjection[2][index],
                  viewProjection[3][index]};
    };
    const Vec4 x = row(0), y = row(1), w = row(3);
    const Vec2 low = (area.Min() - 1.f) / screenSize * 2.f - 1.f, high = (area.Max() + 1.f) / screenSize * 2.f - 1.f;
    return {w, x - low.x * w, high.x * w - x, y - low.y * w, high.y * w - y};
  }

  // Whether the whole box is in front of the eye, and outside the area whose sides are given.
  static bool IsSurelyOutside(const Bounds& box, const std::array<Vec4, 5>& sides) {
    const Vec3 middle = box.Center(), extent = box.Extents();
    const auto reach = [&](Vec4 plane, float towards) {
      return Dot(Vec3(plane), middle) + plane.w + towards * Dot(glm::abs(Vec3(plane)), extent);
    };
    if (!(reach(sides[0], -1) > 0)) return false;
    return std::any_of(sides.begin() + 1, sides.end(), [&](Vec4 side) { return reach(side, 1) < 0; });
  }

  // In registry order.
  std::vector<Candidate> FreePegsWithin(std::optional<Rect> area) const {
    std::vector<Candidate> candidates;
    const auto sides = area ? std::optional(SidesOf(*area)) : std::nullopt;
    for (Ref<BrickConnectivity> brick : BrickConnectivity::AllBricks()) {
      if (sides && IsSurelyOutside(brick->CurrentPegPlaces().bounds, *sides)) continue;
      const std::vector<Vec3>& places = brick->CurrentPegPlaces().positions;
      const std::size_t before = candidates.size();
      for (std::size_t i = 0; i < places.size(); ++i) {
        const Ref<Peg> peg = brick->pegs[i];
        const Vec2 onScreen = OnScreen(area || !peg ? places[i] : peg->Position());
        if ((area && !area->Contains(onScreen)) || !IsSwitchedOn(peg)) continue;
        if (!peg->attachedHole || IsInGroup(peg->attachedHole->Brick())) candidates.push_back({peg, onScreen});
      }
      if (candidates.size() > before && brick->GetNode()->IsWithin(root)) candidates.resize(before);
    }
    return candidates;
  }

  void Consider(Candidate& candidate, Ref<Hole> hole, Vec2 miss) {
    const Ref<Peg> peg = candidate.peg;
    if (peg->connectionType != hole->connectionType) return;
    if (!peg->IsLogical() && hole->Brick() && Angle(peg->GetNode()->Up(), Up) > hole->Brick()->steepestStudSeat) return;
    if (!candidate.hidden) candidate.hidden = OcclusionTest(peg->Position() + peg->GetNode()->Up() * (2 * peg->height));
    if (*candidate.hidden) return;

    const Pose seat = dragged.EvaluateAttachedPositionAndRotation(peg, hole);
    const bool isStud = hole->connectionType == ConnectionType::Physical_Regular;
    if (isStud && !IsFirstTry(seat)) return;
    const auto lift = isStud ? std::optional(peg->GetNode()->Up() * peg->height * LiftedProbe) : std::nullopt;
    for (Ref<BrickConnectivity> member : dragged.draggedBricks) {
      if (!HasRoom(*member, TrialPose(*member, seat), lift)) return;
    }
    for (Ref<BrickConnectivity> member : dragged.draggedBricks)
      AddHiddenPenalties(*member, TrialPose(*member, seat), miss);
    if (Beats(peg->Position(), SqrMagnitude(miss))) Choose({peg, hole}, SqrMagnitude(miss));
  }

  // Moves the chosen seat front to back in line with the brick below, where both line up: to the peg of the same
  // column that brings the middles of the hole's brick and the peg's brick nearest, among those nearer than the chosen
  // one, if the group fits there and the peg can be seen.
  void LineUp() {
    const Ref<Hole> hole = best.hole;
    const Ref<BrickConnectivity> lower = best.peg->Brick(), upper = hole->Brick();
    if (hole->connectionType != ConnectionType::Physical_Regular || !lower || !upper || !lower->linesUpInDepth ||
        !upper->linesUpInDepth)
      return;
    const Ref<Node> base = lower->GetNode();
    const auto inBase = [&](Vec3 world) { return base->InverseTransformPoint(world); };
    const auto middleOf = [](const std::vector<float>& depths) {
      const auto [front, back] = std::ranges::minmax(depths);
      return (front + back) / 2;
    };
    std::vector<float> below, above;
    for (Ref<Peg> peg : lower->pegs) {
      if (!peg->IsLogical()) below.push_back(inBase(peg->Position()).z);
    }
    const Pose trial = TrialPose(*upper, dragged.EvaluateAttachedPositionAndRotation(best.peg, hole));
    for (Ref<Hole> own : upper->holes) {
      if (!own->IsLogical())
        above.push_back(inBase(trial.position + trial.rotation * own->GetNode()->LocalPosition()).z);
    }
    const float off = middleOf(above) - middleOf(below);
    const Vec3 chosen = inBase(best.peg->Position());

    struct Better {
      Ref<Peg> peg;
      float off;
    };
    std::vector<Better> better;
    for (Ref<Peg> peg : lower->pegs) {
      if (!IsSwitchedOn(peg) || peg->connectionType != hole->connectionType) continue;
      if (peg->attachedHole && !IsInGroup(peg->attachedHole->Brick())) continue;
      const Vec3 place = inBase(peg->Position());
      const bool isInColumn = std::abs(place.x - chosen.x) < InLine && std::abs(place.y - chosen.y) < InLine;
      const float after = std::abs(off + place.z - chosen.z);
      if (isInColumn && after < std::abs(off) - InLine) better.push_back({peg, after});
    }
    std::ranges::stable_sort(better, {}, &Better::off);
    for (const Better& candidate : better) {
      const Ref<Peg> peg = candidate.peg;
      if (OcclusionTest(peg->Position() + peg->GetNode()->Up() * (2 * peg->height))) continue;
      const Pose seat = dragged.EvaluateAttachedPositionAndRotation(peg, hole);
      const Vec3 lift = peg->GetNode()->Up() * peg->height * LiftedProbe;
      const bool fits = std::ranges::all_of(dragged.draggedBricks, [&](Ref<BrickConnectivity> member) {
        return HasRoom(*member, TrialPose(*member, seat), lift);
      });
      if (!fits) continue;
      best.peg = peg;
      return;
    }
  }

  bool IsFirstTry(const Pose& seat) {
    const Vec3 key = seat.rotation * seat.position;
    if (std::ranges::any_of(cachedPositions,
                            [&](Vec3 tried) { return SqrMagnitude(tried - key) < SamePoseSqrDistance; })) {
      return false;
    }
    cachedPositions.push_back(key);
    return true;
  }

  Pose TrialPose(const BrickConnectivity& member, const Pose& seat) const {
    if (&member == &dragged) return seat;
    const Ref<Node> node = member.GetNode();
    return {seat.position + seat.rotation * node->LocalPosition(), seat.rotation * node->LocalRotation()};
  }

  bool HasRoom(const BrickConnectivity& member, const Pose& trial, std::optional<Vec3> lift) {
    if (!surroundings) surroundings.emplace(root->Get<BrickConnectivity>(), search);
    if (!surroundings->AvoidsOccupiedPegs(member, trial)) return false;
    if (!dragged.testPhysicalFitmentWhileDragging) return true;
    return surroundings->Fits(member, trial) &&
           (!lift || surroundings->Fits(member, {trial.position + *lift, trial.rotation}));
  }

  // A seat where the child could not see the brick is less likely to be the one that is meant.
  void AddHiddenPenalties(const BrickConnectivity& member, const Pose& trial, Vec2& miss) const {
    const float hiddenConnectionPenaltyScreenValue = HiddenPegPenalty * radius;
    const auto isHidden = [&](Ref<Node> connector, float rise) {
      return OcclusionTest(trial.position + trial.rotation * connector->LocalPosition() + connector->Up() * rise);
    };
    for (Ref<Peg> peg : member.pegs) {
      if (!peg->attachedHole && isHidden(peg->GetNode(), peg->height)) miss += hiddenConnectionPenaltyScreenValue;
    }
    for (Ref<Hole> hole : member.holes) {
      if (hole->attachedPeg && IsInGroup(hole->AttachedBrick())) continue;
      if (isHidden(hole->GetNode(), HalfLayer)) miss += HiddenHolePenalty * hiddenConnectionPenaltyScreenValue;
    }
  }

  // Seats a stud apart share most of their connectors' places, so each place is asked about once a search.
  bool OcclusionTest(Vec3 point) const {
    if (!dragged.testPegOcclusionWhileDragging) return false;
    const glm::ivec3 key(glm::round(point / OcclusionCacheStep));
    if (const auto known = occlusions.find(key); known != occlusions.end()) return known->second;
    const auto hit = Physics::Raycast(Ray(point, eye - point), OcclusionRayLength, OcclusionLayerMask);
    return occlusions[key] = hit && !hit->node->IsWithin(root);
  }

  // Along one line of sight the higher peg wins, whatever the scores: it is the one on top of the build.
  bool Beats(Vec3 candidate, float score) const {
    if (!best) return score < bestScore;
    const Vec3 current = best.peg->Position();
    const auto isInSightLine = [&](Vec3 point, Vec3 through) {
      return Utils::SqrDistanceToRay(Ray(through, eye - through), point) < SightLineRadius * SightLineRadius;
    };
    const bool nearer = SqrMagnitude(eye - candidate) < SqrMagnitude(eye - current);
    if (nearer && candidate.y > current.y + HalfLayer) {
      return score < bestScore || (score > bestScore && isInSightLine(candidate, current));
    }
    return score < bestScore && !(candidate.y < current.y - HalfLayer && isInSightLine(current, candidate));
  }

  void Choose(PegAndHolePair pair, float score) {
    best = pair;
    bestScore = score;
  }

  const BrickConnectivity& dragged;
  const Ref<Node> root;
  const Vec2 pointer;
  const Vec3 eye;
  const Mat4 viewProjection;
  const Vec2 screenSize;
  const float radius;
  const BrickConnectivity::Search search;

  PegAndHolePair best;
  float bestScore;
  std::vector<Vec3> cachedPositions;  // the seats tried so far, failed ones too
  std::optional<Surroundings> surroundings;
  mutable std::map<glm::ivec3, bool, PlaceOrder> occlusions;  // by place, rounded to OcclusionCacheStep
};

PegAndHolePair BrickConnectivity::TryFindClosestPegAndHolePair(Vec2 pointerScreenPos, Ref<Camera> dragCamera,
                                                               Search search) const {
  if (isAnimationOverridingRotation) return {};
  return SnapSearch(*this, pointerScreenPos, dragCamera, search).Run();
}

}  // namespace Wenmoor::Connectivity
