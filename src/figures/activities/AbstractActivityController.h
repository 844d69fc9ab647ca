#pragma once

#include "engine/input/Pointer.h"
#include "foundation/timing/TimeOutManager.h"

namespace KanvoVesko::Tokkels {

class Tokkel;

namespace Activities {

// Something that figures do together. A figure is in one at most, and tells it of its taps and drags.
class IActivityController : public ITimeOutController {
 public:
  // For Tokkel::SetCurrentActivity to call.
  virtual void HandleActivityEnter(Ref<Tokkel> figure) = 0;
  virtual void HandleActivityExit(Ref<Tokkel> figure) = 0;
  virtual bool IsInThisActivity(Ref<Tokkel> figure) const = 0;
  virtual void HandleTokkelTap(Ref<Tokkel> figure, PointerEvent pointer) = 0;
  virtual void HandleTokkelDragBegin(Ref<Tokkel> figure, PointerEvent pointer) = 0;
  virtual void HandleTokkelDragEnd(Ref<Tokkel> figure, PointerEvent pointer) = 0;
  virtual void ResetActivity() = 0;
};

// Keeps the members, and calls HandleTimeOut again and again while it has some and the child leaves them alone.
// Overrides call these.
class AbstractActivityController : public Component, public IActivityController {
 public:
  float timeOutDuration = 8;

  // The list itself, in order of entry. A figure that is destroyed without leaving stays in it.
  std::vector<Ref<Tokkel>>& TokkelsInThisActivity() { return tokkelsInThisActivity; }

  void HandleActivityEnter(Ref<Tokkel> figure) override;
  void HandleActivityExit(Ref<Tokkel> figure) override;
  bool IsInThisActivity(Ref<Tokkel> figure) const override { return Contains(tokkelsInThisActivity, figure); }
  void ResetTimeout() override { timeOutManager.ResetTimer(timeOutDuration); }
  void CancelTimeout() override { timeOutManager.Stop(); }
  void HandleTokkelTap(Ref<Tokkel>, PointerEvent) override { ResetTimeout(); }
  void HandleTokkelDragBegin(Ref<Tokkel>, PointerEvent) override { CancelTimeout(); }
  void HandleTokkelDragEnd(Ref<Tokkel>, PointerEvent) override { ResetTimeout(); }

 protected:
  void OnCreate() override { timeOutManager.Register(this); }
  void OnDestroy() override { timeOutManager.Clear(); }

  std::vector<Ref<Tokkel>> tokkelsInThisActivity;
  TimeOutManager timeOutManager;
};

// For activities that need no idle prompt or no reset.
class BaseActivityController : public AbstractActivityController {
 public:
  void HandleTimeOut() override {}
  void ResetActivity() override {}
};

}  // namespace Activities

using namespace Activities;

}  // namespace KanvoVesko::Tokkels
