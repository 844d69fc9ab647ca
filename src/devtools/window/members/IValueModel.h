#pragma once

#include "devtools/window/members/DebugAttributes.h"

namespace Wenmoor::DebugWindow::Models {

// What an input field shows: a member, an item of a list or an argument of a method.
class IValueModel : public IHasDebugModifiers {
 public:
  virtual bool IsReadOnly() const = 0;
  virtual const Type& ValueType() const = 0;
  virtual Value GetValue() const = 0;
};

}  // namespace Wenmoor::DebugWindow::Models
