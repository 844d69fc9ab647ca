/*
 * Reads and writes blueprints as JSON, and judges whether a set of bricks forms the model that one
 * describes. The check sorts the bricks into model order, pairs them one to one with the
 * blueprint's elements, and compares each pair by kind and then by seat. An element names its
 * support by its place in that same order, so the sorted list also serves for looking supports up.
 */
#include "bricks/blueprints/Blueprint.h"

#include "engine/formats/Json.h"

namespace KanvoVesko::Connectivity::Blueprints {
namespace {

// Whole tenths let bricks a hair apart in height count as level: 0.48 and 0.481 both give 5, so x
// decides between them.
double ToTenths(float value) { return std::nearbyint(static_cast<double>(value) * 10); }

// `brick` must rest on something, since front() of an empty list is undefined; IsValid makes sure
// of that first.
bool SitsAsDescribed(const BrickConnectivity& brick, const BlueprintBrickElement& element, const BrickList& model) {
  const BrickList supports = brick.DirectlyAttachedBricksToHoles();
  const Ref<BrickConnectivity> below = supports.front();
  if (!below || below->isGroundBrick != element.IsAttachedToPlinth) return false;
  // On the plinth no peg, hole or count is compared, which lets the model stand anywhere on it.
  if (element.IsAttachedToPlinth) return true;

  // This hole must hold the very peg that the element names on the support. An index out of range
  // gives none, and the brick fails.
  const Ref<Hole> hole = ItemOrNone(brick.holes, element.ConnectedHoleIndex);
  return CountOf(supports) == element.NumberOfBricksAttachedTo &&
         ItemOrNone(model, element.AttachedToBrickIndex) == below && hole && hole->attachedPeg &&
         ItemOrNone(below->pegs, element.AttachedToPegIndex) == hole->attachedPeg;
}

}  // namespace

std::optional<Blueprint> Blueprint::FromJson(std::string_view text) {
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) {
    Log::Error("A blueprint is malformed: its text is no JSON object");
    return {};
  }
  const Json& elements = (*json)["BrickElements"];
  if (!elements.IsNull() && !elements.IsArray()) {
    Log::Error("A blueprint is malformed: its BrickElements is no list");
    return {};
  }
  Blueprint blueprint;
  for (const Json& item : elements.Items()) {
    // A missing index becomes -1, which ItemOrNone turns into none; 0 would name a real item.
    blueprint.BrickElements.push_back({item["BrickId"].AsString(), item["ColorId"].AsString(),
                                       item["DecalId"].AsString(), item["ConnectedHoleIndex"].AsInt(-1),
                                       item["AttachedToPegIndex"].AsInt(-1), item["AttachedToBrickIndex"].AsInt(-1),
                                       item["NumberOfBricksAttachedTo"].AsInt(-1),
                                       item["IsAttachedToPlinth"].AsBool()});
  }
  return blueprint;
}

std::string Blueprint::ToJson() const {
  Json elements = Json::Array();
  for (const BlueprintBrickElement& element : BrickElements) {
    elements.Append(Json::Object({{"BrickId", element.BrickId},
                                  {"ColorId", element.ColorId},
                                  {"DecalId", element.DecalId},
                                  {"ConnectedHoleIndex", element.ConnectedHoleIndex},
                                  {"AttachedToPegIndex", element.AttachedToPegIndex},
                                  {"AttachedToBrickIndex", element.AttachedToBrickIndex},
                                  {"NumberOfBricksAttachedTo", element.NumberOfBricksAttachedTo},
                                  {"IsAttachedToPlinth", element.IsAttachedToPlinth}}));
  }
  return Json::Object({{"BrickElements", elements}}).ToText();
}

BrickList InModelOrder(BrickList bricks) {
  std::ranges::stable_sort(bricks, {}, [](Ref<BrickConnectivity> brick) {
    return std::pair(ToTenths(brick->Position().y), ToTenths(brick->Position().x));
  });
  return bricks;
}

bool Matches(Ref<BrickConnectivity> brick, const BlueprintBrickElement& element) {
  const Ref<BrickDescriptor> kind = brick ? brick->Get<BrickDescriptor>() : nullptr;
  return kind && kind->BrickId() == element.BrickId && kind->ColorId() == element.ColorId &&
         kind->DecalId() == element.DecalId;
}

bool BlueprintValidator::IsValid(const BrickList& bricks, const BlueprintText& blueprintJson) {
  const auto isSeated = [](Ref<BrickConnectivity> brick) { return brick && brick->HasHoleConnections(); };
  // Null bricks must be turned away here, because the sort below dereferences each one.
  if (bricks.empty() || !blueprintJson || !std::ranges::all_of(bricks, isSeated)) return false;
  const std::optional<Blueprint> blueprint = Blueprint::FromJson(*blueprintJson);
  if (!blueprint) return false;

  const BrickList model = InModelOrder(bricks);
  // Lists of different lengths are unequal, so a spare or absent brick fails the model.
  return std::ranges::equal(model, blueprint->BrickElements, [&](Ref<BrickConnectivity> brick, const auto& element) {
    return Matches(brick, element) && SitsAsDescribed(*brick, element, model);
  });
}

}  // namespace KanvoVesko::Connectivity::Blueprints
