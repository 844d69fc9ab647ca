/*
 * Makes the parts that several areas of the garden use, with the garden's own sounds, places and
 * starting states. The area builders call these with the shared Garden, whose hud, markers,
 * FreePlay and finale must be set by then. Some are thin wrappers that pass the garden's stage or
 * camera on to the common kit.
 */
#include "content/teaparty/GardenKit.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Content::TeaGarden {

Ui::Widget<UiButton> AddGardenButton(Ui::Parent parent, std::string name, const std::string& icon, Color color) {
  const auto button = Ui::IconButton(parent, std::move(name), icon, color, Ui::ChildButtonSize, "");
  const auto sounds = button.GetNode()->Add<TeaPartyAudioTriggerButton>();
  sounds->pointerDownSFXID = TeaParty_AudioID::SFX::tp_common_ui_button_press;
  sounds->pointerClickSFXID = TeaParty_AudioID::SFX::tp_common_ui_button_release;
  return button;
}

Ref<UiButton> AddStartButton(const Garden& garden, std::string name, const std::string& icon, Color color,
                             Ref<Node> place) {
  const auto button = AddGardenButton(garden.markers, std::move(name), icon, color).At(Anchor::Middle);
  // The marker keeps the button over a place in the world, so the anchor above is just where it
  // starts.
  const Ref<TeaPartyWorldToCanvasPosAndFade> marker = FloatOver(button.GetNode(), place);
  // No activity may take the figures from another, not even by a finger that was on its button already.
  garden.freePlay->onChanged.Wire(marker, [marker](bool isOffered) {
    // The steps below run for both values. A marker that is switched off must not stay on the
    // screen as it was, and one that is switched on starts unseen and untouchable instead of
    // popping up.
    marker->SetEnabled(isOffered);
    marker->targetGroup->interactable = isOffered;
    marker->targetGroup->catchesTouches = false;
    marker->targetGroup->alpha = 0;
  });
  // The garden is const, but its refs still lead to the shared objects, so the finale's list can
  // grow here.
  garden.finale->activityButtonsToHide.push_back(button);
  return button;
}

// The same corner and margin as the home button, which it would cover if both were shown.
Ref<UiButton> AddBackButton(const Garden& garden, std::string name) {
  return AddGardenButton(garden.hud, std::move(name), "back", Palette::Blue)
      .Pin(Anchor::TopLeft, {Ui::Margin, -Ui::Margin})
      .Hidden();
}

Ref<TouchInput> AddInterceptor(const Garden& garden, std::string name) {
  // Content:: is needed: the plain name would find the function of this namespace, which hides the
  // outer one and takes a Garden.
  return Content::AddInterceptor(garden.stage, std::move(name));
}

Ref<TeaPartyActiveCharacterCircle> AddCharacterCircle(Ref<Node> parent, Ref<TouchInput> steering) {
  // The quarter turn about x lays the sprite flat on the ground.
  const auto node = parent->AddChild("CharacterCircle", {}, Euler(90, 0, 0));
  const auto ring = node->Add<SpriteRenderer>();
  ring->size = Vec2(2.8f);
  ring->SetEnabled(false);

  const auto circle = node->Add<TeaPartyActiveCharacterCircle>();
  // Slightly above the floor's top at y = 0, so that ring and ground don't fight for the same
  // depth.
  circle->floorLevel = 0.04f;
  circle->touchNavInput = steering;
  circle->circleNormalSprite = ring->sprite = Sprite::Load("teaparty/circle");
  circle->circleDirSprite = Sprite::Load("teaparty/circle_pointing");
  circle->SetEnabled(false);
  return circle;
}

FocusVignette AddFocusVignette(const Garden& garden, const std::string& name) {
  return Content::AddFocusVignette(garden.stage, garden.camera, name);
}

Ref<ReportingDataCollector> AddActivityReport(Ref<Node> parent, std::string activityTerm) {
  return Content::AddActivityReport(parent, std::move(activityTerm), "TeaParty/activity_title");
}

}  // namespace Content::TeaGarden
