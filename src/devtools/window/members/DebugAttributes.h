/*
 * Defines the marks that members carry to appear in the debug window and to shape their controls.
 * An IDebugInfo attribute gets a member listed, while IDebugModifier attributes, such as a name, a
 * slider range or a refresh period, travel with it as a list of shared pointers. Readers query
 * that list by interface through TryGetModifier, so what counts is the interface a modifier
 * implements and not its attribute class.
 */
#pragma once

#include "devtools/reflection/Member.h"

namespace Wenmoor::DebugWindow {

namespace Attributes {}
namespace Models {}
namespace DataProviders {}

using namespace Reflection;
using namespace Attributes;
using namespace Models;
using namespace DataProviders;

// Says on which tab a member shows.
struct IDebugInfo {
  virtual ~IDebugInfo() = default;
};

// For "Scene Items" and "Static Items".
struct ShowInDebugWindowAttribute : Attribute, IDebugInfo {};
struct AppInfoAttribute : Attribute, IDebugInfo {};

// Shapes the control of a member.
struct IDebugModifier {
  // The virtual destructor also makes the type polymorphic, which the dynamic casts in
  // TryGetModifier need.
  virtual ~IDebugModifier() = default;
};

// Modifiers derive virtually from IDebugModifier so that an attribute may implement several of
// them, as ShowAsStringAttribute does, and still convert to a single IDebugModifier without
// ambiguity.
struct ICustomName : virtual IDebugModifier {
  virtual std::string Name() const = 0;
};
struct IShowAsList : virtual IDebugModifier {};
struct IShowAsString : virtual IDebugModifier {};
struct ISuppressUnhandledTypeWarningModifier : virtual IDebugModifier {};
struct IPeriodicUpdateConfig : virtual IDebugModifier {
  // Real time.
  virtual float PeriodSeconds() const = 0;
};
struct ISliderConfig : virtual IDebugModifier {
  virtual float Min() const = 0;
  virtual float Max() const = 0;
};
struct IFixedAlpha : virtual IDebugModifier {
  virtual float Alpha() const = 0;
};

using DebugModifiers = std::vector<std::shared_ptr<IDebugModifier>>;

class IHasDebugModifiers {
 public:
  virtual ~IHasDebugModifiers() = default;
  virtual const DebugModifiers& Modifiers() const = 0;
};

namespace DebugModifierExtensions {

// The first of its kind, or null.
template <class T>
std::shared_ptr<T> TryGetModifier(const IHasDebugModifiers& model) {
  // The order of the list matters: when two modifiers implement the same interface, the earlier
  // one wins and the later one is ignored.
  for (const auto& modifier : model.Modifiers()) {
    if (auto match = std::dynamic_pointer_cast<T>(modifier)) return match;
  }
  return nullptr;
}

template <class T>
bool HasModifier(const IHasDebugModifiers& model) {
  return TryGetModifier<T>(model) != nullptr;
}

}  // namespace DebugModifierExtensions

using namespace DebugModifierExtensions;

namespace Attributes {

class CustomNameAttribute : public Attribute, public ICustomName {
 public:
  explicit CustomNameAttribute(std::string name) : name(std::move(name)) {}
  std::string Name() const override { return name; }

 private:
  std::string name;
};

// For a sequence that cannot be indexed, or a text.
struct ShowAsListAttribute : Attribute, IShowAsList {};
// Carries two modifiers at once, so a member shown as text needs no second attribute to silence
// the warning about its type.
struct ShowAsStringAttribute : Attribute, IShowAsString, ISuppressUnhandledTypeWarningModifier {};

class UpdateEveryAttribute : public Attribute, public IPeriodicUpdateConfig {
 public:
  explicit UpdateEveryAttribute(float periodSeconds) : periodSeconds(periodSeconds) {}
  float PeriodSeconds() const override { return periodSeconds; }

 private:
  float periodSeconds;
};

struct UpdateEverySecond : UpdateEveryAttribute {
  UpdateEverySecond() : UpdateEveryAttribute(1) {}
};

// A period of 0.15 seconds comes to between six and seven updates a second.
struct UpdateOften : UpdateEveryAttribute {
  UpdateOften() : UpdateEveryAttribute(0.15f) {}
};

class SliderAttribute : public Attribute, public ISliderConfig {
 public:
  SliderAttribute(float min, float max) : min(min), max(max) {}
  float Min() const override { return min; }
  float Max() const override { return max; }

 private:
  float min, max;
};

class FixedAlphaAttribute : public Attribute, public IFixedAlpha {
 public:
  explicit FixedAlphaAttribute(float alpha) : alpha(alpha) {}
  float Alpha() const override { return alpha; }

 private:
  float alpha;
};

}  // namespace Attributes
}  // namespace Wenmoor::DebugWindow
