#pragma once

#include "devtools/reflection/Member.h"
#include "devtools/validation/IValidatable.h"

namespace Wenmoor::AssetValidation {

using namespace Reflection;

namespace AttributeValidationUtilities {

// True for nothing, and for an object that has been destroyed.
bool IsNullWithEngineCheck(const Value& possibleEngineObject);

}  // namespace AttributeValidationUtilities

// A rule for a configured field.
class ValidationBaseAttribute : public Attribute {
 public:
  static std::vector<const Type*> DefaultTargetTypes() { return {&TypeOf<Value>()}; }

  // None unless the field holds a T that is present.
  template <class T>
  static std::optional<T> TryGetValue(Ref<Object> target, const Member& fieldInfo) {
    const Value value = fieldInfo.Get(target);
    if (!value.Is<T>() || AttributeValidationUtilities::IsNullWithEngineCheck(value)) return std::nullopt;
    return value.As<T>();
  }

  // The types of field that the rule can judge.
  virtual std::vector<const Type*> TargetTypes() const { return DefaultTargetTypes(); }
  // The error begins with the field's name.
  bool ExecuteValidationStrategy(Ref<Object> target, const Member& fieldInfo, std::string& error) const;

 protected:
  virtual bool OnExecuteValidationStrategy(Ref<Object> target, const Member& fieldInfo, std::string& error) const = 0;
};

// A reference must be set. Any other field passes.
class RequiredAttribute : public ValidationBaseAttribute {
 public:
  static bool IsFieldValid(Ref<Object> validatable, const Member& targetField, std::string& error);

 protected:
  bool OnExecuteValidationStrategy(Ref<Object> target, const Member& fieldInfo, std::string& error) const override {
    return IsFieldValid(target, fieldInfo, error);
  }
};

namespace Utilities {

// Looks at every loaded scene, inactive nodes too. The list, if given, receives the components that fail.
bool IsActiveSceneValid(std::vector<Ref<Component>>* invalidComponents, bool shouldLogErrors);
// A failure always has a message.
bool TryValidate(Ref<IValidatableBase> validatable, std::vector<std::string>& errorMessages);
bool AreSerializedFieldsValid(Ref<IValidatableSerializedFields> validatable, std::vector<std::string>& errorMessages);
std::string FormatErrorMessage(Ref<Object> validatableObject, const std::vector<std::string>& errors);

}  // namespace Utilities
}  // namespace Wenmoor::AssetValidation
