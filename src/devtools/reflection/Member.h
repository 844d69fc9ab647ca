#pragma once

#include "devtools/reflection/Value.h"

namespace Wenmoor::Reflection {

// A mark on a member, which tools look for.
struct Attribute {
  virtual ~Attribute() = default;
};

// The field is set by content.
struct SerializeField : Attribute {};
// Classes that inherit do not list the member.
struct Private : Attribute {};
struct Obsolete : Attribute {};

struct Parameter {
  std::string name;
  Value defaultValue;  // nothing when it has none
  const Type* type = nullptr;
};

// A getter, a setter or a method. A static one ignores the instance.
struct Operation {
  explicit operator bool() const { return call != nullptr; }

  bool isStatic = false;
  std::function<Value(Ref<Object> instance, const std::vector<Value>& arguments)> call;
};

// A described field, property or method. Its operations check nothing, and throw on a wrong instance or argument.
struct Member {
  enum class Kind { Field, Property, Method };

  Value Get(Ref<Object> instance) const { return getter.call(instance, {}); }
  void Set(Ref<Object> instance, const Value& value) const { setter.call(instance, {value}); }
  bool IsStatic() const;

  // Those of a class or with an interface, in the order given.
  template <class T>
  std::vector<std::shared_ptr<T>> AttributesOf() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& attribute : attributes) {
      if (auto match = std::dynamic_pointer_cast<T>(attribute)) found.push_back(std::move(match));
    }
    return found;
  }
  template <class T>
  bool Has() const {
    return !AttributesOf<T>().empty();
  }

  Kind kind = Kind::Field;
  std::string name;
  const Type* type = nullptr;  // of the value or the result; null for a method without one
  Operation getter, setter, method;
  std::vector<Parameter> parameters;
  const Class* declaringClass = nullptr;
  std::vector<std::shared_ptr<Attribute>> attributes;
};

// Appends the members of `base` that are not private. One that `heir` has described again only passes its marks on.
void InheritMembers(Class& heir, const Class& base);

// Object, with what can be asked of any object: ToString, Equals and GetHashCode.
const Class& ObjectClass();

}  // namespace Wenmoor::Reflection
