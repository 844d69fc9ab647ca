/*
 * Buffers log lines from any thread and writes them to a full and a compact file in the
 * background. OnCreate starts listening, so early lines wait in the Writer until OnStart has moved
 * the old files aside and opened new ones. From then on each end of frame may start one write
 * pass, and FinishWritePass allows the next. The Writer is held by shared_ptr in the listener and
 * the background jobs, so it lives until the last of them is done. If opening or writing fails,
 * isOpen is false and the logger stops listening.
 */
#include "devtools/server/FileLogger.h"

#include <atomic>

#include "devtools/LogLevelName.h"
#include "engine/core/Frame.h"
#include "engine/formats/TimeTexts.h"
#include "engine/platform/Device.h"
#include "engine/platform/Diagnostics.h"
#include "engine/platform/Files.h"
#include "engine/render/Graphics.h"

namespace Wenmoor::DebugServer {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr int RuleLength = 74;

struct LogMessage {
  LogEntry entry;
  // When the line was logged, not when it was written.
  Clock::LocalTime time;
};

// A new file that others can read while it is open. Failures throw.
class LogFile {
 public:
  // The "x" mode makes fopen fail if the file exists, so an old log is never overwritten;
  // KeepAsPrevious has to move it away first.
  explicit LogFile(const fs::path& path) : path(path), file(std::fopen(path.c_str(), "wx"), &std::fclose) {
    if (!file) throw Error("Cannot create " + path.string());
  }

  void Write(const std::string& text) {
    // Flushed each time, so that GetCompactLogs and GetFullLogs, which read the files from disk,
    // see what has been written. An empty text passes, as 0 bytes are asked for and written.
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0) {
      throw Error("Cannot write to " + path.string());
    }
  }

