/*
 * Reads, writes and lists files by way of error results, and settles which folder holds the app's
 * data. Write fills a locked draft beside the target, syncs it and renames it over the target; the
 * sweep before it removes drafts whose lock is free. Append works on the file itself under a lock
 * and cuts off what a failed write left. Path and Use share one chosen folder, guarded by a mutex.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/core/Error.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* FolderName = "vesko";
constexpr std::string_view DraftPrefix = ".draft-";

// Removed when the process that made it ends.
class TemporaryFolder {
 public:
  // mkdtemp writes the real name over the X's, which is why the path is kept as a string it can
  // change.
  TemporaryFolder() : path(fs::temp_directory_path() / (std::string(FolderName) + "-data-XXXXXX")) {
    if (!mkdtemp(path.data())) throw Error("Cannot make the folder " + path);
  }
  ~TemporaryFolder() {
    // A forked child has a copy of this object, and its exit must not delete the folder its parent
    // still uses.
    if (getpid() == maker) Files::Remove(path);
  }
  const std::string& Path() const { return path; }

 private:
  std::string path;
  pid_t maker = getpid();
};

std::mutex dataFolderMutex;
fs::path& ChosenDataFolder() {
  // Never destroyed, so code that runs while the process exits can still ask for the folder.
  static fs::path& folder = *new fs::path;
  return folder;
}

bool MakeFolderOf(const fs::path& file) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  return !error;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part: of 10 bytes with 4 written, the last 6 go round again. A signal
    // only repeats the call. A result of 0 counts as failure, or the loop might not end.
    const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// A writer holds a lock on its draft for as long as the draft is open, so one that can be locked was left by a writer
// that is gone.
void ClearStaleDrafts(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const fs::path draft = entry->path();
    if (!draft.filename().string().starts_with(DraftPrefix)) continue;
    // O_NONBLOCK keeps a pipe of that name from holding up the open, and O_NOFOLLOW refuses a
    // symbolic link.
    const int descriptor = open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) continue;
    struct stat held{}, named{};
    // Between open and lock the name may have been renamed away or given to another file. Only
    // when inode and device still agree does the unlink hit the file that is locked here.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && fstat(descriptor, &held) == 0 && S_ISREG(held.st_mode) &&
        lstat(draft.c_str(), &named) == 0 && held.st_ino == named.st_ino && held.st_dev == named.st_dev) {
      unlink(draft.c_str());
    }
    close(descriptor);
  }
}

// Once a process, and a process made by fork is another.
std::mutex clearedFoldersMutex;
void ClearStaleDraftsOnce(const fs::path& folder) {
  static auto& cleared = *new std::set<fs::path>;
  static pid_t clearer = 0;
  const std::lock_guard lock(clearedFoldersMutex);
  if (clearer != getpid()) {
    clearer = getpid();
    cleared.clear();
  }
  // The sweep runs under the mutex, so other threads' first writes wait until it is over.
  if (cleared.insert(folder).second) ClearStaleDrafts(folder);
}

// Locked, so that no sweep takes it from under its writer. -1 when none can be made.
int OpenDraft(const fs::path& folder, std::string& draft) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Set afresh each time round, since mkostemp has replaced the X's.
    draft = folder / (std::string(DraftPrefix) + "XXXXXX");
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return -1;
    // Where there are no locks, no sweep takes a draft either.
    struct stat facts{};
    // A link count of 0 means the draft has lost its name and could not be renamed into place, so
    // another is made.
    if (flock(descriptor, LOCK_EX) != 0 || (fstat(descriptor, &facts) == 0 && facts.st_nlink > 0)) return descriptor;
    close(descriptor);  // swept away between its making and its locking
  }
  return -1;
}

}  // namespace

fs::path DataFolder::Path() {
  const std::lock_guard lock(dataFolderMutex);
  if (!ChosenDataFolder().empty()) return ChosenDataFolder();
  // Made at the first call that finds no folder chosen, so a process that calls Use beforehand
  // never creates one.
  static const TemporaryFolder temporary;
  return ChosenDataFolder() = temporary.Path();
}

bool DataFolder::Use(const fs::path& folder) {
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error);
  if (error) return false;
  std::signal(SIGXFSZ, SIG_IGN);  // so that a write beyond the user's size limit fails as on a full disk
  const fs::path probe = absolute / ".writable";
  // Appending nothing still makes the folders and opens the file for writing, which is the test.
  const bool isWritable = Files::Append(probe, "");
  Files::Remove(probe);
  const std::lock_guard lock(dataFolderMutex);
  ChosenDataFolder() = absolute;
  return isWritable;
}

fs::path DataFolder::UserDefault() {
  // The XDG rules have a relative path ignored.
  if (const char* data = getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / FolderName;
  const char* home = getenv("HOME");
  if (!home || !*home) {
    // Without HOME the user database is asked, and the current folder is the last resort.
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : ".";
  }
  return fs::path(home) / ".local/share" / FolderName;
}

bool Files::Exists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

bool Files::IsTaken(const fs::path& path) {
  std::error_code error;
  // The link itself is looked at, not its target, so a dangling link counts as taken.
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

std::optional<std::string> Files::Read(const fs::path& file, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // Checked before the buffer is made, so an oversized file costs no memory.
  if (error || size > maxBytes) return std::nullopt;
  std::string bytes(size, 0);
  // A file that has shrunk since its size was taken gives a short read, and so none.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
  if (!MakeFolderOf(file)) return false;
  // The draft has to be in the target's own folder, because rename does not work across file
  // systems.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
  ClearStaleDraftsOnce(folder);
  std::string draft;
  const int descriptor = OpenDraft(folder, draft);
  if (descriptor < 0) return false;
  // Synced before the rename, or a power cut could leave the new name on a file whose bytes never
  // reached the disk.
  const bool written = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
  // close stands first so that the descriptor is closed even when writing failed.
  if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

bool Files::Append(const fs::path& file, std::string_view bytes) {
  if (!MakeFolderOf(file)) return false;
  const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  flock(descriptor, LOCK_EX);  // appenders take turns, so that what one takes back is its own
  struct stat before{};
  // The old size must be known before a byte goes in; without it nothing is written.
  bool appended = fstat(descriptor, &before) == 0;
  if (appended && !WriteAll(descriptor, bytes)) {
    appended = false;
    // If 30 of 50 bytes went into a file of 100, it is cut back to 100.
    std::ignore = ftruncate(descriptor, before.st_size);  // the part that went in, as on a full disk
  }
  return close(descriptor) == 0 && appended;
}

bool Files::Remove(const fs::path& path) {
  std::error_code error;
  // Removing what does not exist is no error, so that counts as success.
  fs::remove_all(path, error);
  return !error;
}

std::string Files::SetAside(const fs::path& file) {
  std::error_code error;
  fs::path aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) aside = file.string() + ".damaged" + std::to_string(number);
  fs::rename(file, aside, error);
  return error ? "left in place, since it cannot be moved" : "set aside as " + aside.string();
}

std::vector<fs::path> Files::List(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // An error ends the loop, and the files found up to then are still returned.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (Exists(*entry)) files.push_back(*entry);
  }
  std::ranges::sort(files);
  return files;
}

std::optional<fs::path> Files::Inside(const fs::path& folder, std::string_view relative) {
  const fs::path path(relative);
  // System calls end a name at its first zero byte, so a longer one would open something other
  // than what it says.
  if (path.empty() || path.is_absolute() || relative.find('\0') != relative.npos) return std::nullopt;
  // Compares whole parts of the path: "a/../b" is refused, but "a..b" is an ordinary name.
  if (std::find(path.begin(), path.end(), "..") != path.end()) return std::nullopt;
  return folder / path;
}

fs::path Files::ProgramFolder() {
  std::error_code error;
  // This link leads to the running program; if it cannot be read, the result is an empty path.
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace Engine
