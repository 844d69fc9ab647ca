/*
 * Keeps typed settings in memory and mirrors them in a JSON file in the data folder. Getters and
 * setters go through Loaded, which reads the file anew when the data folder is another one. A
 * change only sets flags; the file is written at the end of the frame, or on pause and shutdown.
 * Save writes to the folder that the values were loaded from, so it takes the store as it stands
 * and does not go through Loaded.
 */
#include "engine/platform/Preferences.h"

#include <charconv>
#include <map>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/formats/Crypto.h"
#include "engine/formats/Json.h"
#include "engine/formats/Texts.h"
#include "engine/platform/Files.h"

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

constexpr const char* FileName = "preferences.json";

// JSON has neither infinite numbers nor text that is not UTF-8, so floats are written as text and such text as Base64.
Json Encode(const Value& value) {
  // The field's name keeps the type, which the number alone would lose: the int 1 becomes {"int":
  // 1} and the float 1 becomes {"float": "1"}.
  if (const int* number = std::get_if<int>(&value)) return Json::Object({{"int", *number}});
  if (const float* number = std::get_if<float>(&value)) return Json::Object({{"float", fmt::format("{}", *number)}});
  const std::string& text = std::get<std::string>(value);
  // Text that is not valid UTF-8 does not come back the same from this round trip, and goes to
  // Base64 instead.
  if (Texts::FromCharacters(Texts::ToCharacters(text)) == text) return Json::Object({{"text", text}});
  return Json::Object({{"bytes", Crypto::ToBase64(text)}});
}

// An entry without a usable value throws, which ends ReadValues and makes Reload set the whole
// file aside, not just skip the entry.
Value Decode(const Json& entry) {
  if (entry["int"].IsInteger()) return entry["int"].AsInt();
  if (entry["text"].IsString()) return entry["text"].AsString();
  if (entry["bytes"].IsString()) return Crypto::FromBase64(entry["bytes"].AsString());
  const std::string text = entry["float"].AsString();
  float number = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{}) return number;
  throw FormatError("An entry has no value");
}

Values ReadValues(const fs::path& file) {
  const std::optional<std::string> text = Files::Read(file);
  if (!text) throw FormatError("It is not a file, or cannot be read");
  const Json document = Json::Parse(*text, Files::DefaultMaxBytes);
  if (!document.IsObject()) throw FormatError("It is not a JSON object");
  Values values;
  for (const auto& [key, entry] : document.Members()) values[key] = Decode(entry);
  return values;
}

struct Store {
  // Runs once, at the first use of Instance, so each handler is added once.
  Store() {
    Frame::On(Phase::EndOfFrame).Add(SaveIfDue);
    Application::OnPauseChanged().Add(Save);
    Application::OnShutdown().Add(Save);
  }

  static Store& Instance() {
    static Store& store = *new Store;
    return store;
  }

  // A save that failed is not tried at every step, only after the next change and on pause and quit.
  static void SaveIfDue() {
    if (Instance().changedThisStep) Save();
  }

  void MarkChanged() { unsaved = changedThisStep = true; }

  fs::path folder;
  Values values;
  // Stays true after a failed save, while changedThisStep is cleared; that is how pause and
  // shutdown know that there is still something to write.
  bool unsaved = false;
  bool lastSaveFailed = false;  // so that a full disk is reported once, and not at every change
  bool changedThisStep = false;
};

// Moving to another folder drops changes that are not yet saved, so call Save before the data
// folder is switched.
Store& Loaded() {
  if (Store::Instance().folder != DataFolder::Path()) Reload();
  return Store::Instance();
}

template <class T>
T Get(const std::string& key, T fallback) {
  const Values& values = Loaded().values;
  const auto found = values.find(key);
  // A value stored as another type counts as absent: GetInt on a key set by SetFloat gives the
  // fallback, without conversion.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(const std::string& key, Value value) {
  Store& store = Loaded();
  // The variants compare by type and value, so setting the float 1 over the int 1 is a change.
  // Setting an equal value marks nothing and causes no write.
  if (store.values.contains(key) && store.values[key] == value) return;
  store.values[key] = std::move(value);
  store.MarkChanged();
}

}  // namespace

bool Has(const std::string& key) { return Loaded().values.contains(key); }

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Loaded().values) keys.push_back(entry.first);
  return keys;
}

int GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string GetString(const std::string& key, std::string fallback) { return Get(key, std::move(fallback)); }

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void Remove(const std::string& key) {
  if (Loaded().values.erase(key)) Loaded().MarkChanged();
}

void RemoveAll() {
  // Keys returns a copy, so Remove can erase from the map while the loop runs.
  for (const std::string& key : Keys()) Remove(key);
}

bool Save() {
  Store& store = Store::Instance();
  store.changedThisStep = false;
  if (!store.unsaved) return true;
  Json::Fields entries;
  for (const auto& [key, value] : store.values) entries.emplace_back(key, Encode(value));
  store.unsaved = !Files::Write(store.folder / FileName, Json::Object(std::move(entries)).ToText(1));
  // After two failures, a success and another failure, the warning comes at the first and the last
  // failure.
  if (store.unsaved && !store.lastSaveFailed) Log::Warning("Cannot save the preferences in {}", store.folder.string());
  store.lastSaveFailed = store.unsaved;
  return !store.unsaved;
}

void Reload() {
  Store& store = Store::Instance();
  // Set before the file is looked for, so that a missing or damaged file does not make Loaded
  // reload at every call.
  store.folder = DataFolder::Path();
  store.values.clear();
  store.unsaved = store.changedThisStep = store.lastSaveFailed = false;
  const fs::path file = store.folder / FileName;
  // This form of exists does not throw; a path that cannot be examined counts as missing and
  // leaves the store empty.
  if (std::error_code error; !fs::exists(file, error)) return;
  try {
    // Assigned only when every entry was decoded, so a damaged file leaves no values and not half
    // of them.
    store.values = ReadValues(file);
  } catch (const FormatError& error) {
    Log::Warning("The preferences file is damaged and was {}: {}", Files::SetAside(file), error.what());
  }
}

}  // namespace Engine::Preferences
