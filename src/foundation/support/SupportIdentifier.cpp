/*
 * Keeps the support identifier in memory, in the controller that shows it, and in a file shared
 * through the phone where there is one. OnStart asks for the stored value, and the answer comes
 * back through HandleDataRetrieved into SetUUID, which updates all three.
 */
#include "foundation/support/SupportIdentifier.h"

#include "engine/platform/Phone.h"
#include "engine/ui/text/UiText.h"
#include "foundation/support/KeyChainServiceHandler.h"

namespace Wenmoor::Core {
namespace {

constexpr const char* SharedFileName = "uuid.txt";

// Where a device with a keychain has the identifier.
constexpr const char* KEY_NAME = "uuid";
constexpr const char* GROUP_NAME = "group.com.wenmoor.uuid.apps.shared";
constexpr const char* SERVICE_NAME = "com.wenmoor.subs.KeychainServices";

}  // namespace

void SupportIdentifierService::SetUUID(const std::string& uuid) {
  mUUID = uuid;
  SupportIdentifierController::SetUUID(uuid);
  Log::Info("[SupportIdentifierService::SetUUID] Saving new Support Identifier {0}.", uuid);

  const auto sharedFiles = Phone().sharedFiles;
  // Without shared files the identifier is held in memory only.
  if (!sharedFiles) return;
  Log::Info("[SupportIdentifierService::SetUUID] Calling SharedFile service: setUUID");
  sharedFiles->StoreIdentifier(SharedFileName, uuid);
  Log::Info("[SupportIdentifierService::SetUUID] Calling SharedFile service: setUUID operation done");
}

void SupportIdentifierService::ClearUUID() {
  KeyChainServiceHandler::DeleteUserSession(KEY_NAME, GROUP_NAME, SERVICE_NAME);
  // This also stores the empty text in the shared file, and HandleDataRetrieved ignores an empty
  // answer.
  SetUUID("");
}

void SupportIdentifierService::OnStart() {
  const auto sharedFiles = Phone().sharedFiles;
  if (!sharedFiles) return;
  sharedFiles->EnableLogging();
  // Unowned, so that the answer still counts if the scene that held this component has gone.
  sharedFiles->RetrieveIdentifier(SharedFileName, {Unowned, &HandleDataRetrieved});
}

void SupportIdentifierService::HandleDataRetrieved(std::string data) {
  // An empty answer must not wipe an identifier that was set in the meantime.
  if (!data.empty()) SetUUID(data);
}

void SupportIdentifierController::OnStart() {
  // A node without a UiText is left alone.
  if (const Ref<UiText> label = Get<UiText>()) label->SetText(mUUID);
}

}  // namespace Wenmoor::Core
