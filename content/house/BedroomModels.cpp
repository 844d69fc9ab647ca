/*
 * Describes six models as lists of bricks, each entry giving a kind, the stud where its left edge
 * stands and its layer. All draw on the same nine kinds, and the dispenser is filled from
 * BedroomKit, so a kind used in a model must be in that list too or the child cannot fetch it.
 */
#include "content/house/BedroomModels.h"

namespace Content::House {
namespace {

using namespace Palette;
using enum BrickShape;

// Each about the middle of the plinth; the blueprint takes it anywhere on it.
constexpr int Left = 2;

// The kit that every model is built from, as the dispenser's list gives it.
const BrickKind Red4{{4, 2}, Red}, Blue4{{4, 2}, Blue}, Yellow2{{2, 2}, Yellow}, Green2{{2, 2}, Green},
    Sky6{{6, 2}, Sky}, Window4{{4, 2}, Yellow, Block, "decals/window"}, Roof4{{4, 2}, Blue, Roof},
    Cone2{{2, 2}, Red, Cone}, Wheel2{{2, 2}, Ink, Round};

// Bricks are listed from the bottom up, and the scene deals them out in turn: of two figures, the
// first gets Sky6 and Red4, the second both Yellow2.
BrickModel Bed() { return {{Sky6, Left, 0}, {Yellow2, Left, 1}, {Red4, Left + 2, 1}, {Yellow2, Left, 2}}; }

// The wheels cover studs 2 to 4 and 6 to 8, the two ends of the six-stud brick above.
BrickModel Car() {
  return {{Wheel2, Left, 0}, {Wheel2, Left + 4, 0}, {Sky6, Left, 1}, {Window4, Left + 1, 2}, {Red4, Left + 1, 3}};
}

BrickModel Robot() {
  return {{Blue4, Left + 1, 0}, {Red4, Left + 1, 1}, {Sky6, Left, 2}, {Yellow2, Left + 2, 3}, {Cone2, Left + 2, 4}};
}

BrickModel House() { return {{Red4, Left + 1, 0}, {Window4, Left + 1, 1}, {Roof4, Left + 1, 2}}; }

BrickModel Tower() {
  return {{Blue4, Left + 1, 0},
          {Yellow2, Left + 2, 1},
          {Green2, Left + 2, 2},
          {Yellow2, Left + 2, 3},
          {Cone2, Left + 2, 4}};
}

BrickModel Flower() {
  return {{Green2, Left + 2, 0}, {Green2, Left + 2, 1}, {Red4, Left + 1, 2}, {Yellow2, Left + 2, 3}};
}

}  // namespace

std::string BedroomBrickName(const BrickKind& kind) {
  static const std::vector<std::pair<Color, const char*>> colours{{Sky, "Sky"}, {Yellow, "Yellow"}, {Ink, "Ink"},
                                                                  {Red, "Red"}, {Blue, "Blue"},     {Green, "Green"}};
  // A colour missing from the table keeps its id as its name.
  std::string colour = kind.ColorId();
  for (const auto& [known, name] : colours) {
    if (known == kind.color) colour = name;
  }
  std::string name = colour + " " + kind.BrickId();
  // "decals/window" adds "window". Without a slash, rfind gives npos, and npos + 1 wraps to 0, so
  // the whole decal name is added.
  if (!kind.decal.empty()) name += " " + kind.decal.substr(kind.decal.rfind('/') + 1);
  return name;
}

std::vector<BrickKind> BedroomKit() { return {Red4, Blue4, Yellow2, Green2, Sky6, Window4, Roof4, Cone2, Wheel2}; }

std::vector<BedroomModel> BedroomModels() {
  return {{"Bed", Bed()},     {"Car", Car()},     {"Robot", Robot()},
          {"House", House()}, {"Tower", Tower()}, {"Flower", Flower()}};
}

}  // namespace Content::House
