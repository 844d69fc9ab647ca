/*
 * Finds out from the host's catalogue what a label still needs, downloads that pack and installs
 * it. QuerySize and Download both go through FindNeed, and only Download carries on to fetching
 * and to Install, which runs on a background thread. A checksum file inside a pack's folder marks
 * it as installed and tells which version it is. The catalogue is kept until the host changes or a
 * download fails.
 */
#include "engine/assets/ContentPacks.h"

#include <fcntl.h>

#include <cstdio>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/internal/Immortal.h"
#include "engine/formats/Archives.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Files.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/platform/Web.h"

namespace Engine::ContentPacks {
namespace {

namespace fs = std::filesystem;

constexpr float CatalogueTimeout = 10;
constexpr std::size_t MaxCatalogueBytes = 1 << 20;
constexpr std::int64_t MaxPackBytes = 256 << 20;
constexpr float DownloadShare = 0.95f;  // of the progress; the rest is installing
constexpr const char* ChecksumFile = ".sha256";

struct Pack {
  std::string url;
  std::size_t size = 0;
  std::string sha256;
};

// What has to be downloaded for a label: a pack, nothing, or why that cannot be told.
struct Need {
  std::optional<Pack> pack;
  std::string failure;
};

struct State {
  std::string catalogueHost;  // empty until one was read
  Json catalogue;
  std::map<std::string, std::shared_ptr<AsyncOperation>> downloads;
  // The root that `installed` was listed for. Clearing it forces a new listing.
  fs::path listedRoot;
  std::vector<fs::path> installed;
};

State& Packs() { return Internal::Immortal<State>(); }

fs::path Root() { return DataFolder::Path() / "packs"; }

// Escaping keeps any label to one folder name, which is neither ".." nor hidden.
fs::path FolderOf(const std::string& label) { return Root() / ("pack-" + Web::Escape(label)); }

std::optional<std::string> InstalledChecksum(const std::string& label) {
  return Files::Read(FolderOf(label) / ChecksumFile);
}

// An empty need means that nothing has to be downloaded, either because the label is not listed or
// because the installed checksum equals the catalogue's.
Need ReadEntry(const std::string& host, const std::string& label) {
  const Json& entry = Packs().catalogue["packs"][label];
  if (entry.IsNull()) return {};
  const std::string file = entry["file"].AsString(), sha256 = Texts::ToLower(entry["sha256"].AsString());
  const std::int64_t size = entry["size"].AsInt64();
  // The size must be positive because it later divides the progress, and it also caps the bytes
  // that the request accepts.
  if (file.empty() || sha256.empty() || size <= 0 || size > MaxPackBytes) {
    return {.failure = "The catalogue's entry for " + label + " is not valid"};
  }
  if (InstalledChecksum(label) == sha256) return {};
  return {Pack{host + "/" + file, static_cast<std::size_t>(size), sha256}};
}

Routine FindNeed(std::string label, std::shared_ptr<Need> need) {
  // Keeps the operation from ending before its caller has it. If the routine starts at once, a
  // label that needs nothing would otherwise erase its entry in `downloads` while Download still
  // holds a reference to it.
  co_await NextFrame();
  const std::string host = Hosts::Address(Hosts::ContentPacks);
  if (host.empty()) co_return;
  if (Packs().catalogueHost != host) {
    const auto request = Web::Get(host + "/catalogue.json", {CatalogueTimeout, MaxCatalogueBytes});
    co_await request;
    const auto catalogue = Json::TryParse(request->Body());
    if (!catalogue || !(*catalogue)["packs"].IsObject()) {
      const std::string reason = request->Succeeded() ? "it is malformed" : request->FailureReason();
      // With any version installed, an unreadable catalogue counts as nothing to do, so the old
      // pack stays in use.
      if (!InstalledChecksum(label)) need->failure = "Cannot read the catalogue: " + reason;
      co_return;
    }
    Packs().catalogue = *catalogue;
    Packs().catalogueHost = host;
  }
  *need = ReadEntry(host, label);
}

// Puts the staged folder in place in one move, whether or not an older pack is there.
void SwapIn(const fs::path& staged, const fs::path& folder) {
  // A plain rename cannot replace a folder that has files in it, so an existing pack is exchanged.
  // The old one then lies in the staged place, and Install removes it with the work folder.
  const unsigned mode = fs::exists(folder) ? RENAME_EXCHANGE : 0;
  if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, folder.c_str(), mode) != 0) {
    throw Error("Cannot install " + folder.string());
  }
}

