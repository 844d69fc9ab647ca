#pragma once

#include "engine/render/Resources.h"
#include "engine/ui/graphics/UiGraphic.h"

namespace Engine {

// A texture stretched over the rectangle, drawn with the graphic's own material: its shader sees the texture as
// "_MainTex", `uvRect` of it as `uv`, and the colour in the vertices. A shader for a canvas should not test depth, as
// Material::UnlitOnTop does not. With neither a texture nor a material it draws the plain colour.
class UiRawImage : public UiGraphic {
 public:
  TexturePtr texture;
  Rect uvRect{0, 0, 1, 1};  // the part of the texture shown, in 0..1

  void Paint(UiPainter& painter) override;
};

}  // namespace Engine
