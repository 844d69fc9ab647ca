#pragma once

#include "engine/render/Renderer.h"
#include "foundation/Prelude.h"

namespace Wenmoor::UI {

// An item of a scroll list that can be pulled out into the scene.
class IDragOutElement {
 public:
  virtual ~IDragOutElement() = default;
  // What the item creates. An item may give another at each call.
  virtual Template<Component> GetComponentTemplate() = 0;
  virtual Ref<Node> ElementNode() const = 0;
  const std::string& ElementName() const { return ElementNode()->Name(); }
};

// An item whose picture changes as it is used.
class IAlternatingGroupedDragOutElement : public virtual IDragOutElement {
 public:
  virtual SpritePtr GetImage() = 0;
};

// An item that gives its colours in turn.
class IAlternatingDragOutElement : public virtual IDragOutElement {
 public:
  virtual Color GetColor() = 0;
};

// Moves `index` on, round the list, and gives what is there.
template <class T>
const T& Advance(int& index, const std::vector<T>& list) {
  index = index + 1 < CountOf(list) ? index + 1 : 0;
  return list.at(index);
}

// The base of the items that create a T.
template <class T>
class AbstractDragOutElement : public Component, public virtual IDragOutElement {
 public:
  virtual Template<T> GetTemplate() = 0;

  Template<Component> GetComponentTemplate() final { return GetTemplate(); }
  Ref<Node> ElementNode() const final { return GetNode(); }
};

// An item that always creates the same T.
template <class T>
class TemplateDragOutElement : public AbstractDragOutElement<T>, public IShowsLater {
 public:
  Template<T> template_;

  Template<T> GetTemplate() override { return template_; }
  std::vector<Template<Node>> ShownLater() const override { return {template_}; }
};

}  // namespace Wenmoor::UI
