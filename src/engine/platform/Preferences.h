#pragma once

#include <string>
#include <vector>

// Small values that outlast the run, in one file of the data folder. A key holds one value of one kind; reading it
// as another gives the fallback. Changes are saved at the end of their step, and on pause and quit. A damaged file
// is set aside. Main thread only.
namespace Engine::Preferences {

bool Has(const std::string& key);
std::vector<std::string> Keys();

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, std::string fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);

void Remove(const std::string& key);
void RemoveAll();

// Saves now, if anything changed. False when the changes could not be saved.
bool Save();
// Drops what is in memory, saved or not, and reads the file as a new run would.
void Reload();

}  // namespace Engine::Preferences
