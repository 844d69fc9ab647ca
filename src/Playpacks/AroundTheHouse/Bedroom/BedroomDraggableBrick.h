#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "input/lists/DragOutElement.h"

namespace KanvoVesko::AroundTheHouse {

// The bedroom's bricks, as the dispenser hands them out and the figures carry them in.
class BedroomDraggableBrick : public BaseDraggableBrick {};

// An item of the dispenser's list that creates one of them.
class BedroomDraggableBrickDragOutElement : public UI::TemplateDragOutElement<BedroomDraggableBrick> {};

}  // namespace KanvoVesko::AroundTheHouse
