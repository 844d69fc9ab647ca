#pragma once

#include "devtools/window/Views.h"
#include "devtools/window/views/InputFields.h"

namespace Wenmoor::DebugWindow::UI {

// Picks the editor that suits a value.
class FieldUiFactory : public FactoryAsset {
 public:
  Template<InputFields::IInputField> textFieldTemplate, sliderFieldTemplate, toggleFieldTemplate, colorFieldTemplate;

  Ref<InputFields::IInputField> CreateInputFieldForValue(const IValueModel& model, Ref<Node> parent) const;
  // Values of other types are shown, and never written back.
  static bool HasFullSupportForType(const Type& type);
};

class IDebugWindowInput {
 public:
  virtual ~IDebugWindowInput() = default;
  virtual Event<const Value&>& OnUserSet() = 0;
  virtual void BindModel(std::shared_ptr<IValueModel> model) = 0;
};

// Holds the editor of one value, and keeps it showing what the value is now.
class InputFieldContainer : public Component, public IDebugWindowInput {
 public:
  std::shared_ptr<FieldUiFactory> fieldFactory;

  Event<const Value&>& OnUserSet() override { return onUserSet; }
  void BindModel(std::shared_ptr<IValueModel> model) override;

 private:
  void HandleUserChangedValue(const Value& value);
  Routine RefreshRoutine(float periodSeconds);

  Ref<InputFields::IInputField> inputField;
  Event<const Value&> onUserSet;
};

}  // namespace Wenmoor::DebugWindow::UI
