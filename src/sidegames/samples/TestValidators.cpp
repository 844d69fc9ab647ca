/*
 * Compares joined bricks with a blueprint and makes a figure cheer on a match. One validator tests
 * its fixed list when a brick of it reports a connection, the other collects what is attached to
 * the brick it is given; both end in the shared check, which ignores calls until its rest is over.
 */
#include "sidegames/samples/TestValidators.h"

#include "bricks/utils/BrickUtils.h"
#include "foundation/app/ColorLogger.h"
#include "foundation/utils/Utils.h"

namespace KanvoVesko::Scratch {
namespace {

constexpr float FixedRestSeconds = 0.25f, GenericRestSeconds = 1;

}  // namespace

void CheeringValidator::Check(const BrickList& bricks, float restSeconds) {
  if (isBuildComplete || !BlueprintValidator::IsValid(bricks, blueprintJson)) return;
  // Set before the cheer and the event, so a handler that leads back here returns at once.
  isBuildComplete = true;
  tokkel->Cheer(true);
  ColorLogger::Log("BUILD IS COMPLETE!", ColorLogger::Color::Green);
  onBuildComplete.Invoke();
  StartRoutine(Utils::DoAfter(restSeconds, {this, [this] { isBuildComplete = false; }}));
}

void TestValidator::OnStart() {
  for (Ref<BrickConnectivity> brick : buildingBricks) {
    brick->onConnectedToOtherAndDragReleased.Add(this, &TestValidator::HandleBrickConnected);
  }
}

void TestValidator::HandleBrickConnected() { Check(buildingBricks, FixedRestSeconds); }

void TestValidatorGeneric::CheckCompletion(Ref<BrickConnectivity> brick) {
  if (!brick) return;
  BrickList model = BrickUtils::GetAllAttachedBricksIncludingRooted(brick);
  // A member that carries a figure is dropped, so a figure standing on the model doesn't spoil the
  // match.
  std::erase_if(model, [](Ref<BrickConnectivity> member) { return static_cast<bool>(member->Get<Tokkel>()); });
  Check(model, GenericRestSeconds);
}

}  // namespace KanvoVesko::Scratch
