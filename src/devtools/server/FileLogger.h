#pragma once

#include "foundation/Prelude.h"

namespace Wenmoor::DebugServer {

// Each gives a whole file, as far as it has been written.
class IFileLogger {
 public:
  virtual ~IFileLogger() = default;
  virtual std::string GetCompactLogs() const = 0;
  virtual std::string GetFullLogs() const = 0;
  virtual std::vector<std::uint8_t> GetCompactLogBytes() const = 0;
  virtual std::vector<std::uint8_t> GetFullLogBytes() const = 0;
};

// Writes every line of the log, from any thread, to two files in the data folder: one with stack traces and one
// without. The files of the run before are kept beside them. Another thread does the writing, at most once a frame.
// Nothing in the app starts it, and it has nothing to do with the run log.
class FileLogger : public Component, public IFileLogger {
 public:
  static constexpr const char* OutputDirectory = "Wenmoor/Logs";
  static constexpr const char* RelativeFullLogsPath = "Wenmoor/Logs/LogsFull.txt";
  static constexpr const char* RelativeCompactLogsPath = "Wenmoor/Logs/LogsCompact.txt";
  static constexpr const char* TimeFormat = "hh:mm:ss.fff";

  static void Init();
  static Ref<IFileLogger> Instance() { return instance; }

  std::string GetCompactLogs() const override;
  std::string GetFullLogs() const override;
  std::vector<std::uint8_t> GetCompactLogBytes() const override;
  std::vector<std::uint8_t> GetFullLogBytes() const override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  class Writer;

  void StartWritePass();
  void FinishWritePass();
  void StopListening();

  static inline Ref<IFileLogger> instance;
  std::shared_ptr<Writer> writer;  // shared with the other threads, which may outlast this
  ListenerToken logListener{};
  bool isWriting = false;
};

}  // namespace Wenmoor::DebugServer
