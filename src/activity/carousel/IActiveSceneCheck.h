#pragma once

namespace KanvoVesko {

// A carousel keeps neighbouring activities loaded side by side. This tells whether its owner's is the one on show.
class IActiveSceneCheck {
 public:
  virtual ~IActiveSceneCheck() = default;

  // Always true without a carousel.
  virtual bool IsActiveScene() const = 0;
};

}  // namespace KanvoVesko
