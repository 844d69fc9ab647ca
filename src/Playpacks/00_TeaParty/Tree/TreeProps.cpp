/*
 * Keeps two turn buttons on the screen beside a ring in the world, and switches the glow of brick
 * materials. The buttons are shown and placed when the ring is enabled, follow it on each late
 * tick, and are hidden when it is disabled.
 */
#include "Playpacks/00_TeaParty/Tree/TreeProps.h"

#include "Playpacks/00_TeaParty/shared/TeaPartyUi.h"
#include "activity/sound/SoundPlayer.h"
#include "bricks/materials/KanvoBrickMaterial.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/controls/UiButton.h"

namespace KanvoVesko::TeaParty {

void TeaPartyBrickRotateInterface::GenerateRingVerts() {
  outline->points.clear();
  for (const Vertex& vertex : discRenderer->mesh->Vertices()) outline->points.push_back(vertex.position);
}

// Before the first placing, which comes as it is enabled.
void TeaPartyBrickRotateInterface::OnCreate() {
  rotateLeftRect = button_RotateLeft->Get<UiRect>();
  rotateRightRect = button_RotateRight->Get<UiRect>();
  mainCam = Camera::Main();
}

void TeaPartyBrickRotateInterface::OnEnable() {
  ShowButtons(true);
  PlaceButtons();
}

void TeaPartyBrickRotateInterface::ShowButtons(bool value) {
  for (Ref<UiButton> button : {button_RotateLeft, button_RotateRight}) {
    if (button) button->GetNode()->SetActive(value);
  }
}

void TeaPartyBrickRotateInterface::PlaceButtons() {
  // The scale serves as the radius: at 2, the left button goes 2 units along Right from the centre
  // and the right button 2 units the other way.
  const Vec3 toEdge = Right * GetNode()->LocalScale().x;
  TeaPartyWorldToCanvasPos::SetUIRectAnchor(rotateLeftRect, Position() + toEdge, mainCam);
  TeaPartyWorldToCanvasPos::SetUIRectAnchor(rotateRightRect, Position() - toEdge, mainCam);
}

void LightUpMaterial::Switch(bool on) {
  // The old state is not compared, so turning on twice plays the sound twice.
  for (Ref<KanvoBrickMaterial> material : affectedMaterials) material->SetEmissionColor(on ? glowColor : Color::Black);
  isOn = on;
  const std::string& sound = on ? turnOnSfxId : turnOffSfxId;
  if (!sound.empty()) SoundPlayer::Instance()->PlaySoundOnTransform(sound, GetNode());
}

}  // namespace KanvoVesko::TeaParty
