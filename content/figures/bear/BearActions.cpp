/*
 * Builds the clips for the bear's actions, along with the face, ear and hop pieces that they
 * share. A clip is a chain of keyed tracks on named nodes, and With merges a smaller clip into it.
 * BothSides mirrors the right limbs keyed before it in the chain, so its place matters. Tracks on
 * the same node add up, so that a Wiggle trembles about the pose keyed beside it.
 */
#include "content/figures/bear/BearClips.h"

namespace Content::BearClips {
namespace {

using namespace Tracks;

constexpr Vec3 PawSwungBack = PawAt(0.5f, 0.22f, -0.24f);

Clip FaceWith(Clip clip, Expression expression, const std::function<Track<float>(float)>& track) {
  return clip.MaterialValue("Face", "_Joy", track(expression.joy))
      .MaterialValue("Face", "_Alarm", track(expression.alarm))
      .MaterialValue("Face", "_Open", track(expression.open))
      .MaterialValue("Face", "_Round", track(expression.round));
}

// A `takeOff` of 0.29 puts the top at 0.5 s, the touchdown at 0.71 s and the end at 0.91 s. The
// wind-up is keyed at 0.8 of it, not a fixed time earlier, so it stays after zero even for a
// take-off at 0.02 s.
Clip JumpWithFlair(const char* name, float takeOff) {
  constexpr float Flight = 0.42f;
  const float top = takeOff + Flight / 2, touchDown = takeOff + Flight;
  return Clip(name, touchDown + 0.2f)
      .Move("ReachRight", {{takeOff * 0.8f, PawSwungBack},
                           {top, PawAt(0.76f, 0.7f, 0.14f), Ease::OutCubic},
                           {touchDown, PawOutstretched}})
      .Turn("LegRight", {{takeOff, Zero}, {top, {-22, 0, 16}}, {touchDown, Zero}})
      .BothSides()
      .Turn("Torso", {{takeOff * 0.8f, {14, 0, 0}}, {top, {-5, 0, 0}}, {touchDown + 0.06f, {8, 0, 0}}})
      .With(Hop(0.5f, takeOff, touchDown))
      .With(Face({.open = 0.7f}, takeOff, touchDown + 0.1f));
}

// The paw stops beside the muzzle and swings what it holds across the mouth, where +z tips it towards the face. The
// head stops looking about.
Clip AtTheMouth(const char* name, float seconds, Vec3 paw, float arrival, float departure) {
  constexpr Vec3 Inwards{0, -85, 0};
  // Starts and ends at PawHolding, to join the holding pose without a jerk. Key times must ascend,
  // so `departure` + 0.3 may not pass `seconds`: Drink is back at 1.4 s of 1.7, Eat at 1 s of 1.6.
  return Clip(name, seconds)
      .Move("ReachRight", {{0, PawHolding},
                           {arrival, paw, Ease::InOutCubic},
                           {departure, paw},
                           {departure + 0.3f, PawHolding},
                           {seconds, PawHolding}})
      .Turn("ReachRight", {{arrival, Inwards}, {departure, Inwards}, {departure + 0.3f, Zero}})
      .Turn("Neck", Still(Zero));
}

}  // namespace

Clip Face(Expression expression) {
  // The values stand still, so the length of the loop does not matter.
  return FaceWith(Clip("Face", 1, Clip::Loop), expression, [](float value) { return Still(value); });
}

Clip Face(Expression expression, float from, float to) {
  // Taken once to fade in and once to fade out, so `from` and `to` must be more than 0.18 s apart
  // or the keys cross.
  constexpr float Change = 0.09f;
  return FaceWith(Clip("Face", to), expression, [=](float value) {
    return Track<float>{{from, 0}, {from + Change, value}, {to - Change, value}, {to, 0}};
  });
}

Clip EarFlop(float from, float to) {
  return Clip("EarFlop", to).Turn("EarRight", Settle({30, 0, -26}, 1.5f, from, to)).BothSides();
}

Clip Hop(float height, float takeOff, float touchDown) {
  constexpr float Recovery = 0.28f, Crouch = -0.18f;
  // Easing out on the rise and in on the fall makes the arc of a thrown ball. A hop from 0.18 to
  // 0.56 s crouches at 0.153, tops at 0.37 and squashes at 0.62. The flight must last over 0.12 s
  // to keep the squash keys in order.
  const float top = (takeOff + touchDown) / 2;
  return Clip("Hop", touchDown + Recovery)
      .Move("Body", {{takeOff, Zero}, {top, Up * height, Ease::OutQuad}, {touchDown, Zero, Ease::InQuad}})
      .Squash("Body", {{takeOff * 0.85f, Crouch},
                       {takeOff + 0.06f, 0.13f},
                       {top, 0},
                       {touchDown - 0.01f, 0.06f},
                       {touchDown + 0.06f, -0.15f, Ease::OutQuad},
                       {touchDown + 0.18f, 0.03f}})
      .With(EarFlop(touchDown - 0.05f, touchDown + Recovery));
}

Clip Wave() {
  // Without BothSides only the right paw waves. It is up from 0.27 to 0.98 s, and
  // BearPoses::Waving freezes it in between, at 0.5 s.
  return Clip("Wave", 1.2f)
      .Move("ReachRight", {{0.07f, {0, -0.02f, -0.05f}}, {0.27f, PawWaving, Ease::OutBack}, {0.98f, PawWaving}})
      .Move("ReachRight", Wiggle({0.13f, -0.12f, 0}, 3, 0.2f, 1.05f))
      .Turn("Torso", {{0.07f, {0, 0, -2}}, {0.3f, {0, -6, 8}, Ease::OutBack}, {0.95f, {0, -6, 7}}})
      .Turn("Head", {{0.35f, {0, 5, 9}, Ease::OutBack}, {0.95f, {0, 5, 7}}})
      .Squash("Body", {{0.07f, -0.05f}, {0.25f, 0.04f}, {0.45f, 0}})
      .With(Face({.open = 0.75f}, 0.1f, 1.15f));
}

Clip Cheer() {
  // A second, lower hop is keyed by hand, and the paws are up again just before its top at 0.82 s.
  // BearPoses::Cheering stops at 0.42 s, within the first hop, so retiming that changes the
  // statues.
  return Clip("Cheer", 1.25f)
      .Move("ReachRight", {{0.15f, PawAt(0.4f, 0.3f, 0.34f)},
                           {0.32f, PawRaised, Ease::OutBack},
                           {0.5f, PawRaised},
                           {0.64f, PawAt(0.68f, 0.58f, 0.24f)},
                           {0.78f, PawRaised, Ease::OutBack},
                           {1.02f, PawRaised}})
      .BothSides()
      .Turn("Head", {{0.15f, {10, 0, 0}}, {0.35f, {-10, 0, 6}}, {0.62f, Zero}, {0.85f, {-8, 0, -6}}})
      .With(Hop(0.4f, 0.18f, 0.56f))
      .Move("Body", {{0.68f, Zero}, {0.82f, Up * 0.2f, Ease::OutQuad}, {0.96f, Zero, Ease::InQuad}})
      .Squash("Body", Settle(-0.16f, 1, 0.96f, 1.25f))
      .With(Face({.joy = 1, .open = 1}, 0.12f, 1.22f));
}

Clip Laugh() {
  // Each Wiggle fits the ten chuckles into 1.8 s, 0.18 s apiece, so belly, mouth, head and ears
  // keep one rhythm.
  constexpr float Seconds = 2.15f, Chuckles = 10;
  constexpr Vec3 OnTummy = PawAt(0.3f, 0.2f, 0.36f);
  return Clip("Laugh", Seconds)
      .Move("ReachRight", {{0.25f, OnTummy}, {1.85f, OnTummy}})
      .Turn("EarRight", Wiggle({0, 0, 10}, Chuckles, 0.2f, 2))
      .BothSides()
      .Turn("Torso", {{0.12f, {6, 0, 0}},
                      {0.4f, {-11, 0, 0}, Ease::OutBack},
                      {0.9f, {-9, 0, 5}},
                      {1.25f, {13, 0, 0}},
                      {1.5f, {10, 0, -4}},
                      {1.8f, {-4, 0, 0}}})
      .Turn("Head", {{0.4f, {-8, 0, 4}}, {0.9f, {-6, 0, 9}}, {1.3f, {-3, 0, -6}}, {1.8f, {-3, 0, -7}}})
      .Turn("Head", Wiggle({3, 0, 0}, Chuckles, 0.2f, 2))
      .Squash("Body", Wiggle(0.04f, Chuckles, 0.15f, 1.95f))
      .With(Face({.joy = 1, .open = 0.82f}, 0.05f, 2.1f))
      .MaterialValue("Face", "_Open", Wiggle(0.2f, Chuckles, 0.15f, 1.95f));
}

Clip FreakOut() {
  constexpr Vec3 AtCheek = PawAt(0.5f, 0.72f, 0.38f);
  // The shaking of the paws is keyed after BothSides, one paw at a time: mirrored, they would rise
  // and sink together, while here one rises 0.2 as the other sinks.
  return Clip("FreakOut", 2.3f)
      .Move("ReachRight",
            {{0.08f, Zero}, {0.2f, PawRaised, Ease::OutBack}, {1.15f, PawRaised}, {1.35f, AtCheek}, {1.9f, AtCheek}})
      .Turn("EarRight", {{0.2f, {0, 0, 18}}, {1.1f, {0, 0, 12}}, {1.4f, {-15, 0, -24}}, {1.9f, {-15, 0, -24}}})
      .BothSides()
      .Move("ReachRight", Wiggle({0.04f, -0.2f, 0.12f}, 5, 0.3f, 1.25f))
      .Move("ReachLeft", Wiggle({0.04f, 0.2f, -0.12f}, 5, 0.3f, 1.25f))
      .With(Hop(0.32f, 0.08f, 0.4f))
      .Turn("Body", Wiggle({0, 0, 6}, 4, 0.45f, 1.35f))
      .Turn("Torso", {{0.2f, {-12, 0, 0}}, {1.1f, {-6, 0, 0}}, {1.4f, {5, 0, 0}}, {1.9f, {5, 0, 0}}})
      .Turn("Head", Wiggle({0, 24, 0}, 2, 0.4f, 1.3f))
      .Turn("Torso", Wiggle({0, 4, 1}, 7, 1.3f, 2))
      .With(Face({.alarm = 1, .open = 1, .round = 1}, 0.03f, 2.15f));
}

Clip JumpOnSpot() { return JumpWithFlair("JumpOnSpot", 0.29f); }
Clip JumpInstantly() { return JumpWithFlair("JumpInstantly", 0.02f); }

// It is triggered a tenth of a second before the feet touch.
Clip Land() {
  // With the touch at 0.1 s, the deepest squash comes 0.06 s later, as in Hop.
  return Clip("Land", 0.45f)
      .Move("ReachRight", {{0, PawOutstretched}, {0.16f, PawAt(0.68f, 0.26f, 0.16f)}})
      .BothSides()
      .Squash("Body", {{0.08f, 0.05f}, {0.16f, -0.2f, Ease::OutQuad}, {0.32f, 0.05f}})
      .Turn("Head", {{0.08f, Zero}, {0.2f, {9, 0, 0}}})
      .With(EarFlop(0.1f, 0.45f));
}

// Lands on its bottom, shakes its head, and hops up none the worse.
Clip Tumble() {
  // Seated lowers the stance until the bottom is on the ground. The legs swing forward by the same
  // 0.08 s, or they would go through it, and are back under the body at 0.98 s, before the feet
  // touch at 1.03 s.
  constexpr Vec3 Seated{0, -BearSkeleton::BottomHeight, 0}, LegOut{-84, 22, 0}, Propped = PawAt(0.62f, 0.06f, -0.1f);
  return Clip("Fall", 1.2f)
      .Turn("LegRight", {{0.08f, LegOut}, {0.2f, {-112, 22, 0}}, {0.38f, LegOut}, {0.78f, LegOut}, {0.98f, Zero}})
      .Move("LegRight", {{0.08f, Forward * 0.13f}, {0.78f, Forward * 0.13f}, {0.98f, Zero}})
      .Move("ReachRight",
            {{0, PawRaised}, {0.2f, PawOutstretched}, {0.38f, Propped}, {0.76f, Propped}, {0.92f, PawOutstretched}})
      .BothSides()
      .Move("Stance", {{0.08f, Seated, Ease::InQuad},
                       {0.2f, Seated + Up * 0.1f, Ease::OutQuad},
                       {0.32f, Seated, Ease::InQuad},
                       {0.78f, Seated},
                       {0.93f, Up * 0.14f, Ease::OutQuad},
                       {1.03f, Zero, Ease::InQuad}})
      .Squash(
          "Body",
          {{0.09f, -0.24f}, {0.2f, 0.06f}, {0.34f, -0.07f}, {0.45f, 0}, {0.76f, -0.1f}, {0.88f, 0.1f}, {1.07f, -0.09f}})
      .Turn("Torso", {{0.2f, {-16, 0, 0}}, {0.6f, {-6, 0, 0}}, {0.78f, {12, 0, 0}}})
      .Turn("Head", Wiggle({0, 16, 5}, 2, 0.32f, 0.78f))
      .With(EarFlop(0.06f, 0.6f))
      .With(Face({.alarm = 1, .open = 0.6f, .round = 1}, 0, 0.5f))
      .With(Face({.joy = 1, .open = 0.6f}, 0.55f, 1.15f));
}

Clip Bend(float degrees) {
  // The head gives back 0.4 of the bend: at 40 degrees it turns by -16 and ends up tilted by 24.
  const Vec3 bent = Right * degrees, chinUp = bent * -0.4f;
  return Clip("Bend", 0.55f)
      .Turn("Torso", {{0, bent}, {0.26f, bent}, {0.47f, {-4, 0, 0}}})
      .Turn("Head", {{0, chinUp}, {0.26f, chinUp}})
      .Squash("Body", {{0, -0.07f}, {0.26f, -0.07f}, {0.45f, 0.02f}});
}

// The paw closes on the thing at 0.2 s.
Clip Reach() {
  constexpr Vec3 Far = PawAt(0.3f, 0.42f, 0.68f);
  // The paw rests at Far from 0.17 to 0.24 s, so that it is still at the moment of the grip.
  return Clip("Hand_Reach_Right", 0.42f)
      .Move("ReachRight", {{0, PawHolding}, {0.17f, Far, Ease::OutCubic}, {0.24f, Far}, {0.42f, PawHolding}});
}

Clip Drink() {
  // The extra paw tracks begin and end at zero because they are offsets from AtTheMouth's path.
  // The second face starts at 1.11 s, just as the first begins its 0.09 s fade, so the joy carries
  // over.
  return AtTheMouth("Drink_RightHand", 1.7f, PawAt(0.29f, 0.64f, 0.62f), 0.3f, 1.1f)
      .Move("ReachRight", {{0.3f, Zero}, {0.6f, {0, 0.12f, 0}}, {1, {0, 0.17f, -0.02f}}, {1.25f, Zero}})
      .Turn("ReachRight", {{0.22f, Zero}, {0.55f, {0, 0, 42}}, {1, {0, 0, 58}}, {1.25f, Zero}})
      .Turn("Head", {{0.25f, {7, 0, 0}}, {0.6f, {-8, 0, 0}}, {1, {-12, 0, 0}}, {1.3f, {3, 0, 0}}, {1.5f, {-2, 0, 7}}})
      .Turn("Torso", {{0.25f, {3, 0, 0}}, {1, {-8, 0, 0}}, {1.3f, {2, 0, 0}}})
      .Squash("Torso", Wiggle(0.025f, 3, 0.4f, 1.1f))
      .With(Face({.joy = 1, .open = 0.4f, .round = 1}, 0.2f, 1.2f))
      .With(Face({.joy = 1, .open = 0.8f}, 1.11f, 1.7f));
}

Clip Eat() {
  constexpr float Chews = 5;
  // The mouth is open as the paw arrives at 0.28 s and shuts by 0.38 s for the bite. Head and jaw
  // share five chews from 0.35 to 1.5 s, 0.23 s each, so they move together.
  return AtTheMouth("Eat_RightHand", 1.6f, PawAt(0.25f, 0.6f, 0.6f), 0.28f, 0.7f)
      .Turn("ReachRight", {{0.28f, {0, 0, 18}}, {0.7f, {0, 0, 18}}, {1, Zero}})
      .Turn("Head", {{0.2f, {-8, 0, 0}}, {0.36f, {8, 0, 0}, Ease::OutBack}, {0.7f, {4, 0, 0}}, {0.9f, Zero}})
      .Turn("Head", Wiggle({0, 0, 7}, 1.5f, 0.7f, 1.6f))
      .Squash("Head", Wiggle(0.045f, Chews, 0.35f, 1.5f))
      .With(Face({.open = 1}, 0.03f, 0.38f))
      .With(Face({.joy = 1, .open = 0.2f}, 0.36f, 1.58f))
      .MaterialValue("Face", "_Open", Wiggle(0.22f, Chews, 0.35f, 1.5f));
}

}  // namespace Content::BearClips
