/*
 * Makes each tween of a node from a `begin` that reads the pose in the first update and returns a
 * function which writes it from the fraction. Moves, scales and Euler turns go through To with an
 * Access; quaternion turns, hops, swings and paths build their own functions for Custom. Punches
 * and shakes plan their stops when the tween is made, so a replay repeats them, while the pose
 * they start from is read later.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Lists.h"
#include "engine/math/Random.h"

namespace Engine::Tweens {
namespace {

// One of a node's vectors.
struct Access {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
  const char* property;

  Vec3 Get(Ref<Node> node) const { return ((*node).*get)(); }
  void Set(Ref<Node> node, Vec3 value) const { ((*node).*set)(value); }
};

constexpr const char* RotationProperty = "rotation";
constexpr Access WorldPosition{&Node::Position, &Node::SetPosition, "position"};
// Shares its property name with the world position, so that the newer of a local and a world move
// overrules the older.
constexpr Access LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition, "position"};
constexpr Access WorldAngles{&Node::EulerAngles, &Node::SetEulerAngles, RotationProperty};
constexpr Access LocalAngles{&Node::LocalEulerAngles, &Node::SetLocalEulerAngles, RotationProperty};
constexpr Access LocalScale{&Node::LocalScale, &Node::SetLocalScale, "scale"};

TweenHandle ToVector(Ref<Node> node, Access access, Vec3 to, float seconds) {
  const auto get = [=] { return access.Get(node); };
  return To(node, get, [=](Vec3 value) { access.Set(node, value); }, to, seconds, access.property);
}

// Reads the vector afresh at each step and replaces one axis, so tweens of different axes run
// together. Each is named by its axis: a MoveLocalX overrules an older MoveX, but not a MoveY.
TweenHandle ToAxis(Ref<Node> node, Access access, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    Vec3 vector = access.Get(node);
    vector[axis] = value;
    access.Set(node, vector);
  };
  return To(node, [=] { return access.Get(node)[axis]; }, set, to, seconds, std::string(1, "xyz"[axis]));
}

TweenHandle ToRotation(Ref<Node> node, Quat (Node::*get)() const, void (Node::*set)(Quat), Quat to, float seconds) {
  const auto begin = [=]() -> Apply {
    // Unclamped, so that an ease which overshoots turns past `to`.
    return [=, from = ((*node).*get)()](float fraction) { ((*node).*set)(SlerpUnclamped(from, to, fraction)); };
  };
  return Custom(node, seconds, begin, RotationProperty);
}

// It names no property: a hop on the spot must not strand the move that it interrupts.
TweenHandle Hop(Ref<Node> node, Access access, Vec3 to, float height, int hops, float seconds) {
  const auto begin = [=]() -> Apply {
    return [=, from = access.Get(node)](float fraction) {
      // Two hops at fraction 0.25 are halfway through the first: 4 * 0.5 * 0.5 = 1, the full
      // height. Fraction 1 is handled apart below, to land on `to` exactly.
      const float inHop = Repeat(fraction * std::max(hops, 1), 1);
      access.Set(node,
                 fraction == 1 ? to : LerpUnclamped(from, to, fraction) + Up * (4 * inHop * (1 - inHop) * height));
    };
  };
  return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

// Offsets to pass through, from zero and back to zero.
class Swings {
 public:
  // Half a second at 10 gives 5. Two is the least, as the last swing only returns to zero.
  static int CountFor(int vibrato, float seconds) { return std::max(TruncateToInt(vibrato * seconds), 2); }

  void Add(Vec3 offset, float timeShare) { stops.push_back({stops.back().time + timeShare, offset}); }

  Vec3 At(float fraction) const {
    const float time = Clamp01(fraction) * stops.back().time;
    // The search leaves out the first stop, so that `to` has one before it, and the last, which it
    // falls back on. It needs at least one Add. With stops at 0, 1, 3 and 6, fraction 0.75 is time
    // 4.5, midway between the last two.
    const auto to = std::ranges::lower_bound(stops.begin() + 1, stops.end() - 1, time, {}, &Stop::time);
    const auto from = to - 1;
    return Lerp(from->offset, to->offset, Eased(Ease::OutQuad, InverseLerp(from->time, to->time, time)));
  }

 private:
  struct Stop {
    float time = 0;
    Vec3 offset;
  };
  std::vector<Stop> stops{Stop{}};
};

// Each swing is smaller and slower than the one before.
Swings PunchSwings(Vec3 offset, float seconds, Punch punch) {
  Swings swings;
  const int count = Swings::CountFor(punch.vibrato, seconds);
  for (int i = 0; i < count; ++i) {
    // Four swings at full elasticity reach 1, -0.75, 0.5 and 0 times the offset and take 1, 2, 3
    // and 4 tenths of the time. Elasticity 0 comes back only to the start between swings out.
    const float left = i == count - 1 ? 0 : 1 - static_cast<float>(i) / count;
    swings.Add(offset * (i % 2 == 0 ? left : -left * Clamp01(punch.elasticity)), i + 1);
  }
  return swings;
}

Swings ShakeSwings(Vec3 strength, float seconds, Shake shake) {
  Swings swings;
  const int count = Swings::CountFor(shake.vibrato, seconds);
  // 1 on an axis that has strength and 0 on the others, so that the normalized direction spends
  // its length on the free axes alone.
  const Vec3 freeAxes = glm::abs(glm::sign(strength));
  Vec3 direction = Random::OnUnitSphere();
  for (int i = 0; i < count; ++i) {
    const float miss = Random::Range(-shake.randomness, shake.randomness);
    direction = Normalized(AngleAxis(miss, Random::OnUnitSphere()) * -direction * freeAxes);
    const float left = i == count - 1 ? 0 : shake.fadeOut ? 1 - static_cast<float>(i) / count : 1;
    // Without fading, the swings are equally long and keep full strength until the last, which
    // returns to zero.
    swings.Add(direction * strength * left, shake.fadeOut ? i + 1 : 1);
  }
  return swings;
}

TweenHandle Swing(Ref<Node> node, Access access, Swings swings, float seconds, bool additive) {
  const auto begin = [=]() -> Apply {
    return [=, base = access.Get(node), shown = Zero](float fraction) mutable {
      // Takes off the offset shown last to find where other movers have put the node: at 8 with 2
      // shown, the base is 6. Otherwise the base stays as read at the start, and the swing
      // overwrites other movers.
      if (additive) base = access.Get(node) - shown;
      shown = swings.At(fraction);
      access.Set(node, base + shown);
    };
  };
  // Linear, because Swings eases each swing by itself.
  return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

TweenHandle SwingOnTopOfRotation(Ref<Node> node, Swings swings, float seconds) {
  const auto begin = [=]() -> Apply {
    return [=, shown = Identity](float fraction) mutable {
      const Quat turn = Euler(swings.At(fraction));
      // Undoes the turn shown last and applies the new one, in quaternions because the Euler
      // angles of combined turns do not simply add.
      node->SetLocalRotation(turn * Inverse(std::exchange(shown, turn)) * node->LocalRotation());
    };
  };
  return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

Vec3 PointAlong(const std::vector<Vec3>& points, float fraction) {
  float length = 0;
  for (int i = 1; i < CountOf(points); ++i) length += Distance(points[i - 1], points[i]);
  float left = fraction * length;
  for (int i = 1; i < CountOf(points) && fraction < 1; ++i) {
    const float leg = Distance(points[i - 1], points[i]);
    // Legs of 3 and 1 at fraction 0.875 leave 0.5 after the first, so halfway along the second.
    // From fraction 0 up, a leg of no length is passed over.
    if (left < leg) return Lerp(points[i - 1], points[i], InverseLerp(0, leg, left));
    left -= leg;
  }
  // Reached at fraction 1 and beyond, and when all points coincide. `points` must not be empty.
  return points.back();
}

}  // namespace

TweenHandle Move(Ref<Node> node, Vec3 to, float seconds) { return ToVector(node, WorldPosition, to, seconds); }
TweenHandle MoveX(Ref<Node> node, float to, float seconds) { return ToAxis(node, WorldPosition, 0, to, seconds); }
TweenHandle MoveY(Ref<Node> node, float to, float seconds) { return ToAxis(node, WorldPosition, 1, to, seconds); }
TweenHandle MoveZ(Ref<Node> node, float to, float seconds) { return ToAxis(node, WorldPosition, 2, to, seconds); }
TweenHandle MoveLocal(Ref<Node> node, Vec3 to, float seconds) { return ToVector(node, LocalPosition, to, seconds); }
TweenHandle MoveLocalX(Ref<Node> node, float to, float seconds) { return ToAxis(node, LocalPosition, 0, to, seconds); }
TweenHandle MoveLocalY(Ref<Node> node, float to, float seconds) { return ToAxis(node, LocalPosition, 1, to, seconds); }
TweenHandle MoveLocalZ(Ref<Node> node, float to, float seconds) { return ToAxis(node, LocalPosition, 2, to, seconds); }

TweenHandle MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds) {
  const auto begin = [node, points]() mutable -> Apply {
    // `begin` runs once, so a replay does not add the position again. It gives PointAlong at least
    // one point even if the list was empty.
    points.insert(points.begin(), node->Position());
    return [=](float fraction) { node->SetPosition(PointAlong(points, fraction)); };
  };
  return Custom(node, seconds, begin, WorldPosition.property);
}

TweenHandle Jump(Ref<Node> node, Vec3 to, float height, int hops, float seconds) {
  return Hop(node, WorldPosition, to, height, hops, seconds);
}
TweenHandle JumpLocal(Ref<Node> node, Vec3 to, float height, int hops, float seconds) {
  return Hop(node, LocalPosition, to, height, hops, seconds);
}

TweenHandle Rotate(Ref<Node> node, Quat to, float seconds) {
  return ToRotation(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}
TweenHandle RotateLocal(Ref<Node> node, Quat to, float seconds) {
  return ToRotation(node, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds);
}
TweenHandle Spin(Ref<Node> node, Vec3 toDegrees, float seconds) {
  // Bears the same property name as Rotate, so the newer of the two overrules the older.
  return ToVector(node, WorldAngles, toDegrees, seconds);
}
TweenHandle SpinLocal(Ref<Node> node, Vec3 toDegrees, float seconds) {
  return ToVector(node, LocalAngles, toDegrees, seconds);
}

TweenHandle Scale(Ref<Node> node, Vec3 to, float seconds) { return ToVector(node, LocalScale, to, seconds); }

TweenHandle PunchPosition(Ref<Node> node, Vec3 offset, float seconds, Punch punch) {
  return Swing(node, LocalPosition, PunchSwings(offset, seconds, punch), seconds, punch.additive);
}
TweenHandle PunchRotation(Ref<Node> node, Vec3 degrees, float seconds, Punch punch) {
  const Swings swings = PunchSwings(degrees, seconds, punch);
  // Without `additive`, the swing is added to the Euler angles read at the start.
  return punch.additive ? SwingOnTopOfRotation(node, swings, seconds)
                        : Swing(node, LocalAngles, swings, seconds, false);
}
TweenHandle PunchScale(Ref<Node> node, Vec3 offset, float seconds, Punch punch) {
  return Swing(node, LocalScale, PunchSwings(offset, seconds, punch), seconds, punch.additive);
}

TweenHandle ShakePosition(Ref<Node> node, Vec3 strength, float seconds, Shake shake) {
  return Swing(node, LocalPosition, ShakeSwings(strength, seconds, shake), seconds, false);
}
TweenHandle ShakeRotation(Ref<Node> node, Vec3 degrees, float seconds, Shake shake) {
  return Swing(node, LocalAngles, ShakeSwings(degrees, seconds, shake), seconds, false);
}

}  // namespace Engine::Tweens
