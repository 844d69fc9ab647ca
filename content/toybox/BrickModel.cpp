/*
 * Turns a list of placed bricks into seats on a plate, a blueprint or a picture. PlaceModel moves
 * the bricks, and SupportsOf then finds by distance which peg each hole sits on, so positions must
 * be set before that search. BlueprintOf makes the same search on bricks that already stand; for a
 * bare model it first builds a dormant Mockup, as PictureOf does.
 */
#include "content/toybox/BrickModel.h"

#include "bricks/blueprints/Blueprint.h"
#include "engine/render/Portrait.h"

namespace Content {
namespace {

constexpr float SeatTolerance = 0.02f;
constexpr Vec2 SignAngles{14, -16};

struct Support {
  Ref<BrickConnectivity> brick;
  int peg = 0, hole = 0;
};

// Each brick that `upper` stands on, in the order in which connecting lists them: by the first hole that it holds.
std::vector<Support> SupportsOf(Ref<BrickConnectivity> upper, const BrickList& others) {
  std::vector<Support> supports;
  for (int hole = 0; hole < CountOf(upper->holes); ++hole) {
    const Vec3 place = upper->holes[hole]->Position();
    const auto isThere = [&](Ref<Peg> peg) { return Distance(peg->Position(), place) < SeatTolerance; };
    for (Ref<BrickConnectivity> lower : others) {
      const auto peg = std::ranges::find_if(lower->pegs, isThere);
      // A lower brick counts once, by the first hole found on it: if holes 0 and 1 rest on one
      // brick and hole 2 on another, there are two supports, with holes 0 and 2.
      if (peg == lower->pegs.end() || std::ranges::count(supports, lower, &Support::brick) > 0) continue;
      supports.push_back({lower, static_cast<int>(peg - lower->pegs.begin()), hole});
    }
  }
  if (supports.empty()) throw Error(fmt::format("\"{}\" at {} rests on nothing", upper->Name(), upper->Position()));
  return supports;
}

BrickList Joined(BrickList first, const BrickList& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Relies on peg 0 being the front left one, with its centre half a stud in from both edges. The
// height stays that of the peg.
Vec3 FrontLeftCorner(Ref<BrickConnectivity> plate) {
  return plate->pegs.at(0)->GetNode()->LocalPosition() - Vec3{StudPitch, 0, StudPitch} / 2;
}

// A model that never wakes.
class Mockup {
 public:
  explicit Mockup(const BrickModel& model) {
    for (const PlacedBrick& placed : model) {
      bricks.push_back(MakeFixedBrick(root->AddChild(placed.kind.BrickId(), placed.Offset()), placed.kind));
    }
  }
  // A copy would destroy the same root a second time.
  Mockup(const Mockup&) = delete;
  ~Mockup() { DestroyNow(root); }

  Ref<Node> root = Node::CreateDormant("Mockup");
  BrickList bricks;
};

}  // namespace

Vec3 PlacedBrick::Offset() const {
  // A 3x2 brick at x 1, z 0 has its pivot at 2.5 studs and 1 stud; the float division keeps the
  // half.
  return {(x + kind.size.width / 2.f) * StudPitch, layer * LayerHeight, (z + kind.size.depth / 2.f) * StudPitch};
}

std::vector<ModelSeat> PlaceModel(const BrickModel& model, const BrickList& bricks, Ref<BrickConnectivity> plate) {
  const Ref<Node> base = plate->GetNode();
  for (std::size_t i = 0; i < model.size(); ++i) {
    const Vec3 position = base->TransformPoint(FrontLeftCorner(plate) + model[i].Offset());
    bricks.at(i)->GetNode()->SetPositionAndRotation(position, base->Rotation());
  }
  const BrickList all = Joined({plate}, bricks);
  std::vector<ModelSeat> seats;
  for (Ref<BrickConnectivity> brick : InModelOrder(bricks)) {
    const Support support = SupportsOf(brick, all).front();
    seats.push_back({brick, support.brick->pegs.at(support.peg), brick->holes.at(support.hole)});
  }
  return seats;
}

void SeatModel(const BrickModel& model, const BrickList& bricks, Ref<BrickConnectivity> plate) {
  for (const ModelSeat& seat : PlaceModel(model, bricks, plate)) StartSeated(seat.brick, seat.peg, seat.hole);
}

std::string BlueprintOf(const BrickList& bricks, const BrickList& plinths) {
  const BrickList model = InModelOrder(bricks), all = Joined(plinths, model);
  Blueprint blueprint;
  for (Ref<BrickConnectivity> brick : model) {
    const auto kind = brick->Get<BrickDescriptor>();
    const std::vector<Support> supports = SupportsOf(brick, all);
    const Support& first = supports.front();
    const bool isOnPlinth = Contains(plinths, first.brick);
    // The index counts within the plinths or within the sorted model, as isOnPlinth tells; in the
    // model it matches the order of BrickElements.
    blueprint.BrickElements.push_back({kind->BrickId(), kind->ColorId(), kind->DecalId(), first.hole, first.peg,
                                       IndexOf(isOnPlinth ? plinths : model, first.brick), CountOf(supports),
                                       isOnPlinth});
  }
  return blueprint.ToJson();
}

std::string BlueprintOf(const BrickModel& model, int plateWidth, int plateDepth) {
  const Mockup mockup(model);
  const auto plate = AddBasePlate(mockup.root, plateWidth, plateDepth);
  // Puts the plate's front left corner on the root's origin, from which the mockup's offsets
  // count.
  plate->GetNode()->SetLocalPosition(-FrontLeftCorner(plate));
  return BlueprintOf(mockup.bricks, {plate});
}

SpritePtr PictureOf(const BrickModel& model, int pixels) {
  // The temporary Mockup lives until the end of the full expression, so its nodes still exist
  // while ToSprite runs.
  return Portrait{.width = pixels, .height = pixels, .angles = SignAngles}.Add(Mockup(model).root).ToSprite();
}

}  // namespace Content
