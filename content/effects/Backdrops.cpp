/*
 * Builds tappable sky pictures, a scrolling hedgerow and blob shadows from nodes, sprites and
 * activity components. The sun, moon and cloud start as a touchable node from AddSkyThing, get
 * their pictures from ShowSprite, and end with a component that is handed the parts it drives. The
 * sun and moon also get an animation graph, whose clips find the pictures by child name, so "Rays"
 * and "Face" must match in both places. Hedgerow pieces are handed over as templates, and both
 * shadows share one helper.
 */
#include "content/effects/Backdrops.h"

#include "content/SceneLayers.h"
#include "content/effects/Reactions.h"
#include "content/scenery/Outdoors.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"

namespace Content {
namespace {

constexpr Color ShadowColor = Color::Hex(0x1c3050, 0.35f);
// The length of a piece, used for its end marker and its fence alike, so that the fence reaches
// exactly from one marker to the other.
constexpr float HedgerowWidth = 8.25f;

Ref<SpriteRenderer> ShowSprite(Ref<Node> node, const std::string& address, Vec2 size) {
  const auto picture = node->Add<SpriteRenderer>();
  picture->sprite = Sprite::Load("effects/" + address);
  picture->size = size;
  return picture;
}

// The touch box takes the size passed in, not that of a sprite, so callers pass the same extent to
// both. It is a trigger, there to be touched and not to block.
Ref<Node> AddSkyThing(Ref<Node> parent, std::string name, Vec3 position, Vec2 size) {
  const auto node = parent->AddChild(std::move(name), position);
  node->SetLayer(SceneLayers::Props);
  const auto box = node->Add<BoxCollider>();
  box->size = ToVec3(size, 0.2f);
  box->isTrigger = true;
  AddTapInput(node);
  return node;
}

Ref<Animator> Animate(Ref<Node> node, const AnimationGraph& graph) {
  const auto animator = node->Add<Animator>();
  animator->SetGraph(graph);
  return animator;
}

// The meshes are captured by value, because the builder outlives this call inside the template.
// Tree and bush stand at 2.5 and 6 along a piece 8.25 long, on opposite sides of the fence.
Template<AbstractScrollingBackground> HedgerowPiece(MeshPtr tree, MeshPtr bush) {
  return {"Hedgerow", [=](Ref<Node> root) {
            const auto piece = root->Add<BaseScrollingBackground>();
            piece->startBounds = root->AddChild("Start");
            piece->endBounds = root->AddChild("End", Right * HedgerowWidth);
            Outdoors::AddFence(root, Zero, Right * HedgerowWidth);
            AddModel(root, tree, {2.5f, 0, 2});
            AddModel(root, bush, {6, 0, -0.8f});
          }};
}

// The caster must already have a parent, since the shadow is hung beside it. It follows the caster
// by reference, not by inheriting its transform.
template <class Kind>
Ref<Kind> AddBlobShadow(Ref<Node> caster, float size) {
  const auto node = caster->Parent()->AddChild("BlobShadow");
  ShowSprite(node, "blob", Vec2(size));
  const auto shadow = node->Add<Kind>();
  shadow->refPositionTransform = caster;
  shadow->cutOffHeight = 4;
  shadow->yPosition = 0.02f;
  shadow->fixedWorldRotation = true;
  return shadow;
}

}  // namespace

Ref<ImmobileSun> AddSun(Ref<Node> parent, Vec3 position, float size, SunKind kind) {
  const auto node = AddSkyThing(parent, "Sun", position, Vec2(size));
  // The rays are drawn behind the face, which covers 0.7 of their width: 2.8 for a sun of size 4.
  ShowSprite(node->AddChild("Rays"), "sun_rays", Vec2(size))->sortingOrder = -1;
  ShowSprite(node->AddChild("Face"), "sun", Vec2(size * 0.7f));

  AnimationGraph graph;
  auto& rays = graph.Layer("Rays");
  // The slow swing is the state without a condition; the faster one takes over while "IsAnimating"
  // holds.
  rays.Play(Clip("Rest", 5, Clip::Loop).Turn("Rays", Tracks::Swing({0, 0, 6})));
  rays.Play(Clip("Shine", 0.7f, Clip::Loop)
                .Turn("Rays", Tracks::Swing({0, 0, 24}))
                .Grow("Rays", {{0.35f, 1.25f}})
                .Squash("Face", {{0.2f, -0.08f}, {0.5f, 0.08f}}))
      .While("IsAnimating");

  // Both branches of the conditional must have one type, so the travelling sun is converted to its
  // base here.
  const Ref<ImmobileSun> sun =
      kind == SunKind::Fixed ? node->Add<ImmobileSun>() : Ref<ImmobileSun>(node->Add<Sun2022>());
  sun->raysAnimator = Animate(node, graph);
  sun->audioVarriables = {node->Add<AudioSource>(), {"sfx_sun"}};
  return sun;
}

Ref<SpriteMoon2022> AddMoon(Ref<Node> parent, Vec3 position, float size) {
  const auto node = AddSkyThing(parent, "Moon", position, Vec2(size));
  ShowSprite(node->AddChild("Face"), "moon", Vec2(size));

  // The clip takes its length from the component, so the two stay in step if that duration
  // changes.
  constexpr float Seconds = SpriteMoon2022::animationDuration;
  AnimationGraph graph;
  auto& body = graph.Layer("Moon");
  // The empty state comes first, so the moon rests until "Bounce" is triggered.
  body.Empty();
  body.Play(Clip("Bounce", Seconds)
                .Move("Face", Tracks::Wiggle(Up * size * 0.22f, 3, 0.15f, Seconds))
                .Turn("Face", Tracks::Wiggle({0, 0, 14}, 2, 0.15f, Seconds))
                .Squash("Face", {{0.15f, -0.15f}, {0.35f, 0.1f}, {0.6f, 0}}))
      .On("Bounce");

  const auto moon = node->Add<SpriteMoon2022>();
  moon->animator = Animate(node, graph);
  moon->audioVarriables = {node->Add<AudioSource>(), {"sfx_moon"}};
  return moon;
}

Ref<Cloud2022> AddRainCloud(Ref<Node> parent, Vec3 position, float size) {
  // The picture is 1 to 0.625, so a size of 4 gives 4 by 2.5. The rain then starts 0.625 below the
  // centre, from a strip 2.6 wide that stays within the cloud's sides.
  const Vec2 extent = Vec2{1, 0.625f} * size;
  const auto node = AddSkyThing(parent, "RainCloud", position, extent);
  ShowSprite(node, "cloud", extent);

  const auto rain = node->AddChild("Rain", Down * extent.y / 4)->Add<ParticleSystem>();
  rain->loop = rain->playOnEnable = true;
  rain->shape = ParticleShape::Box({size * 0.65f, 0, 0}, Down);
  rain->speed = 2;
  rain->gravity = 3;
  rain->lifetime = 2;
  rain->size = size * 0.05f;
  rain->color = Palette::Blue;
  rain->facing = ParticleSystem::Facing::Velocity;
  rain->stretch = 0.25f;
  // Drops end at height 0, whatever the height of the cloud.
  rain->collisions = {.floor = 0, .kills = true};

  const auto cloud = node->Add<Cloud2022>();
  cloud->rainParticleSystem = rain;
  // The curve begins and ends at 1, so a wobble leaves the cloud at its normal size.
  cloud->wobbleCurve = {{0, 1}, {0.25f, 1.25f}, {0.55f, 0.92f}, {0.8f, 1.05f}, {1, 1}};
  cloud->audioVarriables = {node->Add<AudioSource>(), {"sfx_cloud"}};
  return cloud;
}

Ref<ScrollingBackgroundController> AddScrollingHedgerow(Ref<Node> parent, Vec3 center, float span, float speed) {
  const auto node = parent->AddChild("Hedgerows", center);
  const auto scroller = node->Add<ScrollingBackgroundController>();
  scroller->baseSpeed = speed;
  // The bounds lie half a span to either side of the centre: a span of 90 runs from -45 to 45,
  // room for about eleven pieces.
  scroller->startBounds = node->AddChild("Start", Left * span / 2);
  scroller->endBounds = node->AddChild("End", Right * span / 2);
  scroller->backgroundTemplates = {HedgerowPiece(Models::Tree(), Models::FloweringBush()),
                                   HedgerowPiece(Models::PineTree(), Models::Bush()),
                                   HedgerowPiece(Models::FruitTree(), Models::FloweringBush(Palette::Butter))};
  return scroller;
}

Ref<ScalingShadow> AddScalingShadow(Ref<Node> caster, float size) {
  const auto shadow = AddBlobShadow<ScalingShadow>(caster, size);
  // Here the sprite itself is tinted; the shrinking shadow gives its colour to the component
  // instead.
  shadow->Get<SpriteRenderer>()->color = ShadowColor;
  shadow->scaleWithCasterDistance = true;
  shadow->maxSize = 1.8f;
  return shadow;
}

Ref<Shadow> AddShrinkingShadow(Ref<Node> caster, float size) {
  // The sprite is one unit wide, and the wanted width goes into the limits: a size of 3 shrinks no
  // further than 1.
  const auto shadow = AddBlobShadow<Shadow>(caster, 1);
  shadow->shadowColor = ShadowColor;
  shadow->maxSize = size;
  shadow->minSize = size / 3;
  return shadow;
}

}  // namespace Content
