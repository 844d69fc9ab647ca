#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

// In place of an owner, for static functions and tests: the callback never expires.
inline constexpr struct UnownedTag {
} Unowned;

// Whose callback, listener or routine something is. Holding one keeps a SharedObject alive.
class Owner {
 public:
  Owner(UnownedTag = {}) : unowned(true) {}
  Owner(const Object* object) : Owner(object ? object->Id() : ObjectId{}) {}
  template <class T>
  Owner(const Ref<T>& ref) : Owner(ref.Id()) {}
  template <class T>
  Owner(const std::shared_ptr<T>& object) : Owner(Ref<T>(object)) {}

  // For a SharedObject that listens to something it holds itself, and so would never be freed.
  static Owner Weak(Owner owner) {
    owner.keepAlive.reset();
    return owner;
  }

  bool IsAlive() const { return unowned || Internal::IsAlive(id); }
  ObjectId Id() const { return id; }
  bool operator==(const Owner& other) const { return id == other.id && unowned == other.unowned; }

 private:
  explicit Owner(ObjectId id);

  ObjectId id;
  bool unowned = false;
  std::shared_ptr<const void> keepAlive;
};

// Tells methods and functions apart, so that they can be removed or cancelled by name. Lambdas have none.
class FunctionKey {
 public:
  FunctionKey() = default;
  template <class Function>
    requires std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>
  FunctionKey(Function function) {
    static_assert(sizeof function <= sizeof words);
    std::memcpy(words.data(), &function, sizeof function);
  }
  bool operator==(const FunctionKey&) const = default;

 private:
  std::array<std::uintptr_t, 2> words{};
};

namespace Internal {

template <class Function, class... Args>
concept AcceptsOrIgnores = std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>;

template <class Function, class... Args>
concept Closure = !std::is_member_function_pointer_v<Function> && AcceptsOrIgnores<Function, Args...>;

template <class Function>
concept CapturesNothing = std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>;

}  // namespace Internal

// Something to call later. It names its owner and does nothing once the owner is gone; so does an empty one.
//
//   {this, [this, figure] { Sit(figure); }}     {this, &Chair::HandleArrived}     {door, &Door::Open}
//
// The function takes either all of the arguments or none. Copies share one closure.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <Internal::Closure<Args...> Function>
  Callback(Owner owner, Function function) : owner(std::move(owner)) {
    if constexpr (std::is_pointer_v<Function>) key = function;
    body = std::shared_ptr<Body>(new BodyOf<Function>(std::move(function)));
  }

  template <Internal::CapturesNothing Function>
    requires Internal::Closure<Function, Args...>
  Callback(Function function) : Callback(Unowned, function) {}

  // `target` is `this`, a Ref or a shared_ptr.
  template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Target target, Method method)
      : Callback(Owner(target), [target = Borrow(target), method]([[maybe_unused]] Args... args) {
          if constexpr (std::is_invocable_v<Method, decltype(*target), Args...>) {
            ((*target).*method)(std::forward<Args>(args)...);
          } else {
            ((*target).*method)();
          }
        }) {
    key = method;
  }

  // False when calling would do nothing.
  explicit operator bool() const { return body && owner.IsAlive(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const Callback running = *this;  // the call may overwrite or destroy this one
    running.body->Call(std::forward<Args>(args)...);
  }

  const Owner& GetOwner() const { return owner; }
  FunctionKey Key() const { return key; }
  // Copies of one callback, or the same method of the same owner.
  bool operator==(const Callback& other) const {
    return body == other.body || (key != FunctionKey{} && key == other.key && owner == other.owner);
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual void Call(Args... args) = 0;
  };

  template <class Function>
  struct BodyOf final : Body {
    explicit BodyOf(Function&& function) : function(std::move(function)) {}
    void Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<Function&, Args...>) {
        function(std::forward<Args>(args)...);
      } else {
        function();
      }
    }
    Function function;
  };

  // The owner does the keeping alive.
  template <class Target>
  static auto Borrow(const Target& target) {
    if constexpr (requires { target.get(); }) {
      return target.get();
    } else {
      return target;
    }
  }

  Owner owner;
  FunctionKey key;
  std::shared_ptr<Body> body;
};

}  // namespace Engine
