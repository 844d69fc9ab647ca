#pragma once

#include "bricks/BaseDraggableBrick.h"
#include "input/lists/DragOutElement.h"

// The panel's brick buttons. Each index begins at 0 and wraps round its list.
namespace KanvoVesko::GoForADrive {

// Always the same brick.
class BuildBigThingDraggableBrickDragOutElement : public UI::TemplateDragOutElement<BaseDraggableBrick> {};

// One brick, in each colour in turn; its pictures run one ahead, to show what comes next.
class BuildBigThingAlternatingDraggableBrickDragOutElement : public UI::AbstractDragOutElement<BaseDraggableBrick>,
                                                             public UI::IAlternatingDragOutElement,
                                                             public UI::IAlternatingGroupedDragOutElement {
 public:
  Template<BaseDraggableBrick> template_;
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors;

  Template<BaseDraggableBrick> GetTemplate() override { return template_; }
  SpritePtr GetImage() override { return UI::Advance(spriteIndex, sprites); }
  Color GetColor() override {
    const Color color = colors.at(colorIndex);
    UI::Advance(colorIndex, colors);
    return color;
  }

 private:
  int spriteIndex = 0, colorIndex = 0;
};

// Another brick at each drag-out.
class BuildBigThingAlternatingGroupedDraggableBrickDragOutElement
    : public UI::AbstractDragOutElement<BaseDraggableBrick>,
      public UI::IAlternatingGroupedDragOutElement {
 public:
  std::vector<Template<BaseDraggableBrick>> templates;
  std::vector<SpritePtr> sprites;

  Template<BaseDraggableBrick> GetTemplate() override { return UI::Advance(templateIndex, templates); }
  SpritePtr GetImage() override { return UI::Advance(spriteIndex, sprites); }

 private:
  int spriteIndex = 0, templateIndex = 0;
};

// Every brick in one colour, then every brick in the next: the colour moves on once the bricks come round again.
class BuildBigThingAlternatingQueuedDraggableBrickDragOutElement
    : public UI::AbstractDragOutElement<BaseDraggableBrick>,
      public UI::IAlternatingDragOutElement,
      public UI::IAlternatingGroupedDragOutElement {
 public:
  std::vector<Template<BaseDraggableBrick>> templates;
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors;

  Template<BaseDraggableBrick> GetTemplate() override { return UI::Advance(templateIndex, templates); }
  SpritePtr GetImage() override { return UI::Advance(spriteIndex, sprites); }
  Color GetColor() override {
    const Color color = colors.at(colorIndex);
    if (templateIndex == 0) UI::Advance(colorIndex, colors);
    return color;
  }

 private:
  int spriteIndex = 0, templateIndex = 0, colorIndex = 0;
};

}  // namespace KanvoVesko::GoForADrive
