#pragma once

#include <string>

#include "tools/bake/Signal.h"

namespace Bake {

std::string EncodeOgg(const Channels& channels);
// Read from the last page of the stream, without decoding.
float OggSeconds(const std::string& ogg);
// Draws an SVG picture at its natural size.
std::string EncodePng(const std::string& svg);

}  // namespace Bake
