/*
 * Provides the desktop forms of the phone's services and the one set of them that Phone hands out.
 * They keep their state in the data folder, in preferences or in memory, and take the part of the
 * user or the system from launch overrides. Callbacks are answered through AnswerLater, so none
 * runs inside the call that asked. Services reach each other through Phone, as the review prompt
 * does with the store, so that a replaced member is used.
 */
#include "engine/platform/Phone.h"

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Links.h"
#include "engine/platform/MobileServices.h"
#include "engine/platform/Preferences.h"

namespace Engine {
namespace {

// type_identity_t leaves T to be deduced from the callback alone; otherwise "" would clash with
// Callback<std::string>. The value is copied into the lambda, since the caller's own is gone by
// then.
template <class T>
void AnswerLater(Callback<T> answer, std::type_identity_t<T> value) {
  Background::Finish(Background::Begin({Unowned, [answer, value] { answer(value); }}));
}

class DesktopSharedFiles final : public ISharedFiles {
 public:
  void EnableLogging() override { logging = true; }

  void RetrieveIdentifier(const std::string& fileName, Callback<std::string> answer) override {
    const std::filesystem::path file = PathOf(fileName);
    if (logging) Log::Info("Reading the shared file {}", file.string());
    // A first request writes a new identifier and then reads it back like any other, so both cases
    // go through the same checks below.
    if (!Files::IsTaken(file)) StoreIdentifier(fileName, Crypto::NewUuid());
    const std::optional<std::string> text = Files::Read(file, MaxBytes);
    // Trimmed so that a line end after the identifier does not count as damage.
    std::string identifier = text ? Texts::Trim(*text) : "";
    // An empty one was cleared on purpose.
    const bool isDamaged = text ? !identifier.empty() && !Crypto::IsUuid(identifier) : Files::IsTaken(file);
    if (isDamaged) {
      // SetAside, called among the arguments, is what moves the damaged file away, so this has to
      // come before the new identifier is stored under the same name.
      Log::Warning("The shared file {} is damaged ({}), and was {}; a new identifier takes its place", file.string(),
                   text ? "it holds no identifier" : "it is too large, or cannot be read", Files::SetAside(file));
      StoreIdentifier(fileName, identifier = Crypto::NewUuid());
    }
    AnswerLater(answer, identifier);
  }

  void StoreIdentifier(const std::string& fileName, const std::string& identifier) override {
    const std::filesystem::path file = PathOf(fileName);
    // An absent file equals no text, not even an empty one, so storing an empty identifier still
    // writes a file. RetrieveIdentifier relies on that to tell a cleared identifier from one never
    // made.
    if (Files::Read(file, MaxBytes) == identifier) return;
    if (!Files::Write(file, identifier)) Log::Warning("Cannot write the shared file {}", file.string());
  }

 private:
  // A name for which Inside gives no path within the data folder ends in an Error, before a file
  // is read or written.
  static std::filesystem::path PathOf(const std::string& fileName) {
    if (const auto path = Files::Inside(DataFolder::Path(), fileName)) return *path;
    throw Error("Not the name of a shared file: " + fileName);
  }

  static constexpr std::size_t MaxBytes = 1024;
  bool logging = false;
};

class DesktopStore final : public INativeStore {
 public:
  static constexpr std::string_view Scheme = "market://";

  void OpenPage(const std::string& storeAddress) override {
    Journal::Record(Journal::Kind::Event, "open_store " + storeAddress);
    const std::string host = Hosts::Address(Hosts::AppStore);
    if (!host.empty() && storeAddress.starts_with(Scheme)) Links::Open(host + "/" + storeAddress.substr(Scheme.size()));
  }
};

class DesktopReviewPrompt final : public IReviewPrompt {
 public:
  void Request(Callback<std::string> answer) override {
    requested = true;
    AnswerLater(answer, "");
  }

  void Launch(Callback<std::string> answer) override {
    // Reads and clears the flag together: one Request allows one Launch, and a second Launch is
    // answered "NotRequested".
    if (!std::exchange(requested, false)) return AnswerLater(answer, "NotRequested");
    Journal::Record(Journal::Kind::Event, "review_prompt");
    Phone().store->OpenPage(fmt::format("{}details?id={}", DesktopStore::Scheme, Device::App().identifier));
    AnswerLater(answer, "");
  }

 private:
  bool requested = false;
};

class DesktopPermissions final : public IPermissions {
 public:
  bool IsGranted(const std::string& permission) override { return Preferences::GetInt(KeyPrefix + permission) != 0; }

  void Request(const std::string& permission, Callback<bool> answer) override {
    const auto denied = Texts::Split(LaunchOverrides::Find("Device.DeniedPermissions").value_or(""), ',');
    const bool granted = std::ranges::find(denied, permission) == denied.end();
    // The refusal is stored as well, so it replaces an earlier grant. IsGranted follows the last
    // Request, and a change of the override counts only from the next one.
    Preferences::SetInt(KeyPrefix + permission, granted);
    AnswerLater(answer, granted);
  }

 private:
  static constexpr const char* KeyPrefix = "engine.permission.";
};

class DesktopParentPin final : public IParentPin {
 public:
  // The override's presence decides, whatever its value; even an empty one counts as a launcher,
  // and Ask then answers with the empty text.
  bool IsInKidsLauncher() override { return LaunchOverrides::Find(AnswerKey).has_value(); }
  void Ask(Callback<std::string> answer) override {
    AnswerLater(answer, LaunchOverrides::Find(AnswerKey).value_or("unavailable"));
  }

 private:
  static constexpr const char* AnswerKey = "Device.ParentPinAnswer";
};

}  // namespace

// Made at the first call and never destroyed, so it can still be used while static objects are
// torn down. The reference lets a caller replace members. The initializers follow the order of the
// members in PhoneServices.
PhoneServices& Phone() {
  static auto& services =
      *new PhoneServices{std::make_shared<DesktopSharedFiles>(),  std::make_shared<DesktopStore>(),
                         std::make_shared<DesktopReviewPrompt>(), std::make_shared<DesktopPermissions>(),
                         std::make_shared<DesktopParentPin>(),    DesktopMobileServices::Create()};
  return services;
}

}  // namespace Engine
