#pragma once

#include "foundation/messaging/EventSlot.h"
#include "input/services/InputService.h"

namespace Wenmoor::Inputs {

// In seconds and pixels.
class IInputGestureSettings {
 public:
  virtual ~IInputGestureSettings() = default;
  virtual float TapTimeThreshold() const = 0;
  virtual float HoldTimeThreshold() const = 0;
  virtual float LongHoldTimeThreshold() const = 0;
  virtual float DragBeginThreshold() const = 0;
  virtual float ScreenHeight() const = 0;
  virtual float ScreenWidth() const = 0;
  virtual float CurrentTime() const = 0;
};

class InputGestureSettings : public IInputGestureSettings {
 public:
  float TapTimeThreshold() const override { return 0.25f; }
  float HoldTimeThreshold() const override { return 1; }
  float LongHoldTimeThreshold() const override { return 2; }
  float DragBeginThreshold() const override { return std::min(ScreenWidth(), ScreenHeight()) * 0.05f; }
  float ScreenHeight() const override { return Screen::Size().y; }
  float ScreenWidth() const override { return Screen::Size().x; }
  float CurrentTime() const override { return Time::UnscaledNow(); }
};

class IInputGestureService {
 public:
  using TouchRegister = Events::IEventRegister<TouchInfoPtr>;

  virtual ~IInputGestureService() = default;
  virtual void UpdateGestures() = 0;
  virtual TouchRegister& Pressed() = 0;
  virtual TouchRegister& Released() = 0;
  virtual TouchRegister& Tapped() = 0;
  virtual TouchRegister& LongPressed() = 0;
  virtual TouchRegister& DragBegan() = 0;
  virtual Events::IEventRegister<std::vector<TouchInfoPtr>>& PinchBegan() = 0;
  virtual Events::IEventRegister<>& OnPinchEnded() = 0;
  // 1 as a pinch begins, and 1 more for each screen height that the fingers spread.
  virtual float GetPinchValue() const = 0;
  virtual TouchInfoPtr GetTouch(int uniqueIndex) const = 0;
  virtual std::shared_ptr<IInputService> GetInputService() const = 0;
};

// Reads presses, taps, long presses, the starts of drags and two-finger pinches out of the touch records.
class InputGestureService : public SharedObject, public IInputGestureService, public IUpdatable {
 public:
  InputGestureService(std::shared_ptr<IInputService> inputService,
                      std::shared_ptr<IInputGestureSettings> inputGestureSettings)
      : inputService(std::move(inputService)), inputGestureSettings(std::move(inputGestureSettings)) {}

  void Update() override { UpdateGestures(); }
  void UpdateGestures() override;

  TouchRegister& Pressed() override { return onPressed; }
  TouchRegister& Released() override { return onReleased; }
  TouchRegister& Tapped() override { return onTapped; }
  TouchRegister& LongPressed() override { return onLongPressed; }
  TouchRegister& DragBegan() override { return onDragBegan; }
  Events::IEventRegister<std::vector<TouchInfoPtr>>& PinchBegan() override { return onPinchBegan; }
  Events::IEventRegister<>& OnPinchEnded() override { return onPinchEnded; }

  float GetPinchValue() const override {
    return (pinchDistance - pinchZero) / inputGestureSettings->ScreenHeight() + 1;
  }
  TouchInfoPtr GetTouch(int uniqueIndex) const override { return inputService->GetTouch(uniqueIndex); }
  std::shared_ptr<IInputService> GetInputService() const override { return inputService; }

 private:
  void CheckLongPress(const TouchInfoPtr& touch);
  void ExtendDragPath(const TouchInfoPtr& touch);
  void HandleRelease(const TouchInfoPtr& touch);
  void UpdatePinch(const std::vector<TouchInfoPtr>& touches);

  std::shared_ptr<IInputService> inputService;
  std::shared_ptr<IInputGestureSettings> inputGestureSettings;
  bool pinching = false;
  float pinchZero = 0, pinchDistance = 0;
  std::vector<TouchInfoPtr> longPresses;

  Events::EventSlot<TouchInfoPtr> onPressed, onReleased, onTapped, onLongPressed, onDragBegan;
  Events::EventSlot<std::vector<TouchInfoPtr>> onPinchBegan;
  Events::EventSlot<> onPinchEnded;
};

}  // namespace Wenmoor::Inputs
