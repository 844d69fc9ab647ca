#pragma once

// An activity of a carousel playpack: its scene's address and its place in the master scene's list.
namespace Content {

struct CarouselEntry {
  const char* address;
  int index;
};

}  // namespace Content
