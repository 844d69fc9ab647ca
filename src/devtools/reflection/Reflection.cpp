/*
 * Holds the registry of described classes and answers questions about types and values at run
 * time. Class::Of fills the registry through Add, and Find and All read it. Type and Value compare
 * plain types by their entry and objects by class or reference, while InheritMembers hands
 * descriptions on from one class to another.
 */
#include "devtools/reflection/Member.h"

namespace Wenmoor::Reflection {
namespace {

// Built on first use, as descriptions may run from static initialisers in any order. Entries are
// held by pointer, so the references that Class::Of keeps stay valid while the vector grows.
std::vector<std::unique_ptr<Class>>& Registry() {
  static std::vector<std::unique_ptr<Class>> classes;
  return classes;
}

template <class Result>
void AddObjectMethod(std::string name, std::vector<Parameter> parameters,
                     Result (*method)(Ref<Object>, const std::vector<Value>&)) {
  Member member{.kind = Member::Kind::Method, .name = std::move(name), .type = &TypeOf<Result>()};
  // Set by hand, since Describe would take a plain function pointer for a static one and ignore
  // the instance.
  member.method.call = [method](Ref<Object> self, const auto& arguments) { return Value::Of(method(self, arguments)); };
  member.parameters = std::move(parameters);
  member.declaringClass = &Class::Of<Object>();
  Class::Of<Object>().members.push_back(std::make_shared<Member>(std::move(member)));
}

// Must run only once, as each run appends the methods again; the static in ObjectClass sees to
// that.
const Class& DescribeObject() {
  using Self = Ref<Object>;
  using Arguments = const std::vector<Value>&;
  AddObjectMethod<std::string>("ToString", {}, [](Self self, Arguments) { return Detail::Describe(self); });
  AddObjectMethod<bool>("Equals", {{.name = "other", .type = &TypeOf<Self>()}},
                        [](Self self, Arguments arguments) { return self == arguments.at(0).AsObject(); });
  AddObjectMethod<std::size_t>("GetHashCode", {}, [](Self self, Arguments) { return std::hash<Self>()(self); });
  return Class::Of<Object>();
}

}  // namespace

Class& Class::Add(std::unique_ptr<Class> entry) { return *Registry().emplace_back(std::move(entry)); }

const Class* Class::Find(const std::type_info& type) {
  const auto found = std::ranges::find_if(Registry(), [&](const auto& entry) { return entry->Id() == type; });
  return found == Registry().end() ? nullptr : found->get();
}

std::vector<const Class*> Class::All() {
  std::vector<const Class*> all;
  for (const auto& entry : Registry()) all.push_back(entry.get());
  return all;
}

bool Type::IsAssignableTo(const Type& target) const {
  if (this == &target || target.kind == Kind::Any) return true;
  // Only object types get this far with success: a derived class fits its base but not the other
  // way round, and one number type does not fit another.
  return referent && target.referent && referent->DerivesFrom(*target.referent);
}

std::string Value::TypeName() const {
  // The class of the object itself, which may derive from the declared one. A null reference falls
  // through to the declared type.
  if (const Ref<Object> object = AsObject()) return Engine::TypeName(RuntimeType(*object));
  return type ? type->name : "null";
}

bool Value::IsInstanceOf(const Type& target) const {
  // Asks the object and not the declared type, so a base reference to a derived object passes for
  // the derived class.
  if (target.referent) return target.referent->IsInstance(AsObject());
  return type && type->IsAssignableTo(target);
}

Ref<Object> Value::AsObject() const { return type && type->referent ? As<Ref<Object>>() : nullptr; }

std::optional<std::vector<Value>> Value::Items() const {
  if (!type || !type->IsSequence()) return std::nullopt;
  return type->items(*this);
}

bool Value::operator==(const Value& other) const {
  if (!type || !other.type) return type == other.type;
  // Two references to one object are equal even when declared as different classes. Other values
  // need the same type as well.
  if (type->referent && other.type->referent) return AsObject() == other.AsObject();
  return type == other.type && type->equal(*this, other);
}

std::string Detail::Describe(bool value) { return value ? "True" : "False"; }

std::string Detail::Describe(Color color) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

std::string Detail::Describe(Ref<Object> object) {
  if (!object) return "null";
  const Ref<Node> node = object.Is<Node>() ? object.As<Node>() : NodeOf(object);
  const std::string type = TypeName(RuntimeType(*object));
  return node ? fmt::format("{} ({})", node->Name(), type) : type;
}

bool Member::IsStatic() const {
  if (kind == Kind::Method) return method.isStatic;
  return getter ? getter.isStatic : setter.isStatic;
}

void InheritMembers(Class& heir, const Class& base) {
  for (const auto& inherited : base.members) {
    if (inherited->Has<Private>()) continue;
    const auto own = std::ranges::find(heir.members, inherited->name, &Member::name);
    if (own == heir.members.end()) {
      // The record is shared, so its declaringClass stays that of the base.
      heir.members.push_back(inherited);
      continue;
    }
    // A copy, since the record may be shared with other classes. Its own marks stay ahead of the
    // inherited ones.
    Member merged = **own;
    merged.attributes.insert(merged.attributes.end(), inherited->attributes.begin(), inherited->attributes.end());
    *own = std::make_shared<Member>(std::move(merged));
  }
}

const Class& ObjectClass() {
  static const Class& described = DescribeObject();
  return described;
}

}  // namespace Wenmoor::Reflection
