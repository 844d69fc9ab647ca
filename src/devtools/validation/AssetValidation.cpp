/*
 * Checks the components of all loaded scenes and collects readable reasons for each failure.
 * IsActiveSceneValid gathers the candidates and hands each to TryValidate, which either lets the
 * component judge itself or goes through its described fields. Each field is then judged by the
 * rules attached to it. Messages travel back up through the error arguments and are formatted for
 * the log at the end.
 */
#include "devtools/validation/AssetValidation.h"

#include "engine/formats/Texts.h"

namespace Wenmoor::AssetValidation {
namespace {

using Messages = std::vector<std::string>;

// A field without rules is still held to the Required rule. Once it has rules, only those decide,
// and every broken one adds its own message.
void ValidateField(Ref<Object> target, const Member& field, Messages& errors) {
  const auto rules = field.AttributesOf<ValidationBaseAttribute>();
  std::string error;
  if (rules.empty() && !RequiredAttribute::IsFieldValid(target, field, error)) errors.push_back(error);
  for (const auto& rule : rules) {
    if (!rule->ExecuteValidationStrategy(target, field, error)) errors.push_back(error);
  }
}

std::vector<Ref<IValidatableBase>> ValidatablesOfLoadedScenes() {
  std::vector<Ref<IValidatableBase>> found;
  for (const Ref<Scene> scene : Scenes::Loaded()) {
    for (const Ref<Node> root : scene->Roots()) {
      std::ranges::copy(root->GetAllInChildren<IValidatableBase>(IncludeInactive::Yes), std::back_inserter(found));
    }
  }
  return found;
}

}  // namespace

bool AttributeValidationUtilities::IsNullWithEngineCheck(const Value& possibleEngineObject) {
  // There are two ways to be null: the value holds nothing, or its type refers to an object and
  // that object is gone.
  return !possibleEngineObject || (possibleEngineObject.GetType()->referent && !possibleEngineObject.AsObject());
}

bool ValidationBaseAttribute::ExecuteValidationStrategy(Ref<Object> target, const Member& fieldInfo,
                                                        std::string& error) const {
  std::vector<std::string> accepted;
  // The first target type that fits decides and the rest are not tried. The names of those that
  // don't fit are kept for the message below.
  for (const Type* type : TargetTypes()) {
    if (fieldInfo.type->IsAssignableTo(*type)) {
      const bool isValid = OnExecuteValidationStrategy(target, fieldInfo, error);
      // For a field named icon, "Field not assigned" becomes "icon: Field not assigned". A success
      // clears whatever text was there.
      error = isValid ? "" : fieldInfo.name + ": " + error;
      return isValid;
    }
    accepted.push_back(type->name);
  }
  error = fmt::format("{}: {} must inherit from one of the following: {}", fieldInfo.name, fieldInfo.type->name,
                      Texts::Join(accepted, ", "));
  return false;
}

bool RequiredAttribute::IsFieldValid(Ref<Object> validatable, const Member& targetField, std::string& error) {
  // Fields of any other kind pass without being read.
  const bool isValid = targetField.type->kind != Type::Kind::Reference || TryGetValue<Value>(validatable, targetField);
  error = isValid ? "" : "Field not assigned";
  return isValid;
}

bool Utilities::IsActiveSceneValid(std::vector<Ref<Component>>* invalidComponents, bool shouldLogErrors) {
  std::vector<Ref<Component>> invalid;
  for (const Ref<IValidatableBase> validatable : ValidatablesOfLoadedScenes()) {
    Messages errors;
    if (!validatable || TryValidate(validatable, errors)) continue;  // an earlier one may have destroyed it
    invalid.push_back(validatable.As<Component>());
    if (shouldLogErrors) Log::Write(LogLevel::Error, FormatErrorMessage(invalid.back(), errors));
  }
  // The caller's list is replaced, not extended, so results of an earlier run don't linger. Null
  // means that the caller wants only the verdict.
  if (invalidComponents) *invalidComponents = invalid;
  return invalid.empty();
}

bool Utilities::TryValidate(Ref<IValidatableBase> validatable, Messages& errorMessages) {
  const std::string type = FullTypeName(RuntimeType(*validatable));
  errorMessages.clear();
  // The component's own check comes first: one that implements both interfaces is judged by
  // IsValid alone, and its fields are not looked at.
  if (const auto selfChecking = validatable.As<IValidatable>()) {
    if (selfChecking->IsValid(errorMessages)) return true;
  } else if (const auto withFields = validatable.As<IValidatableSerializedFields>()) {
    if (AreSerializedFieldsValid(withFields, errorMessages)) return true;
  } else {
    errorMessages = {fmt::format("Unhandled validatable type {0}", type)};
  }
  if (errorMessages.empty()) errorMessages = {fmt::format("Validation failed for {0} but no reason was given.", type)};
  return false;
}

bool Utilities::AreSerializedFieldsValid(Ref<IValidatableSerializedFields> validatable, Messages& errorMessages) {
  errorMessages.clear();
  const Class* described = Class::Find(RuntimeType(*validatable));
  // A class without a description has no fields to check, so it passes.
  if (!described) return true;
  for (const auto& member : described->members) {
    if (member->kind == Member::Kind::Field && !member->IsStatic() && member->Has<SerializeField>()) {
      ValidateField(validatable.As<Object>(), *member, errorMessages);
    }
  }
  return errorMessages.empty();
}

std::string Utilities::FormatErrorMessage(Ref<Object> validatableObject, const Messages& errors) {
  if (errors.empty()) return {};
  // With two errors, a Lock component on the node Door gives "<b>Door:Lock</b> has 2 error(s):"
  // and then one error a line. Without a node the name stays empty.
  const Ref<Node> node = validatableObject.Is<Node>() ? validatableObject.As<Node>() : NodeOf(validatableObject);
  return fmt::format("<b>{}:{}</b> has {} error(s):\n{}\n", node ? node->Name() : "",
                     TypeName(RuntimeType(*validatableObject)), errors.size(), Texts::Join(errors, "\n"));
}

}  // namespace Wenmoor::AssetValidation
