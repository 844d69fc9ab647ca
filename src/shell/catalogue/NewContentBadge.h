#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko {

class INewContentDisplay {
 public:
  virtual ~INewContentDisplay() = default;
  virtual bool HasNewOrUpdatedContent() const = 0;
};

// A star that turns once in a while, to draw the eye to a playpack with new content.
class NewContentBadge : public Component {
 public:
  Ref<Node> rotatingStar;
  float timeoutPeriod = 3;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Turn();
};

}  // namespace KanvoVesko
