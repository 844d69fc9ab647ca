#pragma once

#include "activity/photos/PhotoEffects.h"
#include "activity/ui/ActivityWidgets.h"
#include "activity/ui/CloudDispenser.h"
#include "activity/ui/CounterUI.h"
#include "activity/ui/ScreenEffects.h"
#include "content/ui/UiKit.h"

// What activities put on the screen.
namespace Content {

// A row of `slots` icons on a panel at the top, whose node also has a PanelTransition.
Ref<CounterUIController> AddCounter(Ref<UiCanvas> canvas, int slots, const std::string& icon = "star",
                                    Color color = Palette::Yellow);
Ref<CountCollectableUI> AddCountMarker(Ui::Parent parent, const std::string& icon = "star",
                                       Color color = Palette::Yellow);
// For 0 to 10.
Ref<CountCollectableNumber> AddBigNumber(Ref<UiCanvas> canvas);

// A cloud that pops in. The subclass makes its items.
template <std::derived_from<CloudDispenserUIElement> Cloud>
Ui::Widget<Cloud> AddDispenserCloud(Ui::Parent parent, std::string name) {
  const auto picture = Ui::Picture(parent, std::move(name), "effects/cloud").Size(320, 200);
  picture->catchesTouches = true;
  picture.GetNode()->Add<AnimateIn>();
  return picture.GetNode()->template Add<Cloud>();
}

// These bring a canvas of their own.
Ref<ScreenSplatEffect> AddScreenSplat(Ref<Node> stage);
Ref<RenderTexturePhotoEffect> AddPhotoEffect(Ref<Node> stage);
// A camera that takes the effect's photos, and draws nothing else.
Ref<Camera> AddSnapshotCamera(Ref<RenderTexturePhotoEffect> effect, Ref<Node> parent, Vec3 position, Vec3 lookAt);
// The pictures fly out of `origin`.
Ref<PhotoEffect> AddPretendPhotoEffect(Ref<Node> stage, std::vector<TexturePtr> pictures, Ref<Node> origin);

}  // namespace Content
