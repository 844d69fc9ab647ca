#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

// A checked handle to an Object or to an interface on one. It owns nothing.
//
// It tests false once the object is destroyed, and following an empty one throws. It keeps its identity after that,
// so it can still be found in a list and removed. References order by creation, which makes them safe keys for
// std::map. T may be incomplete wherever the reference is only stored, tested or compared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : pointer(object) {
    if constexpr (std::derived_from<U, Object>) {
      if (object) id = static_cast<const Object*>(object)->Id();
    } else if (object) {
      id = dynamic_cast<const Object&>(*object).Id();
    }
  }

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : pointer(Internal::IsReadable(other.id) ? other.pointer : nullptr), id(other.id) {}

  explicit operator bool() const { return Internal::IsAlive(id); }
  T* operator->() const {
    if (!Internal::IsReadable(id)) [[unlikely]]
      Internal::ThrowEmptyReference(id);
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  // The same object as another class or interface; empty when it is none such.
  template <class U>
  Ref<U> As() const {
    Ref<U> result;
    result.pointer = dynamic_cast<U*>(Internal::Resolve(id));
    if (result.pointer) result.id = id;
    return result;
  }
  template <class U>
  bool Is() const {
    return static_cast<bool>(As<U>());
  }

  ObjectId Id() const { return id; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id == other.Id();
  }
  bool operator==(const Object* other) const { return other ? id == other->Id() : !*this; }
  template <class U>
  std::strong_ordering operator<=>(const Ref<U>& other) const {
    return id <=> other.Id();
  }

 private:
  template <class>
  friend class Ref;

  T* pointer = nullptr;
  ObjectId id;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
  std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.Id().serial; }
};
