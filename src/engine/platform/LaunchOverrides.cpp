/*
 * Keeps two maps for the life of the process, one of launch overrides and one of configured hosts,
 * and lets Address look in the first before the second.
 */
#include "engine/platform/LaunchOverrides.h"

#include "engine/formats/Texts.h"

namespace Engine {
namespace {

using Settings = std::map<std::string, std::string>;

Settings& Overrides() {
  static Settings overrides;
  return overrides;
}

Settings& ConfiguredHosts() {
  static Settings hosts;
  return hosts;
}

}  // namespace

void LaunchOverrides::Set(const std::string& key, std::string value) { Overrides()[key] = std::move(value); }

// Splits at the first "=", so "a=b=c" sets a to "b=c" and "a=" sets it to empty; a text with no
// key is refused.
bool LaunchOverrides::Parse(std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  if (equals == 0 || equals == assignment.npos) return false;
  Set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
  return true;
}

std::optional<std::string> LaunchOverrides::Find(const std::string& key) {
  return Overrides().contains(key) ? std::optional(Overrides().at(key)) : std::nullopt;
}

const Settings& LaunchOverrides::All() { return Overrides(); }

std::string Hosts::Address(const std::string& key) {
  const std::string address = Texts::Trim(LaunchOverrides::Find(key).value_or(ConfiguredHosts()[key]));
  // "host//" is cut after index 3 to "host"; with nothing but slashes npos + 1 wraps to 0 and
  // gives an empty text.
  return address.substr(0, address.find_last_not_of('/') + 1);
}

void Hosts::Configure(const std::string& key, std::string address) { ConfiguredHosts()[key] = std::move(address); }

}  // namespace Engine
