#pragma once

#include <any>

#include "devtools/reflection/Class.h"

namespace Wenmoor::Reflection {

class Value;

// What is known at run time of the type of a field, a parameter or a boxed value. There is one for each C++ type.
struct Type {
  enum class Kind {
    Any,        // a Value, which holds any other
    Plain,      // numbers, colours, vectors
    Text,       // a sequence of characters
    Reference,  // a Ref, a shared_ptr or a Template
    List,       // can be indexed
    Sequence,   // can only be walked
  };

  template <class T>
  bool Is() const;
  bool IsValueType() const { return kind == Kind::Plain; }
  bool IsSequence() const { return kind == Kind::Text || kind == Kind::List || kind == Kind::Sequence; }
  bool IsAssignableTo(const Type& target) const;

  std::string name;
  Kind kind = Kind::Plain;
  const Class* referent = nullptr;  // of a Ref

  Value (*zero)() = nullptr;
  std::string (*toText)(const Value&) = nullptr;
  bool (*equal)(const Value&, const Value&) = nullptr;
  std::vector<Value> (*items)(const Value&) = nullptr;
};

// An optional has the type of what it holds.
template <class T>
const Type& TypeOf();

// A copy of a value of any type, or nothing. An empty reference or optional is boxed as nothing.
class Value {
 public:
  Value() = default;
  template <class T>
  static Value Of(const T& value);
  static Value Of(const char* text) { return Of(std::string(text)); }

  explicit operator bool() const { return type != nullptr; }
  // Null for nothing.
  const Type* GetType() const { return type; }
  // Of an object, the name of its own class.
  std::string TypeName() const;
  bool IsInstanceOf(const Type& target) const;
  template <class T>
  bool Is() const {
    return IsInstanceOf(TypeOf<T>());
  }

  // Nothing gives the type's zero; a value of another type throws.
  template <class T>
  T As() const;
  // Empty unless it holds a Ref.
  Ref<Object> AsObject() const;
  // None unless it holds a sequence.
  std::optional<std::vector<Value>> Items() const;
  // Empty for nothing.
  std::string ToString() const { return type ? type->toText(*this) : ""; }

  // References are equal when they name the same object.
  bool operator==(const Value& other) const;

 private:
  Value(const Type& type, std::any content) : type(&type), content(std::move(content)) {}

  const Type* type = nullptr;
  std::any content;
};

namespace Detail {

template <class T, template <class> class Wrapper>
inline constexpr bool IsA = false;
template <class T, template <class> class Wrapper>
inline constexpr bool IsA<Wrapper<T>, Wrapper> = true;

template <class T>
concept Reference = IsA<T, Ref> || IsA<T, std::shared_ptr> || IsA<T, Template>;

template <class T>
constexpr Type::Kind KindOf() {
  if (std::same_as<T, Value>) return Type::Kind::Any;
  if (std::same_as<T, std::string>) return Type::Kind::Text;
  if (Reference<T>) return Type::Kind::Reference;
  if (std::ranges::random_access_range<T>) return Type::Kind::List;
  return std::ranges::range<T> ? Type::Kind::Sequence : Type::Kind::Plain;
}

std::string Describe(bool value);
std::string Describe(Color color);
std::string Describe(Ref<Object> object);

template <class T>
std::string ToText(const Value& value) {
  if constexpr (IsA<T, Ref>) {
    return Describe(value.AsObject());
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, Color>) {
    return Describe(value.As<T>());
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value.As<T>()));
  } else if constexpr (fmt::is_formattable<T>::value) {
    return fmt::format("{}", value.As<T>());
  } else {
    return value.TypeName();
  }
}

template <class T>
bool Equal(const Value& a, const Value& b) {
  if constexpr (std::ranges::range<T>) {
    return a.Items() == b.Items();
  } else if constexpr (std::equality_comparable<T>) {
    return a.As<T>() == b.As<T>();
  } else {
    return a.ToString() == b.ToString();
  }
}

template <class T>
std::vector<Value> Items(const Value& sequence) {
  std::vector<Value> items;
  for (const std::ranges::range_value_t<T>& item : sequence.As<T>()) items.push_back(Value::Of(item));
  return items;
}

template <class T>
Type MakeType() {
  Type type{TypeName(typeid(T)), KindOf<T>(), nullptr, [] { return Value::Of(T{}); }, ToText<T>, Equal<T>};
  if constexpr (std::same_as<T, std::string>) type.name = "string";
  if constexpr (std::ranges::range<T>) type.items = Items<T>;
  if constexpr (IsA<T, Ref>) {
    type.referent = &Class::Of<std::remove_reference_t<decltype(*T())>>();
    type.name = type.referent->Name();
  }
  return type;
}

}  // namespace Detail

template <class T>
const Type& TypeOf() {
  if constexpr (Detail::IsA<T, std::optional>) {
    return TypeOf<typename T::value_type>();
  } else {
    static const Type type = Detail::MakeType<T>();
    return type;
  }
}

template <class T>
bool Type::Is() const {
  return this == &TypeOf<T>();
}

template <class T>
Value Value::Of(const T& value) {
  if constexpr (std::same_as<T, Value>) {
    return value;
  } else if constexpr (Detail::IsA<T, std::optional>) {
    return value ? Of(*value) : Value();
  } else if constexpr (Detail::IsA<T, Ref>) {
    return value ? Value(TypeOf<T>(), value.template As<Object>()) : Value();
  } else if constexpr (Detail::Reference<T>) {
    return value ? Value(TypeOf<T>(), value) : Value();
  } else {
    return Value(TypeOf<T>(), value);
  }
}

template <class T>
T Value::As() const {
  if (!type) return T{};
  if constexpr (std::same_as<T, Value>) {
    return *this;
  } else if constexpr (Detail::IsA<T, std::optional>) {
    return As<typename T::value_type>();
  } else if constexpr (Detail::IsA<T, Ref>) {
    return std::any_cast<Ref<Object>>(content).As<std::remove_reference_t<decltype(*T())>>();
  } else {
    return std::any_cast<T>(content);
  }
}

}  // namespace Wenmoor::Reflection
