/*
 * Encodes sample channels as Ogg Vorbis, reads the length of such a stream, and draws SVG pictures
 * as PNG, all in memory. Both encoders give their library a callback that appends to a
 * std::string, passed through as a void pointer. Library handles are held by Own, so they are
 * released when an error is thrown.
 */
#include "tools/bake/Encode.h"

#include <librsvg/rsvg.h>
#include <sndfile.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Bake {
namespace {

// A unique_ptr does not call its release function on null, so a failed call can be wrapped first
// and tested afterwards.
template <class T, class Release>
auto Own(T* pointer, Release release) {
  return std::unique_ptr<T, Release>(pointer, release);
}

std::string& BytesOf(void* bytes) { return *static_cast<std::string*>(bytes); }
// Serves as length and as position, since writing always happens at the end.
sf_count_t SizeOf(void* bytes) { return sf_count_t(BytesOf(bytes).size()); }

// An Ogg stream is only ever appended to.
SF_VIRTUAL_IO appendToString = {.get_filelen = SizeOf,
                                .seek = [](sf_count_t, int, void* bytes) { return SizeOf(bytes); },
                                .read = [](void*, sf_count_t, void*) { return sf_count_t(0); },
                                .write =
                                    [](const void* data, sf_count_t count, void* bytes) {
                                      BytesOf(bytes).append(static_cast<const char*>(data), size_t(count));
                                      return count;
                                    },
                                .tell = SizeOf};

cairo_status_t AppendPng(void* bytes, const unsigned char* data, unsigned count) {
  BytesOf(bytes).append(reinterpret_cast<const char*>(data), count);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Expects at least one channel, and the others no shorter than the first. Stereo is interleaved as
// left 0, right 0, left 1, right 1.
std::string EncodeOgg(const Channels& channels) {
  constexpr size_t FramesPerWrite = 4096;  // the encoder keeps what it is given on the stack
  std::string bytes;
  SF_INFO info{.samplerate = SampleRate, .channels = int(channels.size()), .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  auto file = Own(sf_open_virtual(&appendToString, SFM_WRITE, &info, &bytes), sf_close);
  // There is no handle to ask after a failed open; null asks for the library's latest error.
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  double quality = 0.5;
  // Has to come before the first samples are written.
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  const size_t frames = channels.front().size();
  // 10000 frames go out in pieces of 4096, 4096 and 1808.
  for (size_t start = 0; start < frames; start += FramesPerWrite) {
    Signal interleaved;
    for (size_t i = start; i < std::min(frames, start + FramesPerWrite); ++i) {
      for (const Signal& channel : channels) interleaved.push_back(channel[i]);
    }
    // This call counts single samples and not frames, so the size already includes the channels.
    sf_write_float(file.get(), interleaved.data(), sf_count_t(interleaved.size()));
  }
  // Closing writes the last pages into bytes, so it must come before the return.
  file.reset();
  return bytes;
}

float OggSeconds(const std::string& ogg) {
  // The length is given because the zero after "OggS" is part of the pattern. Those five bytes and
  // one of flags put the page's 64-bit frame position at offset 6.
  constexpr std::string_view LastPageStart("OggS\0", 5);
  constexpr size_t GranuleOffset = 6;
  const size_t page = ogg.rfind(LastPageStart);
  uint64_t frames = 0;
  if (page == std::string::npos || page + GranuleOffset + sizeof frames > ogg.size()) {
    throw std::runtime_error("not an Ogg stream");
  }
  // Copied as it stands, little-endian, which the host must be too.
  std::memcpy(&frames, ogg.data() + page + GranuleOffset, sizeof frames);
  return Seconds(frames);
}

std::string EncodePng(const std::string& svg) {
  GError* error = nullptr;
  // Takes over the error and frees it once the message is copied, so it may be called only once,
  // after a call that has set the error.
  const auto fail = [&] { return std::runtime_error(Own(error, g_error_free)->message); };
  const auto picture =
      Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!picture) throw fail();

  RsvgRectangle area{};
  // Fails when width and height give no pixel size, as with percentages. The viewBox then decides:
  // "0 0 24 24" gives a picture of 24 by 24.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(picture.get(), &area.width, &area.height)) {
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(picture.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (!hasViewBox) throw std::runtime_error("the picture needs a width and height, or a viewBox");
    area = {0, 0, viewBox.width, viewBox.height};
  }
  // Rounded up, so that a width of 10.2 gets 11 pixels and nothing is cut off.
  const auto surface =
      Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::ceil(area.width)), int(std::ceil(area.height))),
          cairo_surface_destroy);
  const auto canvas = Own(cairo_create(surface.get()), cairo_destroy);
  if (!rsvg_handle_render_document(picture.get(), canvas.get(), &area, &error)) throw fail();

  std::string bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), AppendPng, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

}  // namespace Bake
