/*
 * Turns pointers to fields and functions into Member records that can be used without knowing
 * their types. Each call in a chain wraps its pointer in operations on boxed values, and Add
 * appends the record to the Class entry of T. The describing object itself holds nothing, so that
 * entry is the lasting result. Signature supplies the argument and result types by which CallBoxed
 * unboxes and boxes.
 */
#pragma once

#include "devtools/reflection/Member.h"

namespace Wenmoor::Reflection {
namespace Detail {

// Only declared, so a callable that fits none of the forms below, such as a lambda, does not
// compile.
template <class Function>
struct Signature;

template <class R, class... Args>
struct Signature<R (*)(Args...)> {
  using Result = std::remove_cvref_t<R>;
  using Arguments = std::tuple<std::remove_cvref_t<Args>...>;

  static std::vector<const Type*> ArgumentTypes() { return {&TypeOf<std::remove_cvref_t<Args>>()...}; }
};
// The class is dropped, because the instance travels apart from the arguments.
template <class R, class C, class... Args>
struct Signature<R (C::*)(Args...)> : Signature<R (*)(Args...)> {};
template <class R, class C, class... Args>
struct Signature<R (C::*)(Args...) const> : Signature<R (*)(Args...)> {};

}  // namespace Detail

// Lists the members of T that tools may read, write and call, in order, each followed by its attributes. It goes in the
// source file of T, so that it is linked whenever T is.
//
//   const auto members = Describe<Kettle>()
//                            .Field("litres", &Kettle::litres, SliderAttribute(0, 2))
//                            .Property("IsOn", &Kettle::IsOn, &Kettle::SetOn)
//                            .Method("Pour", &Kettle::Pour, {{"cups", Value::Of(1)}}, ShowInDebugWindowAttribute());
template <class T>
class Describe {
 public:
  // A pointer to a member, or to a static.
  template <class Pointer, std::derived_from<Attribute>... Marks>
  Describe Field(std::string name, Pointer field, Marks... marks) {
    // The address of a static is an ordinary pointer, while a pointer to a member is a different
    // kind of type.
    constexpr bool IsStatic = std::is_pointer_v<Pointer>;
    using Held = std::remove_cvref_t<decltype(Reach(field, {}))>;
    const auto get = [field](Ref<Object> instance, const Values&) { return Value::Of(Reach(field, instance)); };
    const auto set = [field](Ref<Object> instance, const Values& values) {
      // The assignment needs a field that is not const. An empty list of values throws here.
      Reach(field, instance) = values.at(0).As<Held>();
      return Value();
    };
    return Add({Member::Kind::Field, std::move(name), &TypeOf<Held>(), {IsStatic, get}, {IsStatic, set}}, marks...);
  }

  // Either accessor may be nullptr.
  template <class Getter, class Setter, std::derived_from<Attribute>... Marks>
  Describe Property(std::string name, Getter getter, Setter setter, Marks... marks) {
    Member member{Member::Kind::Property, std::move(name)};
    if constexpr (!std::is_null_pointer_v<Setter>) {
      member.type = Detail::Signature<Setter>::ArgumentTypes().at(0);
      member.setter = Wrap(setter);
    }
    // Runs after the setter's part, so the getter's result decides the type when both are given.
    if constexpr (!std::is_null_pointer_v<Getter>) {
      member.type = &TypeOf<typename Detail::Signature<Getter>::Result>();
      member.getter = Wrap(getter);
    }
    return Add(std::move(member), marks...);
  }

  // `parameters` gives the names and defaults of the first ones; their types are filled in.
  template <class Function, std::derived_from<Attribute>... Marks>
  Describe Method(std::string name, Function function, std::vector<Parameter> parameters = {}, Marks... marks) {
    using Signature = Detail::Signature<Function>;
    Member member{.kind = Member::Kind::Method, .name = std::move(name), .method = Wrap(function)};
    if constexpr (!std::is_void_v<typename Signature::Result>) member.type = &TypeOf<typename Signature::Result>();
    const auto types = Signature::ArgumentTypes();
    // Leaves one entry for each real argument: missing ones are added without a name or default,
    // and surplus ones are cut.
    parameters.resize(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) parameters[i].type = types[i];
    member.parameters = std::move(parameters);
    return Add(std::move(member), marks...);
  }

  // Goes last, once Base has been described.
  template <class Base>
  Describe Inherit() {
    // Of makes an empty entry for a Base that nothing has described yet; then nothing is inherited
    // and no error shows.
    InheritMembers(Class::Of<T>(), Class::Of<Base>());
    return *this;
  }

 private:
  using Values = std::vector<Value>;

  template <class Pointer>
  static auto& Reach(Pointer field, [[maybe_unused]] Ref<Object> instance) {
    if constexpr (std::is_pointer_v<Pointer>) {
      return *field;
    } else {
      return (*instance.As<T>()).*field;
    }
  }

  // The arguments are copies, so what a function writes through a reference parameter does not
  // reach the boxed values.
  template <class Function, class... Args>
  static auto Call(Function function, [[maybe_unused]] Ref<Object> instance, Args... args) {
    if constexpr (std::is_pointer_v<Function>) {
      return function(args...);
    } else {
      // The outer brackets are needed because a call binds tighter than .* does.
      return ((*instance.As<T>()).*function)(args...);
    }
  }

  template <class Function, std::size_t... Index>
  static Value CallBoxed(Function function, Ref<Object> instance, [[maybe_unused]] const Values& values,
                         std::index_sequence<Index...>) {
    using Signature = Detail::Signature<Function>;
    // Too few values make at throw; surplus ones are ignored, and the defaults of the parameters
    // are not filled in here.
    const auto call = [&] {
      return Call(function, instance,
                  values.at(Index).template As<std::tuple_element_t<Index, typename Signature::Arguments>>()...);
    };
    // A void call gives nothing to box, so the result is an empty Value.
    if constexpr (std::is_void_v<typename Signature::Result>) {
      call();
      return {};
    } else {
      return Value::Of(call());
    }
  }

  template <class Function>
  static Operation Wrap(Function function) {
    using Indices = std::make_index_sequence<std::tuple_size_v<typename Detail::Signature<Function>::Arguments>>;
    return {std::is_pointer_v<Function>, [function](Ref<Object> instance, const Values& values) {
              return CallBoxed(function, instance, values, Indices());
            }};
  }

  template <class... Marks>
  Describe Add(Member member, Marks... marks) {
    member.declaringClass = &Class::Of<T>();
    // Each mark is stored as its own type, so AttributesOf can find it by a cast.
    member.attributes = {std::make_shared<Marks>(marks)...};
    Class::Of<T>().members.push_back(std::make_shared<Member>(std::move(member)));
    return *this;
  }
};

}  // namespace Wenmoor::Reflection
