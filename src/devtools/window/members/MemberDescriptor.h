/*
 * Describes members for the debug window in two layers. A descriptor wraps one reflected member
 * with its debug info and modifiers and takes the object as an argument, so one descriptor can
 * serve many objects. An instance fixes a descriptor to one object, and the views can then read,
 * write or invoke it without knowing where it came from. Fields and properties share the field
 * interfaces, and methods have their own, so code tells the two apart with a dynamic cast.
 */
#pragma once

#include "devtools/window/members/DebugAttributes.h"

// Members as the debug window sees them. Unlike a Reflection::Member, a descriptor logs a misuse and does nothing.
namespace Wenmoor::DebugWindow::Models {

// Each value is a separate bit, so flags combine by addition. A useful set needs at least one of
// Instance and Static and one of Public and NonPublic; otherwise no member is selected.
enum class BindingFlags { Instance = 4, Static = 8, Public = 16, NonPublic = 32 };

namespace MemberBindingFlags {
// All three take public and private members, 16 + 32 = 48. Adding 4 gives 52 for instance members,
// adding 8 gives 56 for static ones, and adding both gives 60.
inline constexpr BindingFlags InstanceBindingFlags{52}, StaticBindingFlags{56}, AllBindingFlags{60};
}

class IMemberDescriptor : public IHasDebugModifiers {
 public:
  virtual const std::string& Name() const = 0;
  // May be null.
  virtual std::shared_ptr<IDebugInfo> DebugInfo() const = 0;
  virtual bool IsStatic() const = 0;
};

// The base is virtual so that FieldDescriptor and PropertyDescriptor, which reach
// IMemberDescriptor both here and through MemberDescriptor, contain it once. That lets
// MemberDescriptor's Name, IsStatic and the rest fulfil this interface too; without it those
// classes would stay abstract.
class IFieldDescriptor : public virtual IMemberDescriptor {
 public:
  virtual const Type& ValueType() const = 0;
  virtual bool IsReadOnly() const = 0;
  // The object is ignored as a requirement for static members; for others an empty one gives an
  // empty value and an error in the log.
  virtual Value GetValue(Ref<Object> instance) const = 0;
  virtual void SetValue(const Value& value, Ref<Object> instance) const = 0;
};

class IMethodDescriptor : public virtual IMemberDescriptor {
 public:
  // Logs what the method returns.
  virtual void Invoke(const std::vector<Value>& parameters, Ref<Object> instance) const = 0;
  virtual const std::vector<Parameter>& GetParameters() const = 0;
};

using MemberDescriptors = std::vector<std::shared_ptr<IMemberDescriptor>>;

// Holds what the three kinds of descriptor have in common. The shared pointer keeps the member
// alive, so the references returned by Name and MemberInfo stay valid as long as the descriptor
// does.
class MemberDescriptor : public virtual IMemberDescriptor {
 public:
  MemberDescriptor(std::shared_ptr<const Member> member, std::shared_ptr<IDebugInfo> debugInfo,
                   DebugModifiers modifiers)
      : member(std::move(member)), debugInfo(std::move(debugInfo)), modifiers(std::move(modifiers)) {}

  const Member& MemberInfo() const { return *member; }
  const std::string& Name() const override { return member->name; }
  std::shared_ptr<IDebugInfo> DebugInfo() const override { return debugInfo; }
  bool IsStatic() const override { return member->IsStatic(); }
  const DebugModifiers& Modifiers() const override { return modifiers; }

 protected:
  // False, with an error, when the member needs an object and has none.
  bool CanReach(Ref<Object> instance, std::string_view verb, std::string_view kind) const;

 private:
  std::shared_ptr<const Member> member;
  std::shared_ptr<IDebugInfo> debugInfo;
  DebugModifiers modifiers;
};

class FieldDescriptor : public MemberDescriptor, public IFieldDescriptor {
 public:
  using MemberDescriptor::MemberDescriptor;

  // Dereferences the member's type, so a field or property has to be described with one. Only for
  // methods is a missing type handled.
  const Type& ValueType() const override { return *MemberInfo().type; }
  // Fields have no setter to look for, so they count as writable.
  bool IsReadOnly() const override { return false; }
  Value GetValue(Ref<Object> instance) const override;
  void SetValue(const Value& value, Ref<Object> instance) const override;
};

class PropertyDescriptor : public MemberDescriptor, public IFieldDescriptor {
 public:
  using MemberDescriptor::MemberDescriptor;

