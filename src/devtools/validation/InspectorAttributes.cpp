/*
 * Holds the checks behind the field marks. Each Validate reads the field through Read, which
 * yields none instead of failing, and leaves its complaint in the mark itself through SetError. A
 * mark therefore remembers just one result, and ErrorMessage has to be read before the next
 * Validate.
 */
#include "devtools/validation/InspectorAttributes.h"

namespace KanvoVesko {
namespace {

using namespace Reflection;

constexpr const char* CannotBeNull = "cannot be NULL";

// None when the field cannot be read on this component.
std::optional<Value> Read(const Member& field, Ref<Component> instance) {
  if (!field.getter || !field.declaringClass->IsInstance(instance)) return std::nullopt;
  return field.Get(instance);
}

}  // namespace

void WenmoorValidationAttribute::SetError(const Member& field, Ref<Component> instance, std::string_view complaint) {
  error = fmt::format("Property: {}\non SceneObject: {}\n{}", field.name, instance ? instance->Name() : "", complaint);
}

bool ContainsAtLeastAttribute::Validate(const Member& field, Ref<Component> instance) {
  // A field that can't be read is treated like an empty value, which has no items.
  const auto items = Read(field, instance).value_or(Value()).Items();
  if (items && Contains(*items, Value())) {
    SetError(field, instance, "cannot contain NULL");
    return false;
  }
  // A list that is null still gets the message about the count, because its declared type shows
  // that the mark was used on the right kind of field.
  if (items || (field.type && field.type->IsSequence())) {
    SetError(field, instance, fmt::format("Must contain AT LEAST ({}) item(s)", count));
  } else {
    SetError(field, instance, "Must be Array, List, or String to use attribute properly");
  }
  return items && CountOf(*items) >= count;
}

bool IsGreaterThanAttribute::Validate(const Member& field, Ref<Component> instance) {
  // Set in advance for both number types. The comparison is strict: with a target of 0, a value of
  // 0 fails.
  SetError(field, instance, fmt::format("must be greater than {}", targetValue));
  const Value value = Read(field, instance).value_or(Value());
  if (value.Is<float>()) return value.As<float>() > targetValue;
  if (value.Is<int>()) return static_cast<float>(value.As<int>()) > targetValue;
  SetError(field, instance, "Must be float or int to use attribute properly");
  return false;
}

// This check can change the component: when the field holds the wrong object, it looks on the same
// node for a component that fits and stores that one.
bool IsInterfaceAttribute::Validate(const Member& field, Ref<Component> instance) {
  const std::optional<Value> value = Read(field, instance);
  // Only a field that was read and found empty counts as null here, so AllowNull doesn't excuse an
  // unreadable one.
  if (value && !*value) {
    if (!AllowNull) SetError(field, instance, CannotBeNull);
    return AllowNull;
  }
  const Ref<Object> object = value ? value->AsObject() : nullptr;
  if (expectedType->IsInstance(object)) return true;
  if (const Ref<Node> node = NodeOf(object); node && field.setter) {
    for (const Ref<Component> sibling : node->GetAll<Component>()) {
      // The sibling must have the expected type and also fit the field's declared type, or it
      // could not be stored there.
      if (!expectedType->IsInstance(sibling) || !Value::Of(sibling).IsInstanceOf(*field.type)) continue;
      field.Set(instance, Value::Of(sibling));
      return true;
    }
  }
  SetError(field, instance, fmt::format("Must be of TYPE ({})", expectedType->Name()));
  return false;
}

bool NotNullAttribute::Validate(const Member& field, Ref<Component> instance) {
  SetError(field, instance, CannotBeNull);
  return static_cast<bool>(Read(field, instance).value_or(Value()));
}

MinMaxRangeAttribute::MinMaxRangeAttribute(float minValue, float maxValue) : MinValue(minValue), MaxValue(maxValue) {
  // Equal ends are refused too: 5 and 5 throws, 5 and 6 does not.
  if (minValue >= maxValue) {
    throw std::out_of_range("minValue: [MinMaxRange] MaxValue cannot be less than or equal to MinValue");
  }
}

}  // namespace KanvoVesko
