#pragma once

#include "activity/ui/WorldMarkers.h"

namespace KanvoVesko::TeaParty {

using TeaPartyAudioTriggerButton = Effects::AudioTriggerButton;
using TeaPartyWorldToCanvasPos = Effects::WorldToCanvasPos;
using TeaPartyWorldToCanvasPosAndFade = Effects::WorldToCanvasPosAndFade;

// Stops fingers and draws nothing.
class TeaPartyNonDrawingGraphic : public UiGraphic {};

}  // namespace KanvoVesko::TeaParty
