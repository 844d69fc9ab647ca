/*
 * Builds the pieces of the course and hands them to its track: a start, five obstacles in running
 * order and a finish. Each piece begins with a placed node, a body that hops when it is tapped,
 * and marks where the path enters and leaves. To these its method adds models, blocked ground,
 * touch boxes and clearings for the vignette. Obstacles and the finish also get a rule component,
 * linked to the element and the course and fed by triggers that watch both figures. The course's
 * track and focus vignette, and the garden's figures and markers, are read while building, so they
 * have to be set beforehand.
 */
#include "Playpacks/00_TeaParty/course/obstacles/BouncyBallObstacle.h"
#include "Playpacks/00_TeaParty/course/obstacles/LineObstacles.h"
#include "Playpacks/00_TeaParty/course/obstacles/PathObstacles.h"
#include "Playpacks/00_TeaParty/course/obstacles/SlalomObstacle.h"
#include "content/SceneLayers.h"
#include "content/effects/EffectMaterials.h"
#include "content/effects/Particles.h"
#include "content/effects/Reactions.h"
#include "content/teaparty/GardenKit.h"
#include "content/teaparty/course/Course.h"
#include "content/teaparty/course/CourseModels.h"
#include "content/toybox/BrickRig.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "figures/seats/TokkelSnapTarget.h"

namespace Content::TeaGarden {
namespace {

using namespace CourseModels;

// Dots and circles lie just over the track's paint.
constexpr float MarkHeight = 0.05f;
// A quarter turn about x, which lays an upright sprite on the ground.
const Quat LyingFlat = Euler(90, 0, 0);

// Gives the parent a path that makes its dots from a template. A dot is 1.15 * 0.14, or about
// 0.16, across, and its sorting order of -2 keeps it apart from the highlight circles at -1.
Ref<DottedPath> AddDots(Ref<Node> parent) {
  const auto dots = parent->AddChild("Dots")->Add<DottedPath>();
  dots->dot = {"Dot", [](Ref<Node> root) {
                 root->SetLocalRotation(LyingFlat);
                 root->SetLocalScale(One * 0.14f);
                 const auto disc = root->Add<SpriteRenderer>();
                 disc->sprite = Sprite::Load("teaparty/dot");
                 disc->size = Vec2(1.15f);
                 disc->sortingOrder = -2;
               }};
  return dots;
}

Template<UiRect> CheckMark(const char* name, float size) {
  // The size is captured by value, since the template runs this function after CheckMark has
  // returned.
  return {name, [size](Ref<Node> root) {
            Ui::Box(Ui::On(root), "").Size(size, size).At(Anchor::Middle);
            const auto badge = Ui::Panel(root, "Badge", Palette::White, Infinity);
            badge->catchesTouches = false;
            Ui::Shape(badge, "Disc", Palette::Green, Infinity).Fill(Insets::All(size * 0.08f));
            Ui::Icon(badge, "tick", size * 0.6f);

            AnimationGraph graph;
            // The badge grows from nothing to 1.4 times its size at 0.2 s and is back to 1 at 0.45
            // s, while it rocks to rest. Hold keeps the last pose. The tracks find the panel by
            // its name, so "Badge" has to be the same here and above.
            graph.Layer().Play(Clip("Pop", 0.6f, Clip::Hold)
                                   .Grow("Badge", {{0, 0}, {0.2f, 1.4f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}})
                                   .Turn("Badge", Tracks::Settle({0, 0, 25}, 2, 0, 0.6f)));
            root->Add<Animator>()->SetGraph(graph);
          }};
}

Ref<Animator> Animate(Ref<Node> node, AnimationGraph graph) {
  const auto animator = node->Add<Animator>();
  animator->SetGraph(std::move(graph));
  return animator;
}

// An element as it is being put together.
struct Piece {
  // Where figures cannot walk between runs.
  void Block(Vec3 at, Vec2 footprint) const {
    // Being in this list is what puts the obstacle in the element's hands. Those from Shade are
    // left out of it, and so they stay as they are during a run.
    element->navMeshObstacles.push_back(KeepOff("Footprint", at, footprint));
  }

