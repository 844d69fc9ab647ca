#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Tokkels {

class Tokkel;

// Who is who in a playpack that is one scene. A second provider destroys its own node.
class TokkelProvider : public Component {
 public:
  // Before the activities that ask for their figures when they are created.
  static constexpr int Order = -10;

  using Figures = std::vector<Ref<Tokkel>>;
  // An empty one lets every figure pass.
  using Filter = std::function<bool(Ref<Tokkel>)>;

  Ref<Tokkel> zorbin, tuvva, ramsa, koshel, quorrin;
  Figures allTokkels;

  static Ref<TokkelProvider> Instance() { return instance; }

  Ref<Tokkel> Zorbin() const { return zorbin; }
  Ref<Tokkel> Tuvva() const { return tuvva; }
  Ref<Tokkel> Ramsa() const { return ramsa; }
  Ref<Tokkel> Koshel() const { return koshel; }
  Ref<Tokkel> Quorrin() const { return quorrin; }
  Figures AllTokkels() const { return allTokkels; }

  Figures SelectTokkels(const Filter& filter = {}) const;
  // Each figure is tested when its turn comes, after the action has run on those before it.
  void ForAllTokkels(const std::function<void(Ref<Tokkel>)>& action, const Filter& filter = {}) const;
  static void DropAllItems(Ref<Tokkel> tokkel);

 protected:
  void OnCreate() override;

 private:
  static inline Ref<TokkelProvider> instance;
};

}  // namespace KanvoVesko::Tokkels
