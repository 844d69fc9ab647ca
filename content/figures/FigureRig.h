#pragma once

#include "content/figures/Bear.h"
#include "content/figures/Voices.h"
#include "content/toybox/BrickRig.h"
#include "figures/KanvoZorbinTokkel.h"

// Working figures: a bear's body with its connectors, hands, colliders, navigation, looking, blinking and voice.
namespace Content {

// A carried figure hangs on a slope that rises from the ground at this depth. It cannot be dragged nearer to the camera
// than that, so a scene whose floor reaches further forward moves its DragSettings' `dragPlanePoint`.
inline constexpr float FigureDragDepth = -4.5f;

// None for Quorrin.
Character CharacterOf(Bear bear);

// Wires `figure`, which is on a dormant node with a TouchInput and DragSettings, to a body built under that node.
void RigFigure(Ref<Tokkel> figure, const BearBody& body);

// Makes the dormant `root` a figure of that class: for templates.
template <std::derived_from<Tokkel> Figure = KanvoZorbinTokkel>
Ref<Figure> MakeFigure(Ref<Node> root, Bear bear) {
  const BearBody body = AddBearBody(root, bear);
  const Ref<Figure> figure = MakeDraggable<Figure>(root);
  RigFigure(figure, body);
  AddVoice(root, bear);
  if constexpr (std::derived_from<Figure, KanvoZorbinTokkel>) figure->character = CharacterOf(bear);
  return figure;
}

// Only the blinking, for a bear that is no figure.
void AddBlinks(Ref<Node> root, const BearBody& body);

// "Zorbin".
const char* FigureName(Bear bear);

// The same on a new child of a dormant `parent`, named after the bear. At a yaw of 180 it faces the camera.
template <std::derived_from<Tokkel> Figure = KanvoZorbinTokkel>
Ref<Figure> AddFigure(Ref<Node> parent, Bear bear, Vec3 position, float yaw = 180) {
  return MakeFigure<Figure>(parent->AddChild(FigureName(bear), position, Euler(0, yaw, 0)), bear);
}

}  // namespace Content
