/*
 * Checks the arguments, then hands folders to Zip and single files to Gzip. The overloads that
 * take optionals only test for a value and pass the paths on, so the two path versions hold the
 * rules. There, wrong arguments are reported before a missing source, and nothing on disk changes
 * until the checks have passed.
 */
#include "foundation/support/Archiver.h"

#include "engine/formats/Archives.h"
#include "engine/platform/Files.h"
#include "foundation/Prelude.h"

namespace Wenmoor::Archiver {
namespace {

namespace fs = std::filesystem;

constexpr const char* NoDestinationPath = "Destination path is null or empty.";
constexpr const char* NoDestinationFile = "Destination file is null.";
constexpr const char* NoSourceFile = "Source file is null.";

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::invalid_argument(complaint);
}

[[noreturn]] void Refuse(const char* complaint, const fs::path& path, std::errc reason) {
  throw fs::filesystem_error(complaint, path, std::make_error_code(reason));
}

void RequireExisting(const fs::path& source) {
  if (!fs::exists(source)) Refuse("Source file does not exist.", source, std::errc::no_such_file_or_directory);
}

bool IsPassedOver(const fs::path& file) {
  // "a.zip" and ".env" are passed over, but "a.ZIP" is not, as the comparison minds the case.
  return file.extension() == Extension || file.filename().string().starts_with('.');
}

void CompressFile(const fs::path& source, const fs::path& destination) {
  // The whole file is held in memory, and so is its compressed form.
  const std::optional<std::string> bytes = Files::Read(source);
  if (!bytes) Refuse("Source file cannot be read.", source, std::errc::io_error);
  if (!Files::Write(destination, Gzip::Compress(*bytes))) {
    Refuse("Destination file cannot be written.", destination, std::errc::io_error);
  }
}

}  // namespace

void Compress(const fs::path& source, const fs::path& destination, bool replaceExisting) {
  Require(!source.empty(), "Source path is null or empty.");
  Require(!destination.empty(), NoDestinationPath);
  // This holds for a single file too, though its content will be gzip.
  Require(destination.extension() == Extension,
          "Destination path is not valid. You need to specify the name of a zip file, instead.");
  RequireExisting(source);
  const bool isFolder = fs::is_directory(source);
  // Returns before the destination is looked at, so an existing archive stays. The caller gets no
  // sign that nothing was packed.
  if (!isFolder && IsPassedOver(source)) return;

  if (fs::is_regular_file(destination)) {
    if (!replaceExisting) Refuse("Destination file already exists.", destination, std::errc::file_exists);
    // From here on the old archive is gone, even if the compression then fails.
    fs::remove(destination);
  }
  isFolder ? Zip::CompressFolder(source, destination) : CompressFile(source, destination);
}

void Decompress(const fs::path& source, const fs::path& destination) {
  Require(!source.empty(), "Source file path is null or empty.");
  Require(!destination.empty(), NoDestinationPath);
  // A missing path is not a directory, so it passes here and is refused by RequireExisting below.
  Require(!fs::is_directory(source), "Source is a directory. You need to specify the name of a zip file, instead.");
  Require(fs::is_directory(destination) || !fs::exists(destination),
          "Destination is not a directory. You need to specify the name of a directory, instead.");
  RequireExisting(source);
  // Comes after the checks, so a refused call leaves no new folder behind. An existing folder is
  // fine.
  fs::create_directories(destination);
  Zip::Extract(source, destination);
}

// The Folder type picks this overload and no more: what the path is on disk decides between zip
// and gzip.
void Compress(const std::optional<Folder>& source, const std::optional<File>& destination, bool replaceExisting) {
  Require(source.has_value(), "Source directory is null.");
  Require(destination.has_value(), NoDestinationFile);
  Compress(source->path, destination->path, replaceExisting);
}

void Compress(const std::optional<File>& source, const std::optional<File>& destination, bool replaceExisting) {
  Require(source.has_value(), NoSourceFile);
  Require(destination.has_value(), NoDestinationFile);
  Compress(source->path, destination->path, replaceExisting);
}

void Decompress(const std::optional<File>& source, const std::optional<Folder>& destination) {
  Require(source.has_value(), NoSourceFile);
  Require(destination.has_value(), "Destination directory is null.");
  Decompress(source->path, destination->path);
}

}  // namespace Wenmoor::Archiver
