#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where the app keeps what it remembers. Until Use is called it is a fresh temporary folder that goes with the
// process, so a test never touches the user's.
namespace DataFolder {

std::filesystem::path Path();
// Creates it if need be. False when it cannot be written to, though what it holds is then still read. Call it before
// anything is remembered.
[[nodiscard]] bool Use(const std::filesystem::path& folder);
// $XDG_DATA_HOME/vesko, or else ~/.local/share/vesko.
std::filesystem::path UserDefault();

}  // namespace DataFolder

// Whole files as bytes. Any thread; nothing here throws or logs.
namespace Files {

inline constexpr std::size_t DefaultMaxBytes = 256 << 20;

bool Exists(const std::filesystem::path& file);
// Whether anything goes by that name: a file, or a folder or other thing where a file should be.
bool IsTaken(const std::filesystem::path& path);
// None for a file that is missing, unreadable or larger than the limit.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes = DefaultMaxBytes);
// Makes missing folders. Whatever happens, the old file or the new one is left, never half of one. The first write
// into a folder clears the drafts left there by writers that were killed before they finished.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);
// All of the bytes or none of them.
[[nodiscard]] bool Append(const std::filesystem::path& file, std::string_view bytes);
// A file, or a folder with all it holds. True when it is gone afterwards.
bool Remove(const std::filesystem::path& path);
// Moves a damaged file out of the way, to NAME.damaged, or NAME.damaged2 and so on when that is taken. Says what
// became of it, for the log: "set aside as PATH", or "left in place, since it cannot be moved".
std::string SetAside(const std::filesystem::path& file);
// The files directly in a folder, sorted by name.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

// For names that come from outside: none when `relative` is empty or absolute, or has a ".." in it.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);

std::filesystem::path ProgramFolder();

}  // namespace Files
}  // namespace Engine
