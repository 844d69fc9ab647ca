#pragma once

#include "content/beach/BeachDay.h"

namespace KanvoVesko::BeachDay {
class TreasureHuntUIController;
class TreasureHuntMapOverlay;
class TreasureHuntGemOverlay;
class TreasureHuntFocusVignette;
}  // namespace KanvoVesko::BeachDay
namespace KanvoVesko::Effects {
class UIConfettiCelebration;
}

// What the treasure hunt shows on the screen, and the little things by its stretch of beach that answer taps.
namespace Content::Beach {

struct TreasureHuntUi {
  // The hunt's start button, floating over "FreePlay/TreasureHuntStart"; the map button in the top right corner; the
  // markers over the mounds and their items; the confetti.
  Ref<KanvoVesko::BeachDay::TreasureHuntUIController> controller;
  // Starts closed. It opens and closes by "Open" and "Close", and "MapReveal" unrolls it with the next clue picture.
  Ref<KanvoVesko::BeachDay::TreasureHuntMapOverlay> map;
  // Starts hidden; "Reveal" shows the gem.
  Ref<KanvoVesko::BeachDay::TreasureHuntGemOverlay> gem;
  // Starts off. Its `includedMeshObjects` and `focusVignetteSprites` are the hunt's to fill (`MakeVignetteSprite`,
  // content/common/ActivityKit.h).
  Ref<KanvoVesko::BeachDay::TreasureHuntFocusVignette> vignette;
  // On the UI camera, in front of everything.
  Ref<KanvoVesko::Effects::UIConfettiCelebration> confetti;
};

// Called once by `AddTreasureHunt`.
TreasureHuntUi AddTreasureHuntUi(BeachScene& day);

// The pippies, the flag and the tree at "TreasureHunt/Pippies/Pippie1".."Pippie3", "TreasureHunt/Flag" and
// "TreasureHunt/Tree". Each answers a tap, and the hunt's steering finger when it lands on one, instead of steering;
// their colliders are on the layer "Props". One pippie spurts by itself too.
void AddTreasureHuntSceneryTaps(BeachScene& day);

}  // namespace Content::Beach
