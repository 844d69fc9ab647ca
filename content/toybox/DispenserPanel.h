#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "bricks/dispenser/BYODispenser.h"
#include "content/ui/Widget.h"
#include "input/lists/DragOutFromScrollListHandler.h"

namespace Content {

// A tray of bricks that hangs from the top of the screen, with a tab that opens and shuts it and a clear-all button in
// the top right corner. The top left corner stays free. It starts hidden: the scene's controller shows it, and makes
// the bricks that `dragOut` reports.
struct DispenserPanel {
  // A button with a picture. Give its node an IDragOutElement.
  Ui::Widget<UiImage> AddItem(std::string name, SpritePtr picture) const;

  // A button that shows the brick, as an `Element` whose `template_` it is.
  template <class Element, class Brick>
  Ref<Element> AddItem(const Template<Brick>& brick) const {
    const Ref<Element> element = AddItem(brick.Name(), ItemPicture(brick)).GetNode()->template Add<Element>();
    element->template_ = brick;
    return element;
  }

  // Rendered from the template's own model; small bricks look smaller than big ones.
  static SpritePtr ItemPicture(const Template<Node>& brick);

  Ref<KanvoVesko::BYO::UI::BYODispenser> dispenser;
  Ref<Wenmoor::UI::DragOutFromScrollListHandler> dragOut;
};

// On a dormant canvas.
DispenserPanel AddDispenserPanel(Ref<UiCanvas> canvas);

}  // namespace Content
