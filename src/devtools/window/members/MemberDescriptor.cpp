/*
 * Turns reflected members into descriptors and carries out reads, writes and calls through them.
 * The listing functions filter the members of a class by flags, then CreateDescriptor picks the
 * descriptor that fits the kind of member. Create pairs a descriptor with an object, and the free
 * GetValue, SetValue and Invoke hand that object back to the descriptor. An access that fails its
 * checks is logged: a read then gives an empty value, and a write or call has no effect.
 */
#include "devtools/window/members/MemberDescriptor.h"

#include "devtools/window/members/ParseUtilities.h"

namespace Wenmoor::DebugWindow::Models {
namespace {

using namespace MemberDescriptorUtilities;

// A member must pass both tests, one for static or instance and one for public or private. With
// InstanceBindingFlags, 52 = 4 + 16 + 32, a private instance member passes, while a static one
// fails because bit 8 is not set.
bool IsSelected(const Member& member, BindingFlags flags) {
  const auto allows = [&](BindingFlags flag) { return (static_cast<int>(flags) & static_cast<int>(flag)) != 0; };
  return allows(member.IsStatic() ? BindingFlags::Static : BindingFlags::Instance) &&
         allows(member.Has<Private>() ? BindingFlags::NonPublic : BindingFlags::Public);
}

// Null when the member is neither a method, a property nor a field, since both factories then
// decline.
std::shared_ptr<IMemberDescriptor> CreateDescriptor(const std::shared_ptr<const Member>& member,
                                                    const std::shared_ptr<IDebugInfo>& debugInfo,
                                                    const DebugModifiers& modifiers) {
  if (auto method = CreateMethodDescriptor(member, debugInfo, modifiers)) return method;
  return CreateValueDescriptor(member, debugInfo, modifiers);
}

}  // namespace

bool MemberDescriptor::CanReach(Ref<Object> instance, std::string_view verb, std::string_view kind) const {
  // A static member passes with or without an object, so callers need not clear the instance for
  // it.
  if (instance || IsStatic()) return true;
  Log::Error("Attempted to {} non-static {} {} without an object instance", verb, kind, Name());
  return false;
}

Value FieldDescriptor::GetValue(Ref<Object> instance) const {
  return CanReach(instance, "get", "field") ? MemberInfo().Get(instance) : Value();
}

void FieldDescriptor::SetValue(const Value& value, Ref<Object> instance) const {
  // The object is checked before the value, so one refused write logs one error, not two.
  if (CanReach(instance, "set", "field") && CanSetWith(ValueType(), value)) MemberInfo().Set(instance, value);
}

Value PropertyDescriptor::GetValue(Ref<Object> instance) const {
  // Checked ahead of CanReach, because a property without a getter cannot be read on any object.
  if (!MemberInfo().getter) {
    Log::Error("Attempted to set read non-readable property {}", Name());
    return {};
  }
  return CanReach(instance, "get", "property") ? MemberInfo().Get(instance) : Value();
}

void PropertyDescriptor::SetValue(const Value& value, Ref<Object> instance) const {
  if (IsReadOnly()) return Log::Error("Attempted to set read only property {}", Name());
  if (CanReach(instance, "set", "property") && CanSetWith(ValueType(), value)) MemberInfo().Set(instance, value);
}

void MethodDescriptor::Invoke(const std::vector<Value>& parameters, Ref<Object> instance) const {
  if (!CanReach(instance, "Invoke", "method")) return;
  const Member& info = MemberInfo();
  const Value result = info.method.call(instance, parameters);
  // A method without a type has no result to report, so its call leaves no line in the log.
  if (info.type) Log::Info("{0}.{1}() [{2}]", info.declaringClass->FullName(), Name(), result.ToString());
}

namespace MemberDescriptorUtilities {

std::string GetUserFacingName(const IMemberDescriptor& descriptor) {
  // A custom name is used exactly as given; only the name from the code is split into words.
  const auto custom = TryGetModifier<ICustomName>(descriptor);
  return custom ? custom->Name() : ParseUtilities::PretifyCamelCase(descriptor.Name());
}

MemberDescriptors GetDebugMemberDescriptors(const Class& type, BindingFlags bindingFlags) {
  MemberDescriptors descriptors;
  for (const auto& member : type.members) {
    // Members without such an attribute are skipped. Of several, the last one becomes the
    // descriptor's debug info.
    const auto infos = member->AttributesOf<IDebugInfo>();
    if (infos.empty() || !IsSelected(*member, bindingFlags)) continue;
    descriptors.push_back(CreateDescriptor(member, infos.back(), member->AttributesOf<IDebugModifier>()));
  }
  return descriptors;
}

MemberDescriptors GetMembersDynamic(const Class& type, BindingFlags bindingFlags,
                                    const std::shared_ptr<IDebugInfo>& debugInfo) {
  // Works on a copy, so that the members of ObjectClass are added for this listing only and the
  // class description itself stays as it was.
  Class whole = type;
  if (type.DerivesFrom(ObjectClass())) InheritMembers(whole, ObjectClass());
  MemberDescriptors descriptors;
  for (const auto& member : whole.members) {
    if (member->Has<Obsolete>() || !IsSelected(*member, bindingFlags)) continue;
    DebugModifiers modifiers = member->AttributesOf<IDebugModifier>();
    // Put at the end, behind the member's own modifiers. Here members are listed whether or not
    // they were marked for display, so types without a fitting control are to be expected.
    modifiers.push_back(ParseUtilities::SuppressUnhandledTypeWarningModifier());
    descriptors.push_back(CreateDescriptor(member, debugInfo, modifiers));
  }
  return descriptors;
}

std::shared_ptr<IMethodDescriptor> CreateMethodDescriptor(const std::shared_ptr<const Member>& member,
                                                          const std::shared_ptr<IDebugInfo>& debugInfo,
                                                          const DebugModifiers& modifiers) {
  if (member->kind != Member::Kind::Method) return nullptr;
  return std::make_shared<MethodDescriptor>(member, debugInfo, modifiers);
}

std::shared_ptr<IFieldDescriptor> CreateValueDescriptor(const std::shared_ptr<const Member>& member,
                                                        const std::shared_ptr<IDebugInfo>& debugInfo,
                                                        const DebugModifiers& modifiers) {
  if (member->kind == Member::Kind::Property) return std::make_shared<PropertyDescriptor>(member, debugInfo, modifiers);
  if (member->kind == Member::Kind::Field) return std::make_shared<FieldDescriptor>(member, debugInfo, modifiers);
  return nullptr;
}

bool CanSetWith(const Type& targetType, const Value& value) {
  // A value has to be an instance of the target type already, as nothing is converted here. An
  // empty value is accepted only where the target is not a value type.
  if (value ? value.IsInstanceOf(targetType) : !targetType.IsValueType()) return true;
  if (value) {
    Log::Error("Cannot convert from {} to {}", value.TypeName(), targetType.name);
  } else {
    Log::Error("Cannot set value type {} to null.", targetType.name);
  }
  return false;
}

}  // namespace MemberDescriptorUtilities

namespace MemberInstanceUtilities {

// The kind is found by casting, so a null descriptor matches neither branch and gives null as
// well.
std::shared_ptr<IMemberInstance> Create(const std::shared_ptr<IMemberDescriptor>& descriptor, Ref<Object> instance) {
  if (auto method = std::dynamic_pointer_cast<IMethodDescriptor>(descriptor)) {
    return std::make_shared<MethodInstance>(std::move(method), instance);
  }
  if (auto field = std::dynamic_pointer_cast<IFieldDescriptor>(descriptor)) {
    return std::make_shared<FieldInstance>(std::move(field), instance);
  }
  return nullptr;
}

// Passes the stored object along; for a static member it may be empty, which CanReach allows.
void Invoke(const IMethodInstance& method, const std::vector<Value>& parameters) {
  method.GetMethodDescriptor().Invoke(parameters, method.Instance());
}

Value GetValue(const IFieldInstance& field) { return field.GetFieldDescriptor().GetValue(field.Instance()); }

void SetValue(const IFieldInstance& field, const Value& value) {
  field.GetFieldDescriptor().SetValue(value, field.Instance());
}

}  // namespace MemberInstanceUtilities
}  // namespace Wenmoor::DebugWindow::Models
