#pragma once

#include <typeindex>

#include "foundation/Prelude.h"

namespace Wenmoor::Reflection {

struct Member;

// A class or an interface, with the members that it has chosen to describe (see Describe.h).
class Class {
 public:
  template <class T>
  static Class& Of() {
    static Class& entry = Add(std::make_unique<Class>(std::type_identity<T>()));
    return entry;
  }
  // Null for a class that nothing has described.
  static const Class* Find(const std::type_info& type);
  // In the order in which they were first named.
  static std::vector<const Class*> All();

  template <class T>
  explicit Class(std::type_identity<T>)
      : id(typeid(T)),
        matches([](Ref<Object> object) { return object.Is<T>(); }),
        throwPointer([] { throw static_cast<T*>(nullptr); }),
        catchPointer(CatchPointer<T>) {}

  const std::type_info& Id() const { return id; }
  std::string Name() const { return TypeName(id); }
  std::string FullName() const { return FullTypeName(id); }
  bool IsInstance(Ref<Object> object) const { return matches(object); }
  // True for the class itself too.
  bool DerivesFrom(const Class& base) const { return base.catchPointer(throwPointer); }

  std::vector<std::shared_ptr<const Member>> members;

 private:
  static Class& Add(std::unique_ptr<Class> entry);

  // A catch clause is the only standard way to ask at run time whether one class derives from another.
  template <class T>
  static bool CatchPointer(void (*thrower)()) {
    try {
      thrower();
    } catch (T*) {
      return true;
    } catch (...) {  // a pointer to an unrelated class
    }
    return false;
  }

  const std::type_info& id;
  bool (*matches)(Ref<Object>);
  void (*throwPointer)();
  bool (*catchPointer)(void (*)());
};

// Of the object itself, whatever it is held as.
template <class T>
const std::type_info& RuntimeType(const T& object) {
  return typeid(object);
}

}  // namespace Wenmoor::Reflection
