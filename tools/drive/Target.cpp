/*
 * Turns a description of a place into a pixel for a finger, and lists what a finger can reach at
 * the moment. A Target stores text, a node, a pixel or a world point, and looks up the node or
 * projects the point anew at each call. For a node the path runs from its colliders or rectangle
 * to a footprint on screen, then to a list of sample points, then to a hit test on each until one
 * leads back to the node. Touchables runs that same search for the receivers.
 */
#include "tools/drive/Target.h"

#include "engine/core/Core.h"
#include "engine/formats/Texts.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiRect.h"
#include "input/touch/TouchInput.h"
#include "tools/drive/Inspect.h"

namespace Drive {
namespace {

// Being odd, this puts one sample exactly in the centre of the grid; a search makes at most 7 * 7
// + 1 = 50 hit tests a node.
constexpr int SamplesPerSide = 7;

// Where a node shows. Either part may be off screen.
struct Footprint {
  std::optional<Vec2> middle;  // none behind the camera
  Rect area;
};

// "0.5,0.25" on a 1920 x 1080 screen gives pixel (960, 270). Text without a comma, or without a
// number on either side of it, gives nothing and is then taken as a name.
std::optional<Vec2> ParsePoint(std::string_view text) {
  const auto comma = text.find(',');
  if (comma == text.npos) return std::nullopt;
  const auto x = Texts::ParseFloat(text.substr(0, comma)), y = Texts::ParseFloat(text.substr(comma + 1));
  return x && y ? std::optional(Vec2{*x, *y} * Screen::Size()) : std::nullopt;
}

// "Door:2" gives nodes[1], and plain "Door" the first. A number beyond the count gives null, while
// one below 1 or unreadable fails.
Ref<Node> FindByClass(std::string_view text) {
  const auto colon = text.find(':');
  const auto place = colon == text.npos ? 1 : Texts::ParseInt(text.substr(colon + 1));
  if (!place || *place < 1) throw Failure(fmt::format("in @{} the number must be 1 or more", text));
  const auto nodes = NodesWithClass(text.substr(0, colon));
  return *place <= CountOf(nodes) ? nodes[*place - 1] : nullptr;
}

Ref<Node> FindByName(const std::string& text) {
  if (const Ref<Node> active = Scenes::FindNode(text)) return active;
  for (Ref<Node> node : Scenes::AllNodes(IncludeInactive::Yes)) {
    // The slash put before both sides makes whole path parts match: "Door" fits "Hall/Door" but
    // not "Hall/TrapDoor".
    if (("/" + node->Path()).ends_with("/" + text)) return node;
  }
  return nullptr;
}

bool IsOnScreen(Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= Screen::Size().x && point.y <= Screen::Size().y;
}

std::optional<Vec2> PixelOf(Ref<Camera> camera, Vec3 worldPoint) {
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(worldPoint);
  return point.z > 0 ? std::optional(XY(point)) : std::nullopt;
}

// The topmost one that draws the layer and lets fingers through.
Ref<Camera> CameraFor(int layer) {
  Ref<Camera> found = Camera::Main();
  // The last match wins, so the order of Camera::All decides; with no match the main camera stays.
  for (Ref<Camera> camera : Camera::All()) {
    const bool takesFingers = camera == Camera::Main() || camera->Get<PhysicsRaycaster>();
    if (takesFingers && Layers::Contains(camera->layers, layer)) found = camera;
  }
  return found;
}

// The colliders through which fingers reach a node: its own, or else those of its parts.
std::vector<Ref<Collider>> CollidersOf(Ref<Node> node) {
  const auto isUntouchable = [](Ref<Collider> collider) {
    return !collider->IsActiveAndEnabled() || collider->GetNode()->Layer() == Layers::IgnoreRaycast;
  };
  auto colliders = node->GetAll<Collider>();
  std::erase_if(colliders, isUntouchable);
  if (!colliders.empty()) return colliders;
  colliders = node->GetAllInChildren<Collider>();
  // A part that answers to another receiver, such as a button inside a panel, is left out, as a
  // touch there would not go to this node.
  std::erase_if(colliders, [&](Ref<Collider> collider) {
    return isUntouchable(collider) ||
           EventSystem::ReceiverAbove(collider->GetNode()) != EventSystem::ReceiverAbove(node);
  });
  return colliders;
}

Rect AreaOf(Ref<Camera> camera, const Bounds& bounds) {
  Vec2 low(Infinity), high(-Infinity);
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of `corner` pick the low or high end of each axis: 5 is binary 101, so high x, low
    // y, high z.
    const auto pixel = PixelOf(camera, bounds.min + bounds.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    // With a corner behind the camera the projected corners no longer bound the box, so the whole
    // screen is searched.
    if (!pixel) return Rect::FromCorners({}, Screen::Size());
    low = glm::min(low, *pixel);
    high = glm::max(high, *pixel);
  }
  return Rect::FromCorners(low, high);
}

Footprint FootprintOf(UiRect& rect) {
  const Rect local = rect.LocalRect();
  const Vec2 a = rect.LocalToScreen(local.Min()), b = rect.LocalToScreen(local.Max());
  return {rect.LocalToScreen(local.Center()), Rect::FromCorners(glm::min(a, b), glm::max(a, b))};
}

Footprint FootprintOf(Ref<Node> node) {
  // A collider takes precedence over the rectangle when a node has both.
  if (const auto rect = node->Get<UiRect>(); rect && !node->Get<Collider>()) return FootprintOf(*rect);
  const auto colliders = CollidersOf(node);
  if (colliders.empty()) return {PixelOf(CameraFor(node->Layer()), node->Position())};
  Bounds bounds = colliders.front()->WorldBounds();
  for (Ref<Collider> collider : colliders) bounds.Encapsulate(collider->WorldBounds());
  const Ref<Camera> camera = CameraFor(colliders.front()->GetNode()->Layer());
  return {PixelOf(camera, bounds.Center()), AreaOf(camera, bounds)};
}

// The middle, then a grid over the part that is on screen, from the inside out.
std::vector<Vec2> PointsToTry(const Footprint& footprint) {
  std::vector<Vec2> points;
  // Clipped to the screen; a footprint wholly outside leaves low >= high on some axis, and so no
  // grid.
  const Vec2 low = glm::max(footprint.area.Min(), Vec2(0)), high = glm::min(footprint.area.Max(), Screen::Size());
  if (low.x < high.x && low.y < high.y) {
    for (int i = 0; i < SamplesPerSide * SamplesPerSide; ++i) {
      // The half centres each sample in its cell: over 0..70 pixels they fall at 5, 15, 25 and so
      // on to 65.
      points.push_back(low + (high - low) * (Vec2(i % SamplesPerSide, i / SamplesPerSide) + 0.5f) / SamplesPerSide);
    }
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return SqrMagnitude(point - (low + high) / 2); });
  }
  if (footprint.middle && IsOnScreen(*footprint.middle)) points.insert(points.begin(), *footprint.middle);
  return points;
}

}  // namespace

