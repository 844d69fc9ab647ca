#pragma once

namespace Wenmoor {

// A plain object that wants a call every frame.
class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void Update() = 0;
};

}  // namespace Wenmoor
