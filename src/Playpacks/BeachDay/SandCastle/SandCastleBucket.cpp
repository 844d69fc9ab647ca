/*
 * Runs one use of the bucket per tap: the in-use flag turns further taps away until the time given
 * to FreeAfter is over.
 */
#include "Playpacks/BeachDay/SandCastle/SandCastleBucket.h"

#include "Playpacks/BeachDay/BeachDay_AudioID.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/particles/ParticleSystem.h"

namespace KanvoVesko::BeachDay {

void SandCastleBucket::PerformHeldTapAction() {
  if (IsInUse()) return;
  SetIsInUse(true);
  if (squirtParticleSystem) squirtParticleSystem->Play();
  SoundPlayer::Instance()->PlaySoundOnTransform(BeachDay_AudioID::SFX::bd_sandcastle_bucket_ontap, GetNode());
  FreeAfter(UseSeconds);
  // Without a holder the bucket still squirts and sounds.
  if (HoldingTokkel) LaughAround(this, HoldingTokkel->Position(), LaughRadius, HoldingTokkel);
}

}  // namespace KanvoVesko::BeachDay
