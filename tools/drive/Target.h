#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace Drive {

using namespace Engine;

// A command could not be carried out. In a test it ends the test with its message.
struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

// Somewhere to put a finger. It is looked up each time it is used, so it follows what moves.
class Target {
 public:
  // "x,y" (0..1 from the bottom left), a node's name or the end of its path, or "@Class" / "@Class:N" for the Nth
  // (from 1) active node with such a component.
  Target(std::string text);
  Target(const char* text) : Target(std::string(text)) {}
  Target(Ref<Node> node) : node(node) {}
  template <class T>
  Target(Ref<T> component) : node(NodeOf(component)) {}
  Target(Vec2 pixel) : pixel(pixel) {}
  // As the main camera sees it.
  Target(Vec3 worldPoint) : worldPoint(worldPoint) {}

  // Empty when there is none. A name prefers active nodes, and a point gives what is under it.
  Ref<Node> FindNode() const;
  Ref<Node> RequireNode() const;

  // In pixels; both fail for a target that is off screen. For a node the first is the middle of its collider or
  // rectangle, and the second a part of it that nothing covers, where there is one.
  Vec2 Middle() const;
  Vec2 PressPoint() const;
  std::optional<Vec2> TryPressPoint() const;

  std::string Describe() const;

 private:
  std::optional<Vec2> TryMiddle() const;

  std::string text;
  Ref<Node> node;
  std::optional<Vec2> pixel;
  std::optional<Vec3> worldPoint;
};

struct Touchable {
  Ref<Node> node;
  Vec2 at;  // pixels
};

// The nodes that listen to fingers, wherever they are.
std::vector<Ref<Node>> Receivers();
// Where a finger tries a node, in order: its middle, then a grid over the part of it that is on screen.
std::vector<Vec2> PointsOn(Ref<Node> node);
// A pixel from which the hit test leads to this node, and not to another receiver inside it.
std::optional<Vec2> ReachablePoint(Ref<Node> node);
// What a finger can reach now, less what has been made untouchable.
std::vector<Touchable> Touchables();

}  // namespace Drive