  // Where figures cannot walk, in a run or not: the piece would hide them from the camera.
  void Shade(Vec3 at, Vec2 footprint) const { KeepOff("Shade", at, footprint); }

  Ref<NavigationObstacle> KeepOff(const char* name, Vec3 at, Vec2 footprint) const {
    const auto obstacle = node->AddChild(name, at)->Add<NavigationObstacle>();
    obstacle->form = NavigationObstacle::Form::Box;
    // The footprint's y is the depth along z: {4, 0.8} becomes a box 4 wide, 1 high and 0.8 deep.
    // Its centre is raised by half its height, so that it stands on `at`.
    obstacle->size = {footprint.x, 1, footprint.y};
    obstacle->center = Up / 2;
    return obstacle;
  }

  // `foot` is the middle of the box's underside. The collider is on the node and not on the body,
  // so it stays in place during a hop; a piece may have several.
  void CatchFingers(Vec3 foot, Vec3 size) const {
    const auto box = node->Add<BoxCollider>();
    box->center = foot + Up * size.y / 2;
    box->size = size;
  }

  // Fingers get 0.1 more on each side and 0.2 more on top, while the blocked ground keeps the
  // exact size. The start's 1.8 by 0.4 by 1.8 is touched as 2 by 0.6 by 2.
  void Solid(Vec3 foot, Vec3 size) const {
    Block(foot, XZ(size));
    CatchFingers(foot, size + One * 0.2f);
  }

  void Light(Vec3 at, float diameter) const {
    // The inverse rotation undoes the yaw of the piece, so that the clearing faces the same way
    // wherever the piece is turned. Its place still turns with the piece.
    const auto clearing = node->AddChild("Clearing", at, Inverse(node->Rotation()));
    element->focusModeVignettSprites.push_back(MakeVignetteSprite(clearing, diameter));
    clearing->SetActive(false);
  }

  // The element has room for one focus circle, so a second call for the same piece would replace
  // the first. The circle is hidden until it is wanted.
  void AddHighlight(Vec3 at, float diameter) const {
    const auto circle = node->AddChild("Highlight", at + Up * MarkHeight, LyingFlat)->Add<SpriteRenderer>();
    circle->sprite = Sprite::Load("teaparty/highlight");
    circle->size = Vec2(diameter);
    circle->sortingOrder = -1;
    circle->GetNode()->SetActive(false);
    element->focusCircle = circle;
  }

  // Stays put when the piece is tapped, so what must not hop hangs here: colliders, triggers,
  // marks and clearings.
  Ref<Node> node;
  Ref<Node> body;  // hops when it is tapped between runs
  Ref<CourseElement> element;
};

class PieceBuilder {
 public:
  PieceBuilder(const Garden& garden, Ref<ObstacleCourseActivityController> course) : garden(garden), course(course) {}

  Ref<CourseElement> Start() const {
    const Piece piece = Begin("CourseStart", CoursePlan::Start, 1.1f, "sfx_boing");
    AddModel(piece.body, StartBrick());
    piece.Solid(Zero, {1.8f, StartHeight, 1.8f});
    piece.Light(Up, 7);

    // Beside the element and not below it, or a figure on it would be outlined too.
    const auto seat = course->GetNode()->AddChild("StartBrick", piece.node->Position(), piece.node->Rotation());
    course->startBrick = seat->Add<BrickConnectivity>();
    // The peg is on top of the brick, at the same StartHeight that the touch box uses, so a figure
    // that snaps to it stands on the brick and not in it.
    seat->Add<TokkelSnapTarget>()->tokkelSnapPeg =
        AddPeg(course->startBrick, Up * StartHeight, ConnectionType::Logical);
    return piece.element;
  }

