#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Tokkels {

class Tokkel;

namespace Actions {

// Something that a figure does over time; run it with Tokkel::PerformAction. `onComplete` runs only if it ends as the
// figure's current action.
class ITokkelAction {
 public:
  virtual ~ITokkelAction() = default;
  virtual void Perform(Ref<Tokkel> figure, Callback<> onComplete) = 0;
};

// The usual base. Its routines and callbacks keep it alive, so nobody needs to store it.
class AbstractAction : public SharedObject, public ITokkelAction {};

}  // namespace Actions

using namespace Actions;

}  // namespace KanvoVesko::Tokkels
