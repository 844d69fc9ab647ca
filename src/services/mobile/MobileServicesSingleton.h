#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::MobileServices {

// What every MobileServicesSingleton shares.
class MobileServicesSingletonBase : public Component {
 public:
  bool persistent = true;

  // Never cleared.
  static bool Quitting() { return Application::IsQuitting(); }

 protected:
  virtual void OnSingletonCreate() {}
  void OnCreate() final;

  static void WarnOfQuitting(const std::type_info& type);
  static Ref<Node> CreateHome(const std::type_info& type);
  static void DestroyAllButFirst(const std::type_info& type, const std::vector<Ref<Component>>& found);
};

// A component that there is one of: the one in the scene, or else one made on first use.
template <class T>
class MobileServicesSingleton : public MobileServicesSingletonBase {
 public:
  // Empty, with a warning, once the app is quitting.
  static Ref<T> Instance() {
    if (Quitting()) {
      WarnOfQuitting(typeid(T));
      return nullptr;
    }
    if (instance) return instance;
    const std::vector<Ref<T>> found = Scenes::FindAll<T>();
    if (found.size() > 1) DestroyAllButFirst(typeid(T), {found.begin(), found.end()});
    return instance = found.empty() ? CreateHome(typeid(T))->template Add<T>() : found.front();
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace Wenmoor::MobileServices