  Ref<CourseElement> Hurdle() const {
    const Piece piece = BeginObstacle("Hurdle", CoursePlan::Hurdle, 0.3f, "sfx_knock", 2.4f);
    AddModel(piece.body, HurdleStands());
    // The broom is modelled about the middle of its handle, so it turns about that point when it
    // falls. The node's name is the one that BroomFalls animates.
    ShowModel(piece.body->AddChild("Broom", Up * (BroomHeight + 0.06f)), Broom());
    piece.Solid(Right * 0.2f, {4, 0.8f, 0.8f});
    piece.AddHighlight(Zero, 3.4f);
    // The line reaches 0.7 past the stands, 2 to either side of the middle, so crossing just
    // outside them counts too.
    Rules<HurdleObstacle>(piece)->lineCrossTrigger = AddLine(piece, HurdleHalfWidth + 0.7f);

    AnimationGraph graph;
    auto& layer = graph.Layer();
    // The state without a clip comes first. "Reset" leads back to it from any state, and the fade
    // of 0.3 s eases the broom onto its stands again.
    layer.Empty("Standing").FromAny({.when = {When::Triggered("Reset")}, .fade = 0.3f});
    // Each name serves as both clip and trigger. The knock has no fade, so the broom leaves at the
    // moment it is hit.
    for (const auto& [name, way] : {std::pair{"Knock_FWD", 1.f}, {"Knock_Back", -1.f}}) {
      layer.Play(BroomFalls(name, way)).FromAny({.when = {When::Triggered(name)}, .fade = 0});
    }
    Animate(piece.node, graph);
    return piece.element;
  }

  Ref<CourseElement> Tunnel() const {
    // Half the length of three boxes and a bit more: 1.8 + 0.35 = 2.15 from the middle.
    constexpr float Mouth = 1.5f * BoxLength + 0.35f;
    const Piece piece = BeginObstacle("Tunnel", CoursePlan::Tunnel, Mouth, "sfx_rustle", 2.9f);
    Clip still("Still", 0.45f, Clip::Loop), shake("Shake", 0.45f, Clip::Loop);
    for (const auto& [place, paint] : {std::pair{-1.f, Palette::Red}, {0.f, Palette::Blue}, {1.f, Palette::Green}}) {
      // The boxes stand at -1.22, 0 and 1.22. The gap of 0.02 keeps their end faces from lying in
      // one plane.
      const auto box = piece.body->AddChild(fmt::format("Box{}", place + 2), Forward * place * (BoxLength + 0.02f));
      // The place doubles as the side of the flaps: the outer boxes open outwards, and the middle
      // one, at 0, has none.
      ShowModel(box, CardboardBox(paint, place));
      // A shift of a third of a cycle from box to box makes the rattle run along the tunnel
      // instead of shaking it as one block.
      shake.Turn(box->Name(), Tracks::Swing({1.5f, 2, 3.5f}, 1, place / 3))
          .Move(box->Name(), Tracks::Hops(Up * 0.07f, 2, place / 3));
    }
    piece.Solid(Zero, {BoxWidth, BoxHeight, 3 * BoxLength});
    // Its left is away from the camera. From there it hides a bear who stands close behind it, all but his ears.
    constexpr float Shade = 1;
    // The strip begins at the wall, 0.85 from the middle, and ends at 1.85: its centre is at (1.7
    // + 1) / 2 = 1.35.
    piece.Shade(Left * (BoxWidth + Shade) / 2, {Shade, 3 * BoxLength});
    piece.AddHighlight(Backward * (Mouth + 0.5f), 2.6f);
    // These two join the clearing that BeginObstacle puts in the middle, because one circle would
    // not take in the whole length.
    for (const float z : {-1.2f, 1.2f}) piece.Light({0, 1, z}, 6);

    const auto tunnel = Rules<TunnelObstacle>(piece);
    tunnel->tunnelStart = piece.node->AddChild("Mouth", Backward * Mouth);
    tunnel->tunnelEnd = piece.node->AddChild("FarMouth", Forward * (Mouth + 0.2f));
    tunnel->entryTrigger = AddArea(piece, Backward * Mouth, 1.5f);

    AnimationGraph graph;
    // The parameter runs from 0, at rest, to 1, the full shake, and mixes the two in between. Both
    // clips last 0.45 s, so they stay in step.
    graph.Layer().Blend("Rattle", "rattleIntensity", {{0, still}, {1, shake}});
    Animate(piece.node, graph);
    return piece.element;
  }

