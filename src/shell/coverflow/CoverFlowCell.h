#pragma once

#include <map>

#include "engine/render/Resources.h"
#include "input/touch/Touchables.h"
#include "shell/catalogue/IAPProductData.h"

namespace KanvoVesko {

class IMainMenu;

// Which bricks a playpack is built of; it chooses the cover's frame.
enum class PlaypackType { Vesko, System };

// What one cover shows, and whom it tells of a tap.
struct CoverFlowCellData {
  SpritePtr Sprite;
  ProductPtr model;
  Ref<IMainMenu> mainMenu;
  PlaypackType playpackType = PlaypackType::Vesko;
};

// One cover of a cover flow. The pool owns it, and the layout places it and listens to its taps.
class AbstractCoverFlowCell : public AbstractTappable {
 public:
  int Index = 0;              // of its data in the view's list
  bool ShouldSnap = false;    // the next layout places it without animation
  float FlowIndexOffset = 0;  // from the current index, at the last layout

  bool IsActive() const { return isActive; }
  const std::optional<CoverFlowCellData>& Data() const { return data; }

  // Its key in the pool.
  virtual std::string ID() const = 0;
  virtual void SetData(const CoverFlowCellData& value) { data = value; }
  // It was tapped while it stood in the middle.
  virtual void HandleActiveTap() = 0;
  void HandleTap(PointerEvent) override {}

  // Another of the template that this one came from.
  Ref<AbstractCoverFlowCell> CreateCell() const;
  // Releasing it forgets its data and its parent.
  void SetActive(bool value, Ref<Node> owner = {});

 private:
  bool isActive = false;
  std::optional<CoverFlowCellData> data;
};

// Keeps released covers for reuse.
class CoverFlowCellPool : public Component {
 public:
  void RegisterCell(Template<AbstractCoverFlowCell> template_);
  // Active, under `owner`. Throws for an id that was not registered.
  Ref<AbstractCoverFlowCell> CreateCell(const std::string& id, Ref<Node> owner);

 private:
  std::map<std::string, Template<AbstractCoverFlowCell>> cells;
  std::map<std::string, std::vector<Ref<AbstractCoverFlowCell>>> pools;  // in use or free
};

}  // namespace KanvoVesko