  const Type& ValueType() const override { return *MemberInfo().type; }
  // Follows from the missing setter alone. SetValue asks this first, so a read-only property is
  // reported as such before the object or the value is looked at.
  bool IsReadOnly() const override { return !MemberInfo().setter; }
  Value GetValue(Ref<Object> instance) const override;
  void SetValue(const Value& value, Ref<Object> instance) const override;
};

class MethodDescriptor : public MemberDescriptor, public IMethodDescriptor {
 public:
  using MemberDescriptor::MemberDescriptor;

  void Invoke(const std::vector<Value>& parameters, Ref<Object> instance) const override;
  // Refers into the member itself, so the list must not outlive the descriptor.
  const std::vector<Parameter>& GetParameters() const override { return MemberInfo().parameters; }
};

namespace MemberDescriptorUtilities {

// The name from an ICustomName modifier if there is one, otherwise the code name split into words.
std::string GetUserFacingName(const IMemberDescriptor& descriptor);
// The members that carry an IDebugInfo attribute.
MemberDescriptors GetDebugMemberDescriptors(const Class& type, BindingFlags bindingFlags);
// All that are not obsolete, marked or not. A class, unlike an interface, also has those of ObjectClass.
MemberDescriptors GetMembersDynamic(const Class& type, BindingFlags bindingFlags,
                                    const std::shared_ptr<IDebugInfo>& debugInfo);

// Each gives null for the other kind of member.
std::shared_ptr<IMethodDescriptor> CreateMethodDescriptor(const std::shared_ptr<const Member>& member,
                                                          const std::shared_ptr<IDebugInfo>& debugInfo = {},
                                                          const DebugModifiers& modifiers = {});
// Covers both fields and properties, which is why the result is the interface they share.
std::shared_ptr<IFieldDescriptor> CreateValueDescriptor(const std::shared_ptr<const Member>& member,
                                                        const std::shared_ptr<IDebugInfo>& debugInfo = {},
                                                        const DebugModifiers& modifiers = {});

// Logs why not.
bool CanSetWith(const Type& targetType, const Value& value);

}  // namespace MemberDescriptorUtilities

// A member together with the object that it is read on, which is empty for a static one.
class IMemberInstance {
 public:
  virtual ~IMemberInstance() = default;
  virtual const IMemberDescriptor& GetMemberDescriptor() const = 0;
  virtual Ref<Object> Instance() const = 0;
};

class IFieldInstance : public IMemberInstance {
 public:
  virtual const IFieldDescriptor& GetFieldDescriptor() const = 0;
};

class IMethodInstance : public IMemberInstance {
 public:
  virtual const IMethodDescriptor& GetMethodDescriptor() const = 0;
};

using MemberInstanceList = std::vector<std::shared_ptr<IMemberInstance>>;

// The descriptor must not be null, since the getters dereference it unchecked; Create makes sure
// of that by building an instance only after its cast has succeeded.
class FieldInstance : public IFieldInstance {
 public:
  FieldInstance(std::shared_ptr<IFieldDescriptor> descriptor, Ref<Object> instance)
      : descriptor(std::move(descriptor)), instance(instance) {}

  const IMemberDescriptor& GetMemberDescriptor() const override { return *descriptor; }
  const IFieldDescriptor& GetFieldDescriptor() const override { return *descriptor; }
  Ref<Object> Instance() const override { return instance; }

 private:
  std::shared_ptr<IFieldDescriptor> descriptor;
  Ref<Object> instance;
};

// Counterpart of FieldInstance for methods. The arguments are not stored here but given with each
// call to Invoke.
class MethodInstance : public IMethodInstance {
 public:
  MethodInstance(std::shared_ptr<IMethodDescriptor> descriptor, Ref<Object> instance)
      : descriptor(std::move(descriptor)), instance(instance) {}

  const IMemberDescriptor& GetMemberDescriptor() const override { return *descriptor; }
  const IMethodDescriptor& GetMethodDescriptor() const override { return *descriptor; }
  Ref<Object> Instance() const override { return instance; }

 private:
  std::shared_ptr<IMethodDescriptor> descriptor;
  Ref<Object> instance;
};

namespace MemberInstanceUtilities {

// Null for a descriptor of neither a value nor a method.
std::shared_ptr<IMemberInstance> Create(const std::shared_ptr<IMemberDescriptor>& descriptor, Ref<Object> instance);
// These three forward to the descriptor with the stored object, so its checks and log messages
// apply here as well.
void Invoke(const IMethodInstance& method, const std::vector<Value>& parameters = {});
Value GetValue(const IFieldInstance& field);
void SetValue(const IFieldInstance& field, const Value& value);

}  // namespace MemberInstanceUtilities
}  // namespace Wenmoor::DebugWindow::Models