  Ref<CourseElement> Rope() const {
    constexpr float End = RopeLength / 2, SagDegrees = 4;
    const Piece piece = BeginObstacle("Rope", CoursePlan::Rope, End + 0.7f, "sfx_wobble", 1.6f);
    AddModel(piece.body, RopeStumps());
    // Solid would not do here: figures are kept off a strip 3 wide, but fingers should only find
    // the narrow rope and its stumps.
    piece.Block(Zero, {3, RopeLength + 0.8f});
    piece.CatchFingers(Zero, {1.2f, 0.5f, RopeLength + 1.4f});
    piece.AddHighlight(Backward * (End + 0.1f), 2.8f);

    const auto rope = Rules<BallanceRopeObstacle>(piece);
    // The ends tilt by equal and opposite angles, which gives the rope mirrored slopes and a sag
    // between them.
    rope->ropeStart = piece.node->AddChild("RopeStart", {0, RopeHeight, -End}, Euler(SagDegrees, 0, 0));
    rope->ropeEnd = piece.node->AddChild("RopeEnd", {0, RopeHeight, End}, Euler(-SagDegrees, 0, 0));
    rope->entryTrigger = AddArea(piece, Backward * (End + 0.2f), 1.6f);
    rope->focusVignette = course->focusVignette;
    // Hung on the body, so that the cord hops together with the stumps.
    rope->lineRenderer = AddStripedLine(piece.body);
    return piece.element;
  }

  Ref<CourseElement> Slalom() const {
    constexpr float Spacing = 2.1f, Ends = 4.5f, Aside = 0.8f;
    constexpr std::array Colors{Palette::Orange, Palette::Blue, Palette::Red, Palette::Violet};
    const Piece piece = BeginObstacle("Slalom", CoursePlan::Slalom, Ends, "sfx_bonk", 3);
    // Begin puts both marks on the middle line. Here the path comes in on the right and leaves on
    // the left, which fits an even number of cones passed on alternate sides.
    piece.element->entry->SetLocalPosition({Aside, MarkHeight, -Ends});
    piece.element->exit->SetLocalPosition({-Aside, MarkHeight, Ends});
    piece.AddHighlight(Zero, 2.4f);

    const auto slalom = Rules<SlalomObstacle>(piece);
    for (int i = 0; i < CountOf(Colors); ++i) {
      // Centres the row on the origin: four cones at 2.1 apart stand at -3.15, -1.05, 1.05 and
      // 3.15. The ends of the path are 1.35 beyond the outer ones.
      const Vec3 at = Forward * (i - (CountOf(Colors) - 1) / 2.f) * Spacing;
      const auto cone = piece.body->AddChild("Cone", at);
      ShowModel(cone, TrafficCone(Colors[i]));
      Particles::AddSparkleBurst(cone, Up * 0.9f, Colors[i]);
      piece.Solid(at, {0.7f, 1, 0.7f});
      // Filled from -z to +z, the order in which the run meets the cones.
      slalom->coneTransforms.push_back(cone);
    }
    slalom->dots = AddDots(piece.node);
    slalom->uiCheckmarkTemplate = CheckMark("GateMark", 56);
    slalom->uiCheckmarkParent = garden.markers->GetNode();
    slalom->focusVignette = course->focusVignette;
    return piece.element;
  }

