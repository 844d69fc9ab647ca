/*
 * Checks that the hider switches its own node off when the configured store is an edition ticked
 * on it, at the moments it is told to act.
 */
#include "devtools/ui/PlatformHider.h"

#include "tests/support/FakeServices.h"

namespace Testing {
namespace {

using Wenmoor::UI::PlatformHider;

// Whether a node with the hider, set up so, is still showing once it has been made.
bool Shows(const std::function<void(PlatformHider&)>& setup) {
  const Ref<Node> node = Node::Create("Badge");
  // The flags must go in through Add, because the hider acts on them before Add returns.
  node->Add<PlatformHider>(setup);
  return node->IsActiveSelf();
}

TEST(PlatformHider, HidesOnlyInTheEditionThatItNames) {
  const auto configuration = Install<FakeConfiguration>();
  // Spelt in small letters, yet it matches googleNBO: case does not count.
  configuration->store.Set("App.AppStore", "googlenbo");
  EXPECT_FALSE(Shows([](PlatformHider& hider) { hider.googleNBO = true; }));
  EXPECT_TRUE(Shows([](PlatformHider& hider) { hider.amazon = hider.samsung = hider.appleArcade = true; }));
  EXPECT_TRUE(Shows([](PlatformHider& hider) {
    hider.googleNBO = true;
    hider.autoHideInAwake = false;
  }));

  configuration->store.Set("App.AppStore", "GooglePlay");
  EXPECT_TRUE(Shows([](PlatformHider& hider) { hider.googleNBO = true; }));
}

TEST(PlatformHider, HidesAgainEachTimeItIsEnabledWhenToldTo) {
  Install<FakeConfiguration>()->store.Set("App.AppStore", "GoogleNBO");
  const Ref<Node> node = Node::Create("Badge");
  node->Add<PlatformHider>([](PlatformHider& hider) {
    hider.googleNBO = true;
    hider.autoHideInAwake = false;
    hider.autoHideInEnable = true;
  });
  EXPECT_FALSE(node->IsActiveSelf());
  // Enabling runs the hider again within this call, so no frame has to pass.
  node->SetActive(true);
  EXPECT_FALSE(node->IsActiveSelf());
}

}  // namespace
}  // namespace Testing