// On a thread of its own. Gives what went wrong, or nothing.
std::string Install(const std::string& archive, const std::string& sha256, const fs::path& folder) {
  if (Crypto::Sha256Hex(archive) != sha256) return "The pack's checksum is not the catalogue's";
  // Being a sibling of the target, it can be renamed into place without crossing file systems.
  // InstalledFolders does not list it, since the checksum file lies one level deeper, in "files".
  const fs::path work = folder.parent_path() / ("." + folder.filename().string());
  std::string failure;
  try {
    // Clears what an interrupted install left behind; the archive is appended, so an old pack.zip
    // would otherwise stay in front of it.
    Files::Remove(work);
    if (!Files::Append(work / "pack.zip", archive)) throw Error("Cannot write to " + work.string());
    Zip::Extract(work / "pack.zip", work / "files");
    // Written after extracting, so that it replaces any file of that name from the archive, and
    // before the swap, so that the pack never appears without it.
    if (!Files::Write(work / "files" / ChecksumFile, sha256)) throw Error("Cannot write to " + work.string());
    SwapIn(work / "files", folder);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  Files::Remove(work);
  return failure;
}

Routine FetchAndInstall(std::string label, std::shared_ptr<Need> need, std::shared_ptr<AsyncOperation> download) {
  const Pack pack = *need->pack;
  const auto request = Web::Get(pack.url, {.timeout = 0, .maxBytes = pack.size});
  while (!request->IsDone()) {
    // With half of the pack received this gives 0.95 * 0.5 = 0.475.
    download->SetProgress(DownloadShare * request->ReceivedBytes() / pack.size);
    co_await NextFrame();
  }
  if (!request->Succeeded()) {
    need->failure = request->FailureReason();
    co_return;
  }
  download->SetProgress(DownloadShare);
  const auto installing = std::make_shared<AsyncOperation>();
  // The thread works on its own copies. It shares only `need`, which this routine does not read
  // again until `installing` has ended.
  Background::Run([need, archive = request->TakeBody(), pack,
                   folder = FolderOf(label)] { need->failure = Install(archive, pack.sha256, folder); },
                  {installing, &AsyncOperation::Succeed});
  co_await installing;
  // Makes the next lookup list the folders again; releasing the sourced assets then lets them be
  // made from the new files.
  Packs().listedRoot.clear();
  if (need->failure.empty()) Internal::ReleaseSourcedAssets();
}

Routine RunQuery(std::string label, std::shared_ptr<PackSizeQuery> query) {
  const auto need = std::make_shared<Need>();
  co_await FindNeed(label, need);
  if (need->pack) query->bytes = need->pack->size;
  need->failure.empty() ? query->Succeed() : query->Fail(need->failure);
}

Routine RunDownload(std::string label, std::shared_ptr<AsyncOperation> download) {
  const auto need = std::make_shared<Need>();
  co_await FindNeed(label, need);
  if (need->pack) co_await FetchAndInstall(label, need, download);
  // Erased before the operation ends, so that a Download called from then on starts afresh instead
  // of getting the finished one.
  Packs().downloads.erase(label);
  if (need->failure.empty()) {
    download->Succeed();
  } else {
    Packs().catalogueHost.clear();  // it may be out of date
    download->Fail(need->failure);
  }
}

}  // namespace

std::shared_ptr<PackSizeQuery> QuerySize(const std::string& label) {
  const auto query = std::make_shared<PackSizeQuery>();
  StartDetachedRoutine(Unowned, RunQuery(label, query));
  return query;
}

std::shared_ptr<AsyncOperation> Download(const std::string& label) {
  auto& download = Packs().downloads[label];
  if (!download) {
    download = std::make_shared<AsyncOperation>();
    StartDetachedRoutine(Unowned, RunDownload(label, download));
  }
  return download;
}

void Release(const std::string& label) {
  // Covers the sourced assets of all packs and of the baked files, as the shelves do not record
  // which file an asset came from.
  if (InstalledChecksum(label)) Internal::ReleaseSourcedAssets();
}

const std::vector<fs::path>& InstalledFolders() {
  State& state = Packs();
  if (state.listedRoot == Root()) return state.installed;
  state.listedRoot = Root();
  state.installed.clear();
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(Root(), missing)) {
    if (Files::Exists(entry.path() / ChecksumFile)) state.installed.push_back(entry);
  }
  // Directory order is unspecified. Sorting settles which pack wins when two hold the same path,
  // as Assets::FindFile takes the first.
  std::ranges::sort(state.installed);
  return state.installed;
}

}  // namespace Engine::ContentPacks
