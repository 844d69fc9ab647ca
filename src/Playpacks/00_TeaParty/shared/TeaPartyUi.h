#pragma once

#include "activity/ui/WorldMarkers.h"

namespace KanvoVesko::TeaParty {

using TeaPartyAudioTriggerButton = Effects::AudioTriggerButton;
using TeaPartyWorldToCanvasPos = Effects::WorldToCanvasPos;
using TeaPartyWorldToCanvasPosAndFade = Effects::WorldToCanvasPosAndFade;

}  // namespace KanvoVesko::TeaParty
