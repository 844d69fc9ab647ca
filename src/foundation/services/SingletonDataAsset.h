#pragma once

#include "engine/assets/Assets.h"
#include "foundation/Prelude.h"

namespace Wenmoor::Tools {

// The base of a configuration asset that there is one of. Content registers it under its class's simple name.
template <class T>
class SingletonDataAsset : public SharedObject {
 public:
  // Loads it on first use and keeps it. Empty when there is no such asset; the next call then tries again.
  static Ref<T> Instance() {
    [[clang::no_destroy]] static std::shared_ptr<T> instance;
    if (!instance) instance = Assets::Load<T>(TypeName(typeid(T)));
    return instance;
  }
};

}  // namespace Wenmoor::Tools