 private:
  fs::path path;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

void KeepAsPrevious(const fs::path& file) {
  if (!fs::exists(file)) return;
  // LogsFull.txt becomes LogsFull_previous.txt. One older run is kept, since the copy before it is
  // removed first.
  const fs::path previous = file.parent_path() / (file.stem().string() + "_previous" + file.extension().string());
  fs::remove(previous);
  fs::rename(file, previous);
}

std::string Header() {
  const std::string rule(RuleLength, '-');
  const std::string facts = fmt::format(
      "{0}\nApp Version: {1}\nEngine Version: {2}\nDevice: {3} ({4}) \nDisplay: {5}\nCPU: {6}\nGPU: {7} ({8})\n"
      "Memory: {9:.2f}GB",
      Device::App().identifier, Device::App().version, Diagnostics::EngineVersion(), Device::Model(), Device::Name(),
      Diagnostics::Resolution(), Diagnostics::ProcessorName(), Graphics::DeviceName(), Diagnostics::GraphicsApi,
      Device::MemoryMegabytes() / 1024.f);
  return fmt::format("{0}\n{1}\n{0}\n\n", rule, facts);
}

// Any thread may read the steady clock, and it never jumps back.
milliseconds SteadyNow() {
  return std::chrono::floor<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::string ReadLog(const char* relativePath) { return Files::Read(DataFolder::Path() / relativePath).value_or(""); }

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

// The lines that wait, and the two files. Those who log never wait for the disk: the files have a lock of their own.
class FileLogger::Writer {
 public:
  // The app's clock belongs to the main thread; the others count on from its last reading.
  Clock::LocalTime ReadClock() {
    const Clock::LocalTime now = Clock::LocalNow();
    // The distance from steady to local time. If the app's clock shows 10:00:00.000 now, a line
    // from another thread 250 ms later gets 10:00:00.250.
    clockLead = now.time_since_epoch() - SteadyNow();
    return now;
  }

  void Add(const LogEntry& entry) {
    // Taken before the lock, so lines from different threads can stand slightly out of time order
    // in the buffer.
    const auto time = Background::IsMainThread() ? ReadClock() : Clock::LocalTime(SteadyNow() + clockLead.load());
    const std::lock_guard lock(logLock);
    messageBuffer.push_back({entry, time});
  }

  bool HasLines() {
    const std::lock_guard lock(logLock);
    return !messageBuffer.empty();
  }

  // Atomic, so the main thread can ask without waiting for fileLock while a pass is writing.
  bool IsOpen() const { return isOpen; }

  void Open(const fs::path& fullLogsPath, const fs::path& compactLogsPath) {
    const std::lock_guard lock(fileLock);
    full.emplace(fullLogsPath);
    compact.emplace(compactLogsPath);
    const std::string header = Header();
    full->Write(header);
    compact->Write(header);
    // Set last: if either file or header fails, it stays false and WriteLines does nothing.
    isOpen = true;
  }

  // After a failure nothing more is written.
  void WriteLines(int frame) {
    const std::lock_guard lock(fileLock);
    if (!isOpen) return;
    std::string compactText, fullText;
    // The buffer is swapped out in one go, so logging threads wait for the swap and not for the
    // formatting. All lines of a pass carry the frame in which it was started.
    for (const auto& [entry, time] : TakeLines()) {
      const std::string indicator = fmt::format("{:<10}", LogLevelName(entry.level));
      const std::string prefix = fmt::format("[{0} Frame:{1}] ", TimeTexts::FormatDate(time, TimeFormat), frame);
      // Searching from index 1 ignores a leading newline: "a\nb" is moved below its prefix, while
      // "\na" already starts on a new line and gets no second break.
      const bool hasSeveralLines = entry.message.find('\n', 1) != std::string::npos;
      compactText += fmt::format("{}{}{}{}\n", indicator, prefix, hasSeveralLines ? "\n" : "", entry.message);
      fullText += fmt::format("{}{}\n{}\n{}\n", prefix, indicator, entry.message, entry.trace);
    }
    try {
      compact->Write(compactText);
      full->Write(fullText);
    } catch (...) {
      // The lines of this pass are already out of the buffer and are not retried.
      isOpen = false;
      throw;
    }
  }

  void Close() {
    // Waits for a pass that is still writing, so the files are not closed under it.
    const std::lock_guard lock(fileLock);
    isOpen = false;
    full.reset();
    compact.reset();
    TakeLines();
  }

 private:
  std::vector<LogMessage> TakeLines() {
    const std::lock_guard lock(logLock);
    return std::exchange(messageBuffer, {});
  }

  std::mutex logLock;
  std::vector<LogMessage> messageBuffer;
  std::atomic<milliseconds> clockLead;

  std::mutex fileLock;  // taken before logLock
  std::optional<LogFile> full, compact;
  std::atomic<bool> isOpen = false;
};

void FileLogger::Init() {
  const Ref<Node> node = Node::Create("FileLogger");
  node->MakePersistent();
  instance = node->Add<FileLogger>();
}

std::string FileLogger::GetCompactLogs() const { return ReadLog(RelativeCompactLogsPath); }
// An unreadable or absent file gives an empty string.
std::string FileLogger::GetFullLogs() const { return ReadLog(RelativeFullLogsPath); }
std::vector<std::uint8_t> FileLogger::GetCompactLogBytes() const { return BytesOf(GetCompactLogs()); }
std::vector<std::uint8_t> FileLogger::GetFullLogBytes() const { return BytesOf(GetFullLogs()); }

void FileLogger::OnCreate() {
  writer = std::make_shared<Writer>();
  // Sets clockLead before the listener exists, as another thread may log at once.
  writer->ReadClock();
  logListener = Log::AddThreadedListener([writer = writer](const LogEntry& entry) { writer->Add(entry); });
}

void FileLogger::OnStart() {
  const fs::path fullLogsPath = DataFolder::Path() / RelativeFullLogsPath;
  const fs::path compactLogsPath = DataFolder::Path() / RelativeCompactLogsPath;
  // Guarded one by one, so trouble with one file does not keep the other from being moved.
  Guarded([&] { KeepAsPrevious(fullLogsPath); });
  Guarded([&] { KeepAsPrevious(compactLogsPath); });
  Guarded([&] {
    fs::create_directories(DataFolder::Path() / OutputDirectory);
    writer->Open(fullLogsPath, compactLogsPath);
  });
  if (!writer->IsOpen()) return StopListening();
  Frame::On(Phase::EndOfFrame).Add(this, &FileLogger::StartWritePass);
  // Logged after opening, so it also lands in the logger's own files.
  Log::Info("FileLogger started, output directory: {}", OutputDirectory);
}

void FileLogger::OnDestroy() {
  Log::RemoveThreadedListener(logListener);
  // Captures the writer and not this, which may be gone by the time the job runs. The guard makes
  // sure Close follows even when the last write throws.
  Background::Run([writer = writer, frame = Time::FrameCount()] {
    Guarded([&] { writer->WriteLines(frame); });
    writer->Close();
  });
}

void FileLogger::StartWritePass() {
  // Comes before the early return, to refresh the lead for other threads in frames without a pass
  // too.
  writer->ReadClock();
  // Lines that arrive during a pass stay in the buffer for a later frame.
  if (isWriting || !writer->HasLines()) return;
  isWriting = true;
  Background::Run([writer = writer, frame = Time::FrameCount()] { writer->WriteLines(frame); },
                  {this, &FileLogger::FinishWritePass});
}

void FileLogger::FinishWritePass() {
  isWriting = false;
  if (!writer->IsOpen()) StopListening();
}

// Lines that nobody will write must not pile up.
void FileLogger::StopListening() {
  Log::RemoveThreadedListener(logListener);
  Frame::On(Phase::EndOfFrame).RemoveAllOf(this);
  // Last, so the buffer is emptied after the listener has been removed.
  writer->Close();
}

}  // namespace Wenmoor::DebugServer
