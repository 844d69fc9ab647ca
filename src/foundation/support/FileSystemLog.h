#pragma once

#include <filesystem>
#include <fstream>

#include "foundation/services/Singleton.h"

namespace Wenmoor::Logs {

// Writes every line of the run's log to a file at once, and deletes the file when the app quits. A run that crashes
// leaves it for the next one to add to, which is what makes it worth sending.
class FileSystemLog : public Singleton<FileSystemLog> {
 public:
  static std::filesystem::path Path();
  static std::string FormattedLogString(std::string_view level, std::string_view message);

  void CreateFileStream();
  // Until the next line is logged.
  void DisposeFileStream() { streamWriter.close(); }

 protected:
  void OnInitialize() override;
  void OnQuit() override;

 private:
  void HandleLog(const LogEntry& entry);

  std::ofstream streamWriter;
};

}  // namespace Wenmoor::Logs
