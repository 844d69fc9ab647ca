#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::Core {

// The base of a service that lives on a node of its own, made on first use and kept across scene loads.
//
// A T placed in a scene initialises too, but is not what Instance returns. Do not ask for the instance from inside its
// own OnInitialize: it is not stored yet.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    if (instance) return instance;
    const Ref<Node> home = Node::Create(fmt::format("(Singleton) {0}", TypeName(typeid(T))));
    instance = home->Add<T>();
    home->MakePersistent();
    return instance;
  }

  // Runs on creation; later calls do nothing.
  void Initialize() {
    if (IsInitialized) return;
    OnInitialize();
    IsInitialized = true;
    onInitialized.Invoke();
  }

  Event<> onInitialized;

 protected:
  virtual void OnInitialize() {}
  void OnCreate() override { Initialize(); }
  // Whichever T is being destroyed. Overrides call this last.
  void OnDestroy() override { instance = nullptr; }

  static inline Ref<T> instance;
  bool IsInitialized = false;
};

}  // namespace Wenmoor::Core
