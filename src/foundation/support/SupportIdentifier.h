#pragma once

#include "foundation/services/Singleton.h"

namespace Wenmoor::Core {

// The identifier by which support knows this device, shared between the maker's apps. It is "" until the shared file
// has answered, which the component asks it to when it starts.
class SupportIdentifierService : public Singleton<SupportIdentifierService> {
 public:
  static const std::string& GetUUID() { return mUUID; }
  // Also writes it to the shared file.
  static void SetUUID(const std::string& uuid);
  static void ClearUUID();

 protected:
  void OnStart() override;

 private:
  static void HandleDataRetrieved(std::string data);

  static inline std::string mUUID;
};

// Shows the identifier in the label on its node, as it is when the component starts.
class SupportIdentifierController : public Component {
 public:
  static void SetUUID(const std::string& uuid) { mUUID = uuid; }
  static bool HasUUID() { return !mUUID.empty(); }

 protected:
  void OnStart() override;

 private:
  static inline std::string mUUID;
};

}  // namespace Wenmoor::Core
