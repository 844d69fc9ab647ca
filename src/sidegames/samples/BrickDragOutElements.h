#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "input/lists/DragOutElement.h"

// Items of a dispenser's list.
namespace KanvoVesko::Scratch {

using Wenmoor::UI::Advance;
using Wenmoor::UI::IAlternatingDragOutElement;

// Always the same brick.
class DraggableBrickDragOutElement : public Wenmoor::UI::TemplateDragOutElement<BaseDraggableBrick> {};

// The same brick in one colour after another. The pictures run one ahead, to show what comes next.
class AlternatingDraggableBrickDragOutElement : public DraggableBrickDragOutElement,
                                                public IAlternatingDragOutElement,
                                                public Wenmoor::UI::IAlternatingGroupedDragOutElement {
 public:
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors;

  SpritePtr GetImage() override { return Advance(spriteIndex, sprites); }
  Color GetColor() override {
    const Color color = colors.at(colorIndex);
    Advance(colorIndex, colors);
    return color;
  }

 private:
  int spriteIndex = 0, colorIndex = 0;
};

// Another brick at each asking. Both lists begin at their second entry.
class AlternatingGroupedDraggableBrickDragOutElement : public Wenmoor::UI::AbstractDragOutElement<BaseDraggableBrick>,
                                                       public Wenmoor::UI::IAlternatingGroupedDragOutElement,
                                                       public IShowsLater {
 public:
  std::vector<Template<BaseDraggableBrick>> templates;
  std::vector<SpritePtr> sprites;

  Template<BaseDraggableBrick> GetTemplate() override { return Advance(templateIndex, templates); }
  std::vector<Template<Node>> ShownLater() const override { return {templates.begin(), templates.end()}; }
  SpritePtr GetImage() override { return Advance(spriteIndex, sprites); }

 private:
  int spriteIndex = 0, templateIndex = 0;
};

}  // namespace KanvoVesko::Scratch
