#pragma once

#include "devtools/reflection/Member.h"

// Marks for tools that edit and check configured fields. The app itself runs none of them; the scene validator has
// marks of its own (AssetValidation.h).
namespace KanvoVesko {

struct WenmoorAttribute : Reflection::Attribute {};

// On a method: a tool offers a button that runs it.
struct ButtonAttribute : WenmoorAttribute {
  explicit ButtonAttribute(std::string label) : Label(std::move(label)) {}

  std::string Label;
};

// A rule for a field. A field that cannot be read breaks it; nothing throws.
class WenmoorValidationAttribute : public WenmoorAttribute {
 public:
  virtual bool Validate(const Reflection::Member& field, Ref<Component> instance) = 0;
  // Of the last Validate. It may be set after a success too.
  virtual std::string ErrorMessage() const { return error; }

 protected:
  void SetError(const Reflection::Member& field, Ref<Component> instance, std::string_view complaint);

 private:
  std::string error;
};

// A list or a text has this many items, and none of them is missing.
class ContainsAtLeastAttribute : public WenmoorValidationAttribute {
 public:
  explicit ContainsAtLeastAttribute(int count) : count(count) {}
  bool Validate(const Reflection::Member& field, Ref<Component> instance) override;

 private:
  int count;
};

struct NotEmptyAttribute : ContainsAtLeastAttribute {
  NotEmptyAttribute() : ContainsAtLeastAttribute(1) {}
};

// For a float or an int.
class IsGreaterThanAttribute : public WenmoorValidationAttribute {
 public:
  explicit IsGreaterThanAttribute(float targetValue) : targetValue(targetValue) {}
  bool Validate(const Reflection::Member& field, Ref<Component> instance) override;

 private:
  float targetValue;
};

// A field that names the wrong component of the right node is pointed at the right one.
class IsInterfaceAttribute : public WenmoorValidationAttribute {
 public:
  explicit IsInterfaceAttribute(const Reflection::Class& expectedType, bool allowNull = true)
      : AllowNull(allowNull), expectedType(&expectedType) {}
  bool Validate(const Reflection::Member& field, Ref<Component> instance) override;

  bool AllowNull;

 private:
  const Reflection::Class* expectedType;
};

class NotNullAttribute : public WenmoorValidationAttribute {
 public:
  bool Validate(const Reflection::Member& field, Ref<Component> instance) override;
};

// The field is one of the sound ids that this class lists.
struct AudioIdAttribute : Reflection::Attribute {
  explicit AudioIdAttribute(const Reflection::Class& audioClass) : AudioClass(&audioClass) {}

  const Reflection::Class* AudioClass;
};

// Both name a method of the component, to run when the field is changed.
struct VeskoColorAttribute : Reflection::Attribute {
  explicit VeskoColorAttribute(std::string executeMethod = {}) : ExecuteMethod(std::move(executeMethod)) {}

  std::string ExecuteMethod;
};

struct ExecuteOnChangedAttribute : Reflection::Attribute {
  explicit ExecuteOnChangedAttribute(std::string method = {}) : Method(std::move(method)) {}

  std::string Method;
  bool IsDirty = false;  // between the change and the call
};

// The ends of a slider with two handles.
struct MinMaxRangeAttribute : Reflection::Attribute {
  // Throws unless the range rises.
  MinMaxRangeAttribute(float minValue, float maxValue);

  float MinValue, MaxValue;
};

}  // namespace KanvoVesko
