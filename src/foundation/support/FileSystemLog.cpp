/*
 * Listens to the log and appends each entry to one file, flushing after every line. The stream is
 * opened on demand: HandleLog calls CreateFileStream first, so anyone may close it in between and
 * the next entry reopens it.
 */
#include "foundation/support/FileSystemLog.h"

#include <ctime>

#include "engine/platform/Files.h"

namespace Wenmoor::Logs {
namespace {

const char* LevelText(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "ERROR";
    case LogLevel::Assert: return "ASSERT";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Exception: return "EXCEPTION";
    default: return "INFO";
  }
}

std::string TimeOfDayText() {
  // The count is already in local time, so gmtime_r splits it into fields without shifting the
  // zone a second time.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(Clock::LocalNow()).time_since_epoch().count();
  std::tm fields{};
  std::array<char, 64> text{};
  const bool formatted = gmtime_r(&seconds, &fields) && std::strftime(text.data(), text.size(), "%X", &fields) > 0;
  return formatted ? text.data() : "--:--:-- tt";
}

}  // namespace

std::filesystem::path FileSystemLog::Path() { return DataFolder::Path() / "Log.txt"; }

std::string FileSystemLog::FormattedLogString(std::string_view level, std::string_view message) {
  return fmt::format("{0} [{1}] - {2}", TimeOfDayText(), level, message);
}

void FileSystemLog::CreateFileStream() {
  // Append mode keeps the lines that are already there, both after a reopening and from an earlier
  // run.
  if (!streamWriter.is_open()) streamWriter.open(Path(), std::ios::app | std::ios::binary);
}

void FileSystemLog::OnInitialize() {
  Log::OnMessage().Add(this, &FileSystemLog::HandleLog);
  if (Files::IsTaken(Path()) && !Files::Exists(Path())) {
    // SetAside runs while the arguments are evaluated, so the path has been dealt with before
    // HandleLog receives this very warning and opens the file.
    Log::Warning("The run log {} is not a file, and was {}", Path().string(), Files::SetAside(Path()));
  }
  CreateFileStream();
}

void FileSystemLog::OnQuit() {
  Log::OnMessage().Remove(this, &FileSystemLog::HandleLog);  // or a line logged on the way out would bring it back
  DisposeFileStream();
  Files::Remove(Path());
}

void FileSystemLog::HandleLog(const LogEntry& entry) {
  CreateFileStream();
  streamWriter << FormattedLogString(LevelText(entry.level), entry.message) << '\n';
  // The trace may or may not end its last line, so a newline is added only where it is missing.
  if (entry.level == LogLevel::Exception) streamWriter << entry.trace << (entry.trace.ends_with('\n') ? "" : "\n");
  if (!streamWriter.flush()) DisposeFileStream();  // a full disk may have room for the next line
}

}  // namespace Wenmoor::Logs