  Ref<CourseElement> Ball() const {
    const Piece piece = BeginObstacle("BouncyBall", CoursePlan::Ball, 1.25f, "sfx_bounce", 2.3f);
    ShowModel(piece.body->AddChild("Ball"), BouncyBall());
    piece.Solid(Zero, {1.3f, 1.3f, 1.3f});
    piece.AddHighlight(Zero, 3.6f);

    AnimationGraph graph;
    graph.Layer().Empty();
    // The squash acts on the ball while the hop moves the body above it, so one tap can play both
    // without a clash.
    graph.Layer().Play(Clip("Hit", 0.9f).Squash("Ball", Tracks::Settle(-0.38f, 3, 0, 0.9f))).On("Hit", 0);
    const auto ball = Rules<BouncyBallObstacle>(piece);
    // This has to be set before the tap is wired below, as the wire takes its target from here.
    ball->ballAnimator = Animate(piece.node, graph);
    ball->areaTrigger_Bounce = AddArea(piece, Zero, 1.8f);
    piece.element->GetTouchInput()->onTap.Wire(ball->ballAnimator, &Animator::SetTrigger, "Hit");
    return piece.element;
  }

  Ref<CourseElement> Finish() const {
    const Piece piece = Begin("Finish", CoursePlan::Finish, 0.4f, "sfx_party_horn");
    AddModel(piece.body, FinishArch());
    // Only the posts block the ground. They leave 3.4 free between them, and the beam gets a touch
    // box alone, so that figures can run through.
    for (const float side : {-1.f, 1.f}) piece.Solid(Right * side * ArchHalfWidth, {0.6f, 3.4f, 0.6f});
    piece.CatchFingers(Up * 2.4f, {2 * ArchHalfWidth, 0.7f, 0.4f});
    piece.Light(Up * 2, 9);
    piece.AddHighlight(Zero, 3.4f);
    piece.element->particles = Particles::AddSparkleBurst(piece.node, Up * 3.2f);
    piece.element->particles->GetNode()->SetLocalScale(One * 2);
    piece.element->GetTouchInput()->onTap.Wire(piece.element, &CourseElement::PlayParticles);
    Rules<FinishObstacle>(piece)->lineCrossTrigger = AddLine(piece, ArchHalfWidth + 0.8f);
    return piece.element;
  }

 private:
  // The path meets it `reach` before its middle, and leaves as far beyond.
  Piece Begin(const char* name, CoursePlan::Spot spot, float reach, const char* tapSound) const {
    // The marks are children of the turned node, so the yaw carries the path's direction with it:
    // the entry is at -z of the piece, whichever way that points in the garden.
    const auto node = course->GetNode()->AddChild(name, spot.position, Euler(0, spot.yaw, 0));
    const Piece piece{node, node->AddChild("Body"), node->Add<CourseElement>()};
    piece.element->entry = node->AddChild("Entry", {0, MarkHeight, -reach});
    piece.element->exit = node->AddChild("Exit", {0, MarkHeight, reach});
    node->SetLayer(SceneLayers::Props);
    PlayOnTap(node->Add<TouchInput>(), {AddHop(piece.body, 0.25f)}, tapSound);
    return piece;
  }

  // Adds what an obstacle has beyond Begin: a place above it for the check mark, a burst of
  // sparkles at that same place, and a first clearing.
  Piece BeginObstacle(const char* name, CoursePlan::Spot spot, float reach, const char* tapSound,
                      float checkMarkHeight) const {
    const Piece piece = Begin(name, spot, reach, tapSound);
    piece.element->uiCheckmarkRef = piece.node->AddChild("CheckMarkPlace", Up * checkMarkHeight);
    piece.element->uiCheckMarkTemplate = CheckMark("CheckMark", 104);
    piece.element->uiCheckMarkParent = garden.markers->GetNode();
    piece.element->particles = Particles::AddSparkleBurst(piece.element->uiCheckmarkRef);
    piece.element->particles->GetNode()->SetLocalScale(One * 1.5f);
    piece.Light(Up * 0.6f, 6.5f);
    return piece;
  }

