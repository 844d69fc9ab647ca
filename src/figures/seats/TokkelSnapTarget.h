#pragma once

#include "bricks/connectivity/Connectors.h"

namespace KanvoVesko::Tokkels {
namespace Connectivity {

// Offers a logical peg to every figure, as a place that a drag can put it on.
class TokkelSnapTarget : public Component {
 public:
  Ref<Peg> tokkelSnapPeg;

  static const std::vector<Ref<TokkelSnapTarget>>& AllTargets() { return allTargets; }
  static void ForAllTargets(const std::function<void(Ref<TokkelSnapTarget>)>& action);
  Ref<Peg> TokkelSnapPeg() const { return tokkelSnapPeg; }

 protected:
  void OnCreate() override { allTargets.push_back(this); }
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline std::vector<Ref<TokkelSnapTarget>> allTargets;
};

}  // namespace Connectivity

using Connectivity::TokkelSnapTarget;

}  // namespace KanvoVesko::Tokkels
