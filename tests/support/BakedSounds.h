#pragma once

#include <fstream>
#include <iterator>

#include "engine/assets/Assets.h"
#include "engine/formats/Json.h"

namespace Testing {

// The catalogue of the baked sounds: "groups" by id, and "events".
inline Engine::Json BakedSoundCatalogue() {
  std::ifstream file(Engine::Assets::Folder() / "sounds/catalogue.json");
  return Engine::Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace Testing
