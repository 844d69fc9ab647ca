/*
 * Stops a splash right after starting it, and checks the fade halfway and after its end.
 */
#include "input/AnimatedSplash.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

TEST(AnimatedSplash, FreezesTheLogoAndFadesToItsBackgroundInSilence) {
  const auto node = Node::Create("Splash");
  const auto splash = node->Add<UI::Splash::AnimatedSplash>();
  splash->animator = node->Add<Animator>();
  splash->audioSource = node->Add<AudioSource>();
  splash->audioClip = {"sfx_logo_sting"};
  splash->fadeOutRenderer = node->AddChild("Cover")->Add<SpriteRenderer>();
  // The cover starts inactive, so the fade has to switch it on itself.
  splash->fadeOutRenderer->GetNode()->SetActive(false);

  splash->Play();
  splash->StopAndFadeOut(0.5f);
  StepSeconds(0.25f);
  EXPECT_FALSE(splash->animator->IsEnabled());
  EXPECT_TRUE(splash->audioSource->IsPlaying() && splash->fadeOutRenderer->IsActiveAndEnabled());
  // Halfway through, volume and cover are both near 0.5. One frame of the fade is 1/60 / 0.5 =
  // 0.033, so the tolerance allows for a single frame either way.
  EXPECT_NEAR(splash->audioSource->volume, 0.5f, 0.04f);
  EXPECT_NEAR(splash->fadeOutRenderer->color.a, 0.5f, 0.04f);

  StepSeconds(0.3f);
  EXPECT_FALSE(splash->audioSource->IsPlaying());
  EXPECT_EQ(splash->fadeOutRenderer->color, splash->backgroundColor);
}

}  // namespace
}  // namespace Testing