// The parameter has been moved from by the time `pixel` is set, hence this->text; it relies on
// `text` being declared before `pixel`.
Target::Target(std::string text) : text(std::move(text)), pixel(ParsePoint(this->text)) {}

Ref<Node> Target::FindNode() const {
  if (pixel || worldPoint) {
    const auto point = TryMiddle();
    return point ? EventSystem::HitTest(*point).node : nullptr;
  }
  if (text.empty()) return node;
  return text.starts_with('@') ? FindByClass(text.substr(1)) : FindByName(text);
}

Ref<Node> Target::RequireNode() const {
  const Ref<Node> found = FindNode();
  if (!found) throw Failure(fmt::format("no node for {}", Describe()));
  return found;
}

// Nothing for an inactive node or a point off screen, but a node that can't be found still throws,
// through RequireNode.
std::optional<Vec2> Target::TryMiddle() const {
  std::optional<Vec2> point = pixel;
  if (worldPoint) point = PixelOf(Camera::Main(), *worldPoint);
  if (!pixel && !worldPoint && RequireNode()->IsActive()) point = FootprintOf(RequireNode()).middle;
  return point && IsOnScreen(*point) ? point : std::nullopt;
}

// Falls back to the middle when no sample reaches the node, so a result may lie under something
// else.
std::optional<Vec2> Target::TryPressPoint() const {
  const auto reachable = pixel || worldPoint ? std::nullopt : ReachablePoint(RequireNode());
  return reachable ? reachable : TryMiddle();
}

// A node whose middle is off screen can still have a visible part, which PressPoint looks for
// before it fails.
Vec2 Target::Middle() const {
  const auto middle = TryMiddle();
  return middle ? *middle : PressPoint();
}

Vec2 Target::PressPoint() const {
  if (const auto point = TryPressPoint()) return *point;
  const bool inactive = !pixel && !worldPoint && !RequireNode()->IsActive();
  throw Failure(fmt::format("{} is {}", Describe(), inactive ? "not active" : "off screen"));
}

std::string Target::Describe() const {
  if (!text.empty()) return text;
  if (pixel) return fmt::format("pixel {}", *pixel);
  if (worldPoint) return fmt::format("point {}", *worldPoint);
  return node ? node->Path() : "an empty reference";
}

std::vector<Ref<Node>> Receivers() {
  auto nodes = Scenes::AllNodes();
  std::erase_if(nodes, [](Ref<Node> node) { return !EventSystem::IsReceiver(node); });
  return nodes;
}

std::vector<Vec2> PointsOn(Ref<Node> node) { return PointsToTry(FootprintOf(node)); }

std::optional<Vec2> ReachablePoint(Ref<Node> node) {
  if (!node->IsActive()) return std::nullopt;
  const Ref<Node> receiver = EventSystem::ReceiverAbove(node);
  for (Vec2 point : PointsOn(node)) {
    const Ref<Node> hit = EventSystem::HitTest(point).node;
    // Being inside the node is not enough: a hit on a button within a panel has the button as its
    // receiver, and doesn't count for the panel.
    if (hit && hit->IsWithin(node) && EventSystem::ReceiverAbove(hit) == receiver) return point;
  }
  return std::nullopt;
}

std::vector<Touchable> Touchables() {
  std::vector<Touchable> touchables;
  for (Ref<Node> receiver : Receivers()) {
    const auto input = receiver->Get<Wenmoor::TouchInput>();
    // Receivers without a TouchInput stay in; only one that says it is untouchable is dropped,
    // before the costlier search for a point.
    if (input && !input->IsTouchable()) continue;
    if (const auto point = ReachablePoint(receiver)) touchables.push_back({receiver, *point});
  }
  return touchables;
}

}  // namespace Drive
