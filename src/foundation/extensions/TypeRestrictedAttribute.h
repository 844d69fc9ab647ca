#pragma once

#include <stdexcept>
#include <typeindex>

namespace Wenmoor::EditorTools {

// Tells tools what a configured field accepts. The app only carries it.
struct TypeRestrictedAttribute {
  TypeRestrictedAttribute(const std::type_info* restrictedType, bool allowSceneObjects)
      : RestrictedType(restrictedType ? *restrictedType : throw std::invalid_argument("restrictedType")),
        AllowSceneObjects(allowSceneObjects) {}

  const std::type_index RestrictedType;
  const bool AllowSceneObjects;
};

}  // namespace Wenmoor::EditorTools
