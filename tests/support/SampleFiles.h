#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Testing {

// The bytes of a zip archive with exactly these entry names, however unsafe.
std::string ZipOf(const std::map<std::string, std::string>& entries);

// A small film of 10 frames a second, with a steady tone. Its top half is red in the first second, green in the second
// and blue in the third, and so on; its bottom half is black.
std::filesystem::path WriteMovie(int seconds);

}  // namespace Testing
