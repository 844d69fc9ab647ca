/*
 * Builds the meshes of the course out of simple solids, each placed and painted by calls chained
 * onto it. Most functions hand Model a name and a recipe; where arguments change the look, they go
 * into the key as well. The running track and the pennants follow lists of points and are built
 * directly instead. Parts that must be turned, squashed or mirrored as one are first gathered in a
 * kit of their own. Dimensions such as PodiumHeight and LampsMiddle are shared with the code that
 * places the models and fits their colliders, so mesh and touch area change together.
 */
#include "content/teaparty/course/CourseModels.h"

#include "content/toybox/BrickKind.h"

namespace Content::CourseModels {
namespace {

using namespace Palette;

constexpr Color Cardboard = Color::Hex(0xe0ac70), Straw = Color::Hex(0xf5d16b), Cinder = Color::Hex(0xf6b482);

Outline RoundStar(float radius) { return Outlines::Rounded(Outlines::Star(5, radius, radius / 2), radius / 10); }

// Hands back the piece so that a caller can go on to place it, as HurdleStands does. Left alone,
// as in the finish post, it stands at the origin.
Piece& AddBrick(MeshKit& kit, BrickSize size, Color color) { return kit.Add(BrickKind{size}.WholeMesh()).Paint(color); }

void AddBalloon(MeshKit& kit, Vec3 knot, Vec3 centre, Color color) {
  // The string sags 0.12 at its middle and ends at the balloon's centre, so its tip is hidden
  // inside the ball.
  kit.Sweep({knot, Lerp(knot, centre, 0.5f) + Down * 0.12f, centre}, 0.012f).Paint(Ivory);
  kit.Ball({0.62f, 2 * BalloonRadius, 0.62f}).At(centre).Paint(color, Lighter(color, 0.2f));
  kit.Cone(0.07f, 0.03f, 0.09f, 0.02f).At(centre + Down * 0.43f).Paint(color);
}

void AddChequers(MeshKit& kit, Vec2i count, float square, float thickness) {
  for (int x = 0; x < count.x; ++x) {
    for (int y = 0; y < count.y; ++y) {
      // Centres the board on the origin. With 4 squares of 0.2 the columns lie at -0.3, -0.1, 0.1
      // and 0.3. The count becomes a Vec2 before it is halved, since whole numbers would turn 1.5
      // into 1 and shift an even board.
      const Vec2 at = (Vec2(x, y) - Vec2(count - 1) / 2) * square;
      kit.Box({square, square, thickness}, 0).At(ToVec3(at)).Paint((x + y) % 2 ? Navy : White).Gloss(0.2f);
    }
  }
}

// One half of a box's side, with half of its porthole cut out.
Outline HalfSide(float holeHeight, float holeRadius) {
  constexpr int Steps = 12;
  Outline side{{0, 0}, {BoxLength / 2, 0}, {BoxLength / 2, BoxHeight}, {0, BoxHeight}};
  for (int i = 0; i <= Steps; ++i) {
    // The arc carries on from the last corner, down the open edge: from the top of the hole, out
    // to its full radius at the sixth step, and back in at the bottom. Run the other way, the
    // outline would cross itself. Being a half, the side needs no hole inside its outline, only
    // this bite out of its edge.
    side.push_back(Vec2(0, holeHeight) + holeRadius * Vec2(std::sin(Pi * i / Steps), std::cos(Pi * i / Steps)));
  }
  return side;
}

}  // namespace

MeshPtr StartBrick() {
  return Model("Course/StartBrick", [](MeshKit& kit) {
    kit.Box({1.9f, StartHeight, 1.9f}, 0.07f).At(Up * StartHeight / 2).Paint(Red);
    kit.Cylinder(0.19f, 0.13f).At(0.66f, StartHeight - 0.01f, 0.66f).Paint(Red).Around(4);
    const Outline arrow{{0, 0.72f},     {0.5f, 0.1f},  {0.2f, 0.1f}, {0.2f, -0.6f},
                        {-0.2f, -0.6f}, {-0.2f, 0.1f}, {-0.5f, 0.1f}};
    // The arrow is drawn upright and then laid flat. Its middle lies at the height of the brick's
    // top, so half its thickness is sunk in.
    kit.Extrude(Outlines::Rounded(arrow, 0.06f), 0.04f, 0.015f).Turn(90, 0, 0).At(Up * StartHeight).Paint(White);
  });
}

// The broom is a mesh of its own, so it can move while the stands stay put.
MeshPtr HurdleStands() {
  return Model("Course/HurdleStands", [](MeshKit& kit) {
    for (const float side : {-1.f, 1.f}) {
      AddBrick(kit, {2, 2}, side < 0 ? Blue : Violet).At(side * HurdleHalfWidth, 0, 0);
    }
  });
}

MeshPtr Broom() {
  return Model("Course/Broom", [](MeshKit& kit) {
    constexpr float Neck = 1.55f;
    kit.Capsule({-1.85f, 0, 0}, {Neck, 0, 0}, 0.085f).Paint(Red);
    // The bands are slightly thicker than the handle, 0.092 against 0.085, or they would vanish
    // inside it. Six at steps of 0.48 put the last at 0.95, well short of the neck.
    kit.Cylinder(0.092f, 0.22f, 0.01f).Turn(0, 0, -90).At(-1.45f, 0, 0).Paint(White).Repeat(6, Right * 0.48f);
    kit.Ball(0.24f).At(-1.85f, 0, 0).Paint(Yellow);
    for (int i = -3; i <= 3; ++i) {
      // The bristles fan out from 0.12 either side at the root to 0.42 at the tip, and the outer
      // ones end 0.06 shorter, which rounds the brush. The middle point of each sweep is pushed
      // outwards too, so they bend.
      const Vec3 root{Neck, 0.03f, i * 0.04f}, tip{Neck + 0.85f - std::abs(i) * 0.02f, 0.03f, i * 0.14f};
      kit.Sweep({root, Lerp(root, tip, 0.4f) + Forward * i * 0.03f, tip}, 0.11f, 0.085f)
          .Paint(i % 2 ? Straw : Yellow)
          .Gloss(0.4f);
    }
    kit.Box({0.16f, 0.3f, 0.62f}, 0.08f).At(Neck + 0.16f, 0.03f, 0).Paint(Blue);
  });
}

// The sign of flaps picks the end that stands open, and 0 gives a plain box. It also scales the
// distances and angles below, so it is meant to be -1, 0 or 1.
MeshPtr CardboardBox(Color paint, float flaps) {
  return Model(Key("Course/CardboardBox", paint, flaps), [&](MeshKit& kit) {
    constexpr float Wall = 0.06f, HoleHeight = 1.05f, HoleRadius = 0.52f, Gloss = 0.25f, Flap = 0.42f;
    constexpr float Side = BoxWidth / 2;
    // Two halves, turned opposite ways, meet at the middle of the porthole and make the whole
    // side.
    for (const float half : {-90.f, 90.f}) {
      auto& side = kit.Extrude(HalfSide(HoleHeight, HoleRadius), Wall, 0.004f).Turn(0, half, 0).At(Side, 0, 0);
      side.Paint(Darker(Cardboard, 0.06f), Cardboard).Gloss(Gloss);
    }
    // The far wall has no porthole. It glows, so that whoever is inside shows up against it
    // through the hole.
    kit.Box({Wall, BoxHeight, BoxLength}, 0.01f).At(-Side, BoxHeight / 2, 0).Paint(Butter).Matte().Glow(0.4f);
    kit.Torus(HoleRadius, 0.06f).Turn(0, 0, 90).At(Side + 0.02f, HoleHeight, 0).Paint(paint);
    kit.Box({0.03f, 0.2f, BoxLength - 0.04f}, 0.01f).At(Side + 0.03f, 0.24f, 0).Paint(paint).Mirror();
    kit.Box({BoxWidth + 0.1f, 0.08f, BoxLength}).At(Up * BoxHeight).Paint(Lighter(Cardboard, 0.1f)).Gloss(Gloss);
    kit.Extrude(RoundStar(0.48f), 0.05f, 0.015f).Turn(90, -90, 0).At(Up * (BoxHeight + 0.04f)).Paint(paint);
    if (flaps == 0) return;

    // Flap is 0.42 long, so its middle lies about 0.16 beyond the box's end. Multiplying by flaps
    // moves it to the other end for -1, and the tilts below change sign with it.
    const float end = flaps * (BoxLength / 2 + Flap * 0.38f);
    const Color inside = Lighter(Cardboard, 0.25f);
    kit.Box({BoxWidth, Wall, Flap}).Turn(-35 * flaps, 0, 0).At(0, BoxHeight + 0.12f, end).Paint(inside).Gloss(Gloss);
    auto& wing = kit.Box({Wall, BoxHeight - 0.1f, Flap}).Turn(0, 38 * flaps, 0).At(Side + 0.13f, BoxHeight / 2, end);
    wing.Paint(inside).Gloss(Gloss).Mirror();
  });
}

MeshPtr RopeStumps() {
  return Model("Course/RopeStumps", [](MeshKit& kit) {
    constexpr float Top = RopeHeight - 0.06f;
    for (const float end : {-1.f, 1.f}) {
      // The stumps' middles lie 0.1 beyond the ends of the rope, so the rope ends over wood.
      const Vec3 at = Forward * end * (RopeLength / 2 + 0.1f);
      kit.Cone(0.66f, 0.58f, Top, 0.05f).At(at).Paint(Bark).Gloss(0.4f);
      kit.Cylinder(0.5f, 0.02f, 0.01f).At(at + Up * Top).Paint(Lighter(Wood, 0.35f)).Gloss(0.3f);
      kit.Torus(0.3f, 0.018f).At(at + Up * (Top + 0.015f)).Paint(Wood);
      kit.Ball({0.34f, 0.22f, 0.34f}).At(at + Up * RopeHeight - Forward * end * 0.15f).Paint(Red);
      kit.Capsule(at + Right * 0.95f, at + Vec3{0.95f, 1, 0}, 0.06f).Paint(Ivory).Mirror();
      kit.Ball(0.28f).At(at + Vec3{0.95f, 1.08f, 0}).Paint(end < 0 ? Red : Yellow).Mirror();
    }
  });
}

MeshPtr BouncyBall() {
  return Model("Course/BouncyBall", [](MeshKit& kit) {
    constexpr float Radius = 0.72f;
    // The ball is decorated while it is still round, then squashed as a whole, so that rings and
    // stars squash with it.
    MeshKit ball;
    ball.Ball(2 * Radius).Paint(Pink, Lighter(Pink, 0.15f));
    for (const float y : {-0.3f, 0.3f}) {
      // The radius of the sphere at height y, less 0.02 to bed the ring in: at 0.3 it is about
      // 0.635.
      ball.Torus(std::sqrt(Radius * Radius - y * y) - 0.02f, 0.045f).At(Up * y).Paint(White);
    }
    ball.Extrude(RoundStar(0.21f), 0.1f, 0.02f).At(Backward * (Radius - 0.035f)).Paint(Yellow).Around(7);
    ball.Ball({0.5f, 0.12f, 0.5f}).At(Up * (Radius - 0.05f)).Paint(White);
    // Squashed, the ball is about 0.68 from middle to bottom. Set at 0.64, it sinks nearly 0.04
    // and looks weighty instead of touching at a point.
    kit.Add(ball).Scale({1.05f, 0.94f, 1.05f}).At(Up * 0.64f);
  });
}

MeshPtr TrafficCone(Color color) {
  return Model(Key("Course/TrafficCone", color), [&](MeshKit& kit) {
    kit.Box({0.78f, 0.11f, 0.78f}, 0.05f).At(Up * 0.055f).Paint(color);
    kit.Cone(0.32f, 0.08f, 0.92f, 0.07f).At(Up * 0.05f).Paint(color);
    // The band has to follow the cone's slope from just outside. At the band's foot the cone is
    // about 0.231 wide in radius against 0.245, and at its top about 0.171 against 0.185.
    kit.Cone(0.245f, 0.185f, 0.23f, 0.01f).At(Up * 0.39f).Paint(White);
  });
}

// Slender above its feet, since the runner passes behind it on the way round.
MeshPtr FinishArch() {
  return Model("Course/FinishArch", [](MeshKit& kit) {
    constexpr float Top = 3.1f, Sag = 0.35f;
    constexpr int Flags = 9;
    MeshKit post, flag;
    AddBrick(post, {2, 2}, Red);
    post.Box({0.5f, LayerHeight, 0.5f}, 0.05f).At(Up * 1.5f * LayerHeight).Paint(Yellow);
    post.Cylinder(0.075f, Top + 0.75f).Paint(White);
    post.Cylinder(0.085f, 0.24f, 0.01f).At(Up * 1.2f).Paint(Red).Repeat(4, Up * 0.48f);
    post.Extrude(RoundStar(0.24f), 0.14f, 0.04f).At(Up * (Top + 0.9f)).Paint(Yellow);
    AddChequers(flag, {4, 3}, 0.2f, 0.04f);
    post.Add(flag).At(0.47f, Top + 0.4f, 0);
    // One finished post, flag included, is moved out and mirrored. What is added to the kit later,
    // such as the balloons, is not part of this mirroring.
    kit.Add(post).At(Right * ArchHalfWidth).Mirror();

    // A parabola stands in for the hanging cord: across runs from -1 to 1, giving 3.1 at the posts
    // and 2.75 in the middle. The cord and its flags both ask it for their places, so the flags
    // stay on the cord when the sag changes.
    const auto onCord = [](float across) { return Vec3{across * ArchHalfWidth, Top - Sag * (1 - across * across), 0}; };
    const Outline pennant = Outlines::Rounded({{-0.16f, 0}, {0, -0.34f}, {0.16f, 0}}, 0.03f);
    kit.Sweep({onCord(-1), onCord(-0.5f), onCord(0), onCord(0.5f), onCord(1)}, 0.02f).Paint(Ivory);
    for (int i = 0; i < Flags; ++i) {
      // The divisor is a float on purpose; whole numbers would put every flag but the last at the
      // left end. The nine flags come out 0.21 apart.
      const float across = Lerp(-0.84f, 0.84f, i / (Flags - 1.f));
      kit.Extrude(pennant, 0.04f, 0.012f).Turn(0, 0, 18 * across).At(onCord(across)).Paint(Toys.at(i % Toys.size()));
    }
    // Two layers up is the top of the yellow block on the post, where both strings are tied.
    const Vec3 outerFoot{ArchHalfWidth, 2 * LayerHeight, 0};
    AddBalloon(kit, outerFoot, outerFoot + Vec3{0.6f, 1.3f, 0.2f}, Pink);
    AddBalloon(kit, outerFoot, outerFoot + Vec3{0.95f, 0.75f, -0.1f}, Teal);
  });
}

MeshPtr RunningTrack(const std::vector<Lane>& lanes) {
  constexpr float Edge = 0.14f;
  // A sweep is round, so its height is scaled down to almost nothing to make a ribbon.
  constexpr Vec3 Flat{1, 0.001f, 1};
  MeshKit kit;
  for (const Lane& lane : lanes) {
    // The wide ivory ribbon lies below the narrower cinder one, which leaves an edge of 0.14 on
    // each side. All lanes use the same two heights, so where lanes meet, the cinder of one covers
    // the edge of the other and no line crosses the track.
    kit.Sweep(lane.points, lane.halfWidth + Edge).Scale(Flat).At(Up * 0.006f).Paint(Ivory).Matte();
    kit.Sweep(lane.points, lane.halfWidth).Scale(Flat).At(Up * 0.016f).Paint(Cinder).Matte();
  }
  return kit.Build();
}

MeshPtr ChequeredLine() {
  return Model("Course/ChequeredLine", [](MeshKit& kit) {
    MeshKit squares;
    AddChequers(squares, {9, 2}, 0.37f, 0.01f);
    // Laid flat just above the cinder's 0.016, or the two would flicker. Nine squares of 0.37 make
    // 3.33, enough to span a lane of half-width 1.35 with its edges.
    kit.Add(squares).Turn(90, 0, 0).At(Up * 0.026f);
  });
}

MeshPtr BallMat() {
  return Model("Course/BallMat", [](MeshKit& kit) {
    kit.Cylinder(1.15f, 0.04f, 0.015f).Paint(Lilac).Gloss(0.3f);
    kit.Torus(1.15f, 0.06f).At(Up * 0.04f).Paint(Violet);
  });
}

MeshPtr Puddle() {
  return Model("Course/Puddle", [](MeshKit& kit) {
    constexpr Vec3 Oval{1.2f, 1, 1};
    constexpr float Radius = 1.65f;
    kit.Disc(Radius).Scale(Oval).At(Up * 0.03f).Paint(Water).Gloss(0.6f);
    kit.Disc(Radius * 0.7f).Scale(Oval).At(Up * 0.038f).Paint(Lerp(Water, Blue, 0.35f)).Gloss(0.6f);
    // The fixed seed gives the same ring of stones at each build.
    RandomGenerator random(5);
    // Steps of 11 to 15 degrees give between 24 and 33 stones. The ring isn't evened out at the
    // end, so the last gap can be narrower than the rest.
    for (float angle = 0; angle < 360; angle += random.Range(11, 15)) {
      const Vec3 size = Vec3{0.5f, 0.24f, 0.42f} * random.Range(0.8f, 1.15f);
      const Color shade = Lighter(Stone, random.Range(0, 0.5f));
      kit.Dome(size).Turn(0, angle, 0).At(AngleAxis(angle, Up) * Forward * Radius * Oval).Paint(shade).Gloss(0.2f);
    }
    for (const Vec3& at : {Vec3{-1.1f, 0.04f, -0.5f}, {-0.8f, 0.04f, 0.75f}}) {
      kit.Cylinder(0.3f, 0.03f, 0.01f).At(at).Paint(Leaf);
      kit.Dome({0.22f, 0.16f, 0.22f}).At(at).Paint(Rose, White);
    }
  });
}

MeshPtr RubberDuck() {
  return Model("Course/RubberDuck", [](MeshKit& kit) {
    // The body reaches 0.06 below the origin, so a duck placed at ground level sits in the puddle
    // and not on it.
    kit.Ball({0.52f, 0.42f, 0.66f}).At(0, 0.15f, 0).Paint(Yellow);
    kit.Sweep({{0, 0.18f, 0.15f}, {0, 0.36f, 0.38f}}, 0.14f, 0.04f).Paint(Yellow);
    kit.Ball({0.12f, 0.22f, 0.36f}).At(0.24f, 0.2f, 0.04f).Paint(Lerp(Yellow, Orange, 0.25f)).Mirror();
    kit.Ball(0.38f).At(0, 0.46f, -0.17f).Paint(Yellow);
    kit.Ball({0.22f, 0.09f, 0.22f}).At(0, 0.43f, -0.37f).Paint(Orange);
    kit.Ball(0.06f).At(0.1f, 0.53f, -0.305f).Paint(Ink).Mirror();
  });
}

MeshPtr StartLights() {
  return Model("Course/StartLights", [](MeshKit& kit) {
    AddBrick(kit, {2, 2}, Yellow);
    // The pole runs 0.2 up into the lamps' box, so no gap shows between them.
    kit.Cylinder(LightsPoleRadius, LampsMiddle - LampsSize.y / 2 + 0.2f).Paint(Ivory);
    kit.Box(LampsSize, 0.16f).At(Up * LampsMiddle).Paint(Navy);
    // The lamps sit at 2.4, 1.95 and 1.5, from red down to green. These heights are not taken from
    // LampsMiddle, so moving the box means changing them too.
    float y = 2.4f;
    for (const Color light : {Red, Yellow, Green}) {
      kit.Ball({0.38f, 0.38f, 0.22f}).At(0, y, -0.17f).Paint(light).Glow(0.5f);
      y -= 0.45f;
    }
  });
}

MeshPtr Podium() {
  return Model("Course/Podium", [](MeshKit& kit) {
    const auto step = [&](float x, float height, Color color) {
      kit.Box({1, height, 1}, 0.06f).At(x, height / 2, 0).Paint(color);
      kit.Extrude(RoundStar(height * 0.34f), 0.06f, 0.02f).At(x, height / 2, -0.5f).Paint(White);
    };
    step(-1, 0.5f, Teal);
    // The middle step takes the shared height because the trophy is set on top of it.
    step(0, PodiumHeight, Blue);
    step(1, 0.36f, Violet);
  });
}

MeshPtr Trophy() {
  return Model("Course/Trophy", [](MeshKit& kit) {
    // The profile, as radius and height, climbs the outside to the rim at 0.95 and comes back down
    // the inside to 0.55 on the axis. Without those last points the cup would have no hollow.
    const Outline cup{{0, 0.1f},      {0.22f, 0.1f},  {0.06f, 0.24f}, {0.06f, 0.38f}, {0.32f, 0.5f},
                      {0.37f, 0.95f}, {0.31f, 0.95f}, {0.26f, 0.6f},  {0, 0.55f}};
    kit.Box({0.52f, 0.12f, 0.52f}).At(Up * 0.06f).Paint(Berry);
    kit.Lathe(cup, 0.08f).Paint(Lerp(Yellow, Orange, 0.3f), Yellow).Glow(0.15f);
    kit.Sweep({{0.33f, 0.85f, 0}, {0.56f, 0.83f, 0}, {0.5f, 0.62f, 0}, {0.27f, 0.53f, 0}}, 0.04f)
        .Paint(Yellow)
        .Mirror();
    kit.Extrude(Outlines::Heart(0.24f), 0.06f, 0.02f).At(0, 0.72f, -0.33f).Paint(Red);
  });
}

MeshPtr HayBale() {
  return Model("Course/HayBale", [](MeshKit& kit) {
    kit.Box({1.3f, 0.6f, 0.75f}, 0.14f).At(Up * 0.3f).Paint(Darker(Straw, 0.08f), Straw).Matte();
    // The straps are a little larger than the bale, 0.62 by 0.78 against 0.6 by 0.75, so they show
    // on its surface.
    kit.Box({0.07f, 0.62f, 0.78f}, 0.035f).At(0.33f, 0.3f, 0).Paint(Coral).Matte().Mirror();
  });
}

MeshPtr Balloons() {
  return Model("Course/Balloons", [](MeshKit& kit) {
    // Colours and centres are walked in step, so BalloonCentres needs at least three entries. The
    // sphere colliders use the same centres.
    for (int i = 0; const Color color : {Red, Blue, Yellow}) AddBalloon(kit, Zero, BalloonCentres[i++], color);
  });
}

MeshPtr Pennants(const std::vector<Vec3>& places) {
  const Outline flag = Outlines::Rounded({{0, 0.78f}, {0.48f, 0.6f}, {0, 0.42f}}, 0.03f);
  MeshKit kit;
  for (std::size_t i = 0; i < places.size(); ++i) {
    kit.Capsule(places[i], places[i] + Up * 0.8f, 0.028f).Paint(Ivory).Gloss(0.3f);
    // The flag's outline already starts on the pole's axis and at its height above the ground, so
    // the pole's foot is all the placing it needs. The colours start again when Toys runs out.
    kit.Extrude(flag, 0.04f, 0.012f).At(places[i]).Paint(Toys.at(i % Toys.size())).Gloss(0.3f);
  }
  return kit.Build();
}

}  // namespace Content::CourseModels
