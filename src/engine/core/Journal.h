#pragma once

#include <string>

#include "engine/core/Event.h"

// What the app did that leaves no mark on the scene, for the driver and for tests. Nothing is stored here.
namespace Engine::Journal {

enum class Kind {
  Sound,    // a sound id was played
  Event,    // a sound event, an analytics event, a request to open a link or to quit
  Missing,  // a sound id, event, term, asset or animator parameter was asked for and does not exist
};

void Record(Kind kind, const std::string& name);
Event<Kind, const std::string&>& OnRecord();

}  // namespace Engine::Journal
