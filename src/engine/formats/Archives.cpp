/*
 * Packs and unpacks gzip data in memory through zlib, and zip archives on disk through libzip.
 * Both gzip directions share Pump, which differs only in the functions and limit it is given.
 * Zip::Extract goes through an archive three times: CheckedEntries judges names and sizes, a first
 * Unpack of each entry tests its data, and a second one writes it. Failures surface as
 * FormatError, apart from those the filesystem library throws itself, and unique_ptr owners
 * release the library handles on the way out.
 */
#include "engine/formats/Archives.h"

#define ZLIB_CONST
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Adding 16 to the window bits tells zlib to use the gzip wrapper instead of its own.
constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
using Chunk = std::array<char, 1 << 16>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Runs a prepared stream to its end, and releases it.
std::string Pump(z_stream& stream, int (*advance)(z_stream*, int), int (*release)(z_stream*), int flush,
                 std::string_view input, std::size_t maxBytes) {
  const std::unique_ptr<z_stream, decltype(release)> releaser(&stream, release);
  // avail_in is a uInt, so a longer input would be cut to its low bits without notice.
  if (!std::in_range<uInt>(input.size())) throw FormatError("Too much data for one gzip stream");
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = input.size();
  std::string output;
  Chunk chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = advance(&stream, flush);
    // Input that ends too early lands here as well: with nothing left to read, inflate returns
    // Z_BUF_ERROR, so the loop cannot spin for ever.
    if (status != Z_OK && status != Z_STREAM_END) throw FormatError("The gzip stream is damaged");
    output.append(chunk.data(), chunk.size() - stream.avail_out);
    // Tested after each chunk, so the output passes the limit by at most one chunk of 65536 bytes
    // before this throws.
    if (output.size() > maxBytes) throw FormatError("The gzip stream is too large");
  }
  return output;
}

Archive OpenArchive(const fs::path& path, int flags) {
  // zip_discard drops an archive without writing its changes, so an exception before zip_close
  // leaves the destination as it was.
  Archive archive(zip_open(path.c_str(), flags, nullptr), zip_discard);
  if (!archive) throw FormatError("Cannot open the zip archive " + path.string());
  return archive;
}

struct Entry {
  zip_uint64_t index;
  zip_uint64_t size;
  fs::path target;
  bool isFolder;
};

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  // For entries made on Unix, the upper 16 bits of the attributes hold the file mode.
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// A link that is already in the folder could lead out of it.
bool PassesLink(const fs::path& folder, const fs::path& relative) {
  fs::path path = folder;
  for (const fs::path& part : relative) {
    std::error_code missing;
    // The path grows part by part: "a/b/c" tests a, then a/b, then a/b/c. With the error code, a
    // part that does not exist yet counts as no link instead of throwing.
    if (fs::is_symlink(path /= part, missing)) return true;
  }
  return false;
}

std::vector<Entry> CheckedEntries(zip_t* archive, const fs::path& folder, Zip::Limits limits) {
  const zip_uint64_t count = zip_get_num_entries(archive, 0);
  if (count > limits.entries) throw FormatError("The zip archive has too many entries");
  std::vector<Entry> entries;
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t facts;
    if (zip_stat_index(archive, index, 0, &facts) != 0) throw FormatError("The zip archive is damaged");
    const std::string name = facts.name;
    const auto target = Files::Inside(folder, name);
    if (!target || IsLink(archive, index) || PassesLink(folder, name)) {
      throw FormatError("A zip entry would leave its folder: " + name);
    }
    // limits is a copy whose bytes count down to what is left. With 100 allowed, an entry of 60
    // leaves 40, and a following one of 50 is refused. Comparing before subtracting keeps the
    // unsigned number from wrapping.
    if (facts.size > limits.bytes) throw FormatError("The zip archive is too large");
    limits.bytes -= facts.size;
    entries.push_back({index, facts.size, *target, name.ends_with('/')});
  }
  return entries;
}

// Unpacks an entry, checking its checksum and its stated size. Without an output it only checks.
void Unpack(zip_t* archive, const Entry& entry, std::ostream* output) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  Chunk chunk;
  for (zip_uint64_t total = 0;;) {
    // An entry that cannot be opened gives -1 and is reported like a failed read.
    const zip_int64_t count = file ? zip_fread(file.get(), chunk.data(), chunk.size()) : -1;
    if (count == 0) return;
    // Tested before the write, so an entry never puts out more than the size that CheckedEntries
    // counted.
    if (count < 0 || (total += count) > entry.size) throw FormatError("The zip archive is damaged");
    if (output) output->write(chunk.data(), count);
  }
}

void AddEntry(zip_t* archive, const fs::path& path, const std::string& name) {
  if (fs::is_directory(path)) {
    if (zip_dir_add(archive, name.c_str(), 0) >= 0) return;
  } else if (zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1)) {
    // Once added, the source belongs to the archive; only after a failure must it be freed here.
    // The file's contents are read as late as zip_close, so it has to stay in place until then.
    if (zip_file_add(archive, name.c_str(), source, 0) >= 0) return;
    zip_source_free(source);
  }
  throw FormatError("Cannot add " + path.string() + " to a zip archive");
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
  return Pump(stream, deflate, deflateEnd, Z_FINISH, bytes, SIZE_MAX);
}

std::string Gzip::Decompress(std::string_view bytes, std::size_t maxBytes) {
  z_stream stream{};
  inflateInit2(&stream, GzipWindow);
  return Pump(stream, inflate, inflateEnd, Z_NO_FLUSH, bytes, maxBytes);
}

void Zip::CompressFolder(const fs::path& folder, const fs::path& destination) {
  // The set sorts the paths, so the entries do not depend on the order of the directory walk, and
  // a folder comes before its contents.
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::error_code missing;
    // Keeps an existing destination inside the folder out of its own archive. If there is none
    // yet, equivalent reports an error and returns false.
    if (!fs::equivalent(entry, destination, missing)) paths.insert(entry);
  }
  if (paths.empty()) {
    // libzip writes no file for an archive without entries, which is just its closing record.
    constexpr char EmptyArchive[22] = "PK\5\6";
    if (Files::Write(destination, {EmptyArchive, sizeof EmptyArchive})) return;
    throw FormatError("Cannot write " + destination.string());
  }
  Archive archive = OpenArchive(destination, ZIP_CREATE | ZIP_TRUNCATE);
  for (const fs::path& path : paths) AddEntry(archive.get(), path, path.lexically_relative(folder));
  // The archive is written here. If that fails, it still belongs to the unique_ptr, which discards
  // it.
  if (zip_close(archive.get()) != 0) throw FormatError("Cannot write " + destination.string());
  std::ignore = archive.release();  // closing freed it
}

void Zip::Extract(const fs::path& source, const fs::path& folder, Limits limits) {
  const Archive archive = OpenArchive(source, ZIP_RDONLY);
  const std::vector<Entry> entries = CheckedEntries(archive.get(), folder, limits);
  // Tests every entry before the folder is touched, so a damaged archive leaves no half of itself
  // behind. The price is decompressing everything twice.
  for (const Entry& entry : entries) Unpack(archive.get(), entry, nullptr);

  fs::create_directories(folder);
  for (const Entry& entry : entries) {
    fs::create_directories(entry.target.parent_path());
    if (entry.isFolder) continue;
    std::ofstream file(entry.target, std::ios::binary);
    Unpack(archive.get(), entry, &file);
    // A stream only records a failed open or write; flushing brings out what is still buffered,
    // and the test then covers them all.
    if (!file.flush()) throw FormatError("Cannot write " + entry.target.string());
  }
}

}  // namespace Engine
