#pragma once

#include "engine/render/Resources.h"
#include "engine/ui/graphics/UiGraphic.h"

namespace Engine {

enum class ImageFit {
  Stretch,
  Contain,  // keeps the picture's shape, inside the rectangle
  Cover,    // keeps the picture's shape, cropped to the rectangle
  Sliced,   // the sprite's borders keep their size, and its middle stretches
};

enum class ImageFill { LeftToRight, BottomToTop, Clockwise };

// Shows a sprite or a whole texture, or else a box of plain colour. Rounded corners and shadows are geometry, so they
// are smooth at any size.
class UiImage : public UiGraphic {
 public:
  struct Shadow {
    Color color = Color::Clear;
    Vec2 offset;
    float blur = 0;
  };

  SpritePtr sprite;
  TexturePtr texture;  // used when there is no sprite
  ImageFit fit = ImageFit::Stretch;
  float borderScale = 1;  // canvas units for each pixel of a sliced sprite's border

  float fillAmount = 1;  // how much of it shows
  ImageFill fill = ImageFill::LeftToRight;

  bool mirrorsWithLayout =
      false;               // for a picture that points a way, as an arrow: turned round where its rectangle is mirrored
  float cornerRadius = 0;  // Infinity makes a disc or a pill
  Color bottomTint;        // multiplies the colour towards the bottom edge
  Shadow shadow;

  void Paint(UiPainter& painter) override;
};

}  // namespace Engine
