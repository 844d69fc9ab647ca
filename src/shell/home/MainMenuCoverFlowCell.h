#pragma once

#include "shell/catalogue/NewContentBadge.h"
#include "shell/coverflow/CoverFlowCell.h"

namespace Engine {
class SpriteRenderer;
}

namespace KanvoVesko {

// A playpack's cover on the home screen. A placeholder is pale, has no play button and opens nothing.
class MainMenuCoverFlowCell : public AbstractCoverFlowCell, public INewContentDisplay {
 public:
  static constexpr const char* ColorAmount = "_ColorAmount";  // of the sprite's material

  Ref<Node> playButton;
  Ref<Node> newStar;
  Ref<Node> iconFrameVesko, iconFrameSystem;
  Ref<SpriteRenderer> spriteRenderer;

  std::string ID() const override { return "MainMenuCoverFlowCell"; }
  void SetData(const CoverFlowCellData& value) override;
  void HandleActiveTap() override;
  bool HasNewOrUpdatedContent() const override;
  void HandleTouchBegin(PointerEvent) override;
  void HandleTouchEnd(PointerEvent) override;

 protected:
  void OnCreate() override;

 private:
  bool IsPlayable() const;
  void ShowFrame(PlaypackType type);
  void ShowEmphasis(float amount);

  Vec3 playButtonScale = One;
};

}  // namespace KanvoVesko
