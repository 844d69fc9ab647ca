#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

// Reads the pictures and sound of a local film, by seconds from its start. It may move between threads, but serves
// one at a time.
class MovieDecoder {
 public:
  static constexpr int SampleRate = 48000;

  struct Picture {
    double time;
    Bitmap bitmap;
  };
  struct Sound {
    double time;
    std::vector<std::int16_t> stereo;
  };
  struct Stretch {
    std::vector<Picture> pictures;
    std::vector<Sound> sounds;
  };

  // Throws for a file that is not a film with pictures and a known length.
  explicit MovieDecoder(const std::filesystem::path& file);
  ~MovieDecoder();

  double Length() const;
  double FrameRate() const;

  void Seek(double time);
  // Goes on up to `until`, keeping only what still shows or sounds at `from`. Damaged parts are passed over.
  Stretch Read(double from, double until);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace Engine
