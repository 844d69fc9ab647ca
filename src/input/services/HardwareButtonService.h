#pragma once

#include "foundation/services/Singleton.h"

namespace Wenmoor::Inputs {

class IHardwareButtonListener {
 public:
  virtual ~IHardwareButtonListener() = default;
  virtual void BackButton() = 0;
};

class IHardwareButtonService {
 public:
  virtual ~IHardwareButtonService() = default;
  virtual void PushListener(Ref<IHardwareButtonListener> listener) = 0;
  // Pops the top listener, and throws an Error when there is none or it is not this one.
  virtual void PopListener(Ref<IHardwareButtonListener> listener) = 0;
  virtual void ClearListeners() = 0;
};

// A stack of listeners, of which only the top one hears the back key. The app's own back key goes through its
// navigation stack instead.
class HardwareButtonService : public Singleton<HardwareButtonService>, public IHardwareButtonService {
 public:
  void PushListener(Ref<IHardwareButtonListener> listener) override { listeners.push_back(listener); }
  void PopListener(Ref<IHardwareButtonListener> listener) override;
  void ClearListeners() override { listeners.clear(); }

 protected:
  void OnTick() override;

 private:
  std::vector<Ref<IHardwareButtonListener>> listeners;  // the top is last
};

}  // namespace Wenmoor::Inputs