  template <class Obstacle>
  Ref<Obstacle> Rules(const Piece& piece) const {
    // Ties the rules to their element and to the course. The caller still has to fill in the
    // triggers and whatever else the obstacle uses.
    const Ref<Obstacle> obstacle = piece.node->Add<Obstacle>();
    obstacle->courseElement = piece.element;
    obstacle->obstacleCourseActivityController = course;
    return obstacle;
  }

  // The two figures that the triggers watch; nobody else sets them off.
  std::vector<Ref<Node>> Family() const { return {garden.zorbin->GetNode(), garden.ramsa->GetNode()}; }

  Ref<AreaTrigger> AddArea(const Piece& piece, Vec3 at, float radius) const {
    const auto area = piece.node->AddChild("Trigger", at)->Add<AreaTrigger>();
    area->otherTransforms = Family();
    area->radius = radius;
    return area;
  }

  Ref<LineCrossTrigger> AddLine(const Piece& piece, float halfWidth) const {
    const auto line = piece.node->AddChild("Line")->Add<LineCrossTrigger>();
    line->otherTransforms = Family();
    // Both ends are at z = 0 of the piece, so the line lies square across the run.
    line->lineStart = line->GetNode()->AddChild("Left", Left * halfWidth);
    line->lineEnd = line->GetNode()->AddChild("Right", Right * halfWidth);
    return line;
  }

  static Ref<LineRenderer> AddStripedLine(Ref<Node> parent) {
    // Adding a half before the cast rounds to the nearest whole number: 4.2 / 0.2 may come out
    // just under 21, and a plain cast would then give 20.
    constexpr int Stripes = static_cast<int>(RopeLength / 0.2f + 0.5f);  // one for each point of the line
    std::vector<Gradient::Key> stripes;
    // Counts both ends, which makes 22 keys from 0 to 1, red first and white last. The 1.f keeps
    // the division from being done in whole numbers.
    for (int i = 0; i <= Stripes; ++i) stripes.push_back({1.f * i / Stripes, i % 2 ? Palette::White : Palette::Red});
    const auto line = parent->AddChild("Cord", Down * 0.04f)->Add<LineRenderer>();
    // The points are taken in the cord's own space, so the line moves with its node.
    line->worldSpace = false;
    line->width = 0.2f;
    line->colors = Gradient(stripes);
    line->material = EffectMaterials::Tube();
    return line;
  }

  // It flies off its stands, forwards or backwards, and bounces to rest askew.
  static Clip BroomFalls(const char* name, float way) {
    constexpr float Landing = 0.5f;
    // Height and way are separate tracks that add up. The broom rises 0.45, then drops to 0.5
    // below its rest at 0.63, which leaves its middle 0.13 above the ground. `way` turns both the
    // flight and the half roll round. Hold leaves it lying there until the reset.
    return Clip(name, 1, Clip::Hold)
        .Move("Broom", {{0.18f, Up * 0.45f, Ease::OutQuad}, {0.75f, Down * 0.5f, Ease::OutBounce}})
        .Move("Broom", {{0.8f, Forward * way * 1.3f, Ease::OutCubic}})
        .Turn("Broom", {{Landing, {180 * way, 14 * way, 0}, Ease::OutQuad}})
        .Turn("Broom", Tracks::Settle({0, 0, 9}, 2, 0.2f, 1));
  }

  // Kept by reference, so the builder must not outlive the garden.
  const Garden& garden;
  Ref<ObstacleCourseActivityController> course;
};

}  // namespace

void AddCoursePieces(const Garden& garden, Ref<ObstacleCourseActivityController> course) {
  const PieceBuilder build(garden, course);
  const Ref<ObstacleCourseTrack> track = course->courseTrack;
  track->dots = AddDots(track->GetNode());
  track->startElement = build.Start();
  // A braced list is evaluated from left to right, so the obstacles are also created in the order
  // in which they are run.
  track->obstacleElements = {build.Hurdle(), build.Tunnel(), build.Rope(), build.Slalom(), build.Ball()};
  track->finishElement = build.Finish();
}

}  // namespace Content::TeaGarden
