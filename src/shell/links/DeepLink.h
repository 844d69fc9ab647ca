#pragma once

#include <map>

#include "foundation/Prelude.h"

namespace Wenmoor::Linking {

// A link taken apart: "vesko://COMMAND/BASE?key=value&key=value". All of it is outside text.
struct DeepLinksParameters : std::map<std::string, std::string> {
  std::string URL, Command, Base;
};

// What a link into the app asks for. Each received link gets a fresh one, which lives until its age gate has closed.
class DeepLink : public SharedObject {
 public:
  const DeepLinksParameters& Parameters() const { return _params; }
  void SetParameters(DeepLinksParameters parameters) { _params = std::move(parameters); }

  // After the parameters are set.
  virtual void Initialize() {}
  virtual void Execute() = 0;

 protected:
  DeepLinksParameters _params;
};

// After the age gate, opens the store page of the app whose id is the base.
class DeepLinkAppstore : public DeepLink {
 public:
  void Execute() override;

 private:
  void OpenStore();
};

// After the age gate, opens the percent-encoded http or https address that is the base.
class DeepLinkOpenUrl : public DeepLink {
 public:
  void Execute() override;

 private:
  void OpenAddress();
};

// What a link that cannot be understood becomes.
class InvalidDeepLink : public DeepLink {
 public:
  void Execute() override;
};

}  // namespace Wenmoor::Linking
