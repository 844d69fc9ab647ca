#pragma once

#include "services/crosspromo/CrossPromoBuilder.h"
#include "services/crosspromo/ui/HostServices.h"

namespace Engine {
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

namespace Wenmoor::CrossPromoUI {

// A small window in which the products' icons slide by, with the maker's logo after every few. It has no link.
class CrossPromoCTADisplay : public Component {
 public:
  struct DisplaySlot {
    Ref<UiRect> parent;  // what slides
    Ref<UiImage> image;
    Ref<UiText> moreFromText;
  };

  std::shared_ptr<CrossPromoBuilder> crosspromoBuilder;
  float timeBetweenIcons = 3;
  int displayGroupSize = 3;
  DisplaySlot slotA, slotB;  // they take turns: A shows, and B comes next
  Ref<UiRect> imageParent;   // its width is the length of a slide
  SpritePtr wenmoorLogo;
  Ref<ILocalizationService> localizationService;                          // optional
  AnimationCurve animationCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);  // seconds to progress

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  struct DisplayData {
    SpritePtr icon;
    bool useMoreFromText = false;
  };

  Routine SetUpRoutine();
  void Arrange(const std::vector<SpritePtr>& icons);
  Routine CycleRoutine();
  Routine SlideRoutine();
  void PlaceSlots(float progress);
  void UpdateCaptions();
  static void Show(const DisplaySlot& slot, const DisplayData& item);

  std::vector<DisplayData> displayList;
  RoutineHandle running;  // the set-up, and then the cycle
  bool initializationDone = false;
  bool startRunned = false;
};

}  // namespace Wenmoor::CrossPromoUI
