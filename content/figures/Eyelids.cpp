/*
 * Shuts an animal's eyes by showing a model of closed lids over them. AddEyelids puts the hidden
 * lids and an animator below the model; two graph layers can each show the lids, one while
 * EyesOpenId is off and one on the blink trigger. The graph is built once and shared, so it must
 * hold nothing that belongs to one animal.
 */
#include "content/figures/Eyelids.h"

#include "content/Palette.h"
#include "content/kit/MeshKit.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"

namespace Content {
namespace {

constexpr float BlinkSeconds = 0.16f;

// Big enough to cover the eye's glint too, with a smiling lash line.
MeshPtr Lids(Vec3 rightEye, float eyeSize, Color color) {
  return Model(Key("Eyelids", rightEye.x, rightEye.y, rightEye.z, eyeSize, color), [&](MeshKit& kit) {
    // Half of the ball's 1.32, so that the lash line lies on the surface of the lid.
    const auto onLid = [&](float x, float y) { return rightEye + Normalized(Vec3{x, y, 1}) * 0.66f * eyeSize; };
    kit.Ball(1.32f * eyeSize).At(rightEye).Paint(color).Mirror();
    kit.Sweep({onLid(-1, 0.1f), onLid(-0.45f, -0.2f), onLid(0, -0.26f), onLid(0.45f, -0.2f), onLid(1, 0.1f)},
              0.09f * eyeSize)
        .Paint(Palette::Ink)
        .Mirror();
  });
}

std::shared_ptr<const AnimationGraph> BuildGraph() {
  const auto graph = std::make_shared<AnimationGraph>();
  const auto shut = [](const char* name) { return Clip(name, BlinkSeconds, Clip::Hold).Show("Lids", {{0, true}}); };
  // Starts on, or Open would go to Shut at once.
  graph->Declare(AnimalEyes::EyesOpenId, 1);
  AnimatorLayer& eyes = graph->Layer("Eyes");
  eyes.Empty("Open").To("Shut", {.when = {When::IsOff(AnimalEyes::EyesOpenId)}, .fade = 0});
  eyes.Play(shut("Shut")).To("Open", {.when = {When::IsOn(AnimalEyes::EyesOpenId)}, .fade = 0});
  graph->Layer("Blink").Empty();
  graph->Layer("Blink").Play(shut("Blink")).On(AnimalEyes::EyesBlinkTrigger, 0, 0);
  return graph;
}

}  // namespace

Ref<AnimalEyes> AddEyelids(Ref<Node> model, Vec3 rightEye, float eyeSize, Color color, float yaw) {
  static const auto graph = BuildGraph();
  const Ref<Node> node = model->AddChild("Eyes"), lids = AddModel(node, Lids(rightEye, eyeSize, color), {}, yaw);
  // The clips find the lids by this name.
  lids->SetName("Lids");
  lids->SetActive(false);
  const auto eyes = node->Add<AnimalEyes>();
  eyes->animator = node->Add<Animator>();
  eyes->animator->SetGraph(graph);
  return eyes;
}

}  // namespace Content
