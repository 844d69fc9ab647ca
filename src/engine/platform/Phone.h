#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"

// What only a phone offers. Every answer comes on the main thread, at the start of a later step.
namespace Engine {

class IMobileServices;

// Identifiers that the maker's apps share. The desktop keeps them in the data folder, and makes a random one the
// first time it is asked, or when the one kept is damaged. An empty one stays empty.
class ISharedFiles {
 public:
  virtual ~ISharedFiles() = default;
  virtual void EnableLogging() = 0;
  virtual void RetrieveIdentifier(const std::string& fileName, Callback<std::string> answer) = 0;
  virtual void StoreIdentifier(const std::string& fileName, const std::string& identifier) = 0;
};

// The desktop tells the journal "open_store ADDRESS" and, when Hosts::AppStore is set, opens the page there.
class INativeStore {
 public:
  virtual ~INativeStore() = default;
  // "market://details?id=..."
  virtual void OpenPage(const std::string& storeAddress) = 0;
};

// The store's review sheet. Each answer is the name of an error, or empty. The desktop tells the journal
// "review_prompt" and opens the app's store page.
class IReviewPrompt {
 public:
  virtual ~IReviewPrompt() = default;
  virtual void Request(Callback<std::string> answer) = 0;
  // Once for each request that succeeded.
  virtual void Launch(Callback<std::string> answer) = 0;
};

// The desktop grants, and remembers, whatever the override "Device.DeniedPermissions" does not list.
class IPermissions {
 public:
  virtual ~IPermissions() = default;
  virtual bool IsGranted(const std::string& permission) = 0;
  virtual void Request(const std::string& permission, Callback<bool> answer) = 0;
};

// The PIN screen of a launcher for children. Only the answer "success" passes. A desktop has no such launcher and
// answers "unavailable", unless the override "Device.ParentPinAnswer" plays its part.
class IParentPin {
 public:
  virtual ~IParentPin() = default;
  virtual bool IsInKidsLauncher() = 0;
  virtual void Ask(Callback<std::string> answer) = 0;
};

// Starts with the desktop forms. A port, or a test, replaces members.
struct PhoneServices {
  std::shared_ptr<ISharedFiles> sharedFiles;
  std::shared_ptr<INativeStore> store;
  std::shared_ptr<IReviewPrompt> reviewPrompt;
  std::shared_ptr<IPermissions> permissions;
  std::shared_ptr<IParentPin> parentPin;
  std::shared_ptr<IMobileServices> mobileServices;
};

PhoneServices& Phone();

}  // namespace Engine
