#pragma once

#include "activity/ui/BrickList.h"
#include "content/Palette.h"
#include "content/ui/Widget.h"

// The tray on the left of the screen, below the back button, in which a brick list shows its bricks' own models.
namespace Content {

struct BrickTrayLook {
  std::string name;  // of its canvas, its panel and its list, after it
  Color rim = Palette::Yellow;
  Color well = Palette::Ivory, wellBottom = Color::Hex(0xfff4e0);
};

// A hidden panel on a camera canvas of its own, with the tray's scroll list and the handler that tells scrolling from
// pulling a brick out, which pops as it gives one.
Ref<Node> AddBrickTrayPanel(Ref<Node> stage, const BrickTrayLook& look);
// Gives the list on the panel its rectangles, its scroll list and its handler.
void FitBrickTray(Ref<KanvoVesko::BrickListDispenser> dispenser);

template <std::derived_from<KanvoVesko::BrickListDispenser> Dispenser>
Ref<Dispenser> AddBrickTray(Ref<Node> stage, const BrickTrayLook& look) {
  const Ref<Dispenser> dispenser = AddBrickTrayPanel(stage, look)->template Add<Dispenser>();
  FitBrickTray(dispenser);
  return dispenser;
}

}  // namespace Content
