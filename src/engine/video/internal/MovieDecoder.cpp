/*
 * Decodes a film file with FFmpeg into bitmaps and 16-bit stereo sound, one stretch of time after
 * another. Pictures and sound each have their own Track, which turns packets into frames and holds
 * back a frame that begins too late for the present stretch. State converts the frames and leaves
 * out those that nobody would see or hear. Reading only goes forwards, so a jump back needs a
 * Seek, which moves both tracks. Times are in seconds from the film's start.
 */
#include "engine/video/internal/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstring>

#include "engine/core/Error.h"

namespace Engine {
namespace {

// Not playlists, which name other files and servers.
constexpr const char* Containers = "mov,mp4,matroska,webm,ogg,avi";
constexpr int MaxPixels = 4096 * 2304;
constexpr double MaxFrameRate = 120;
constexpr int Channels = 2;

// FFmpeg's free functions take the address of a pointer; this makes a deleter of such a function,
// so that a unique_ptr can own the object.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(&pointer); })>;
using FramePtr = Owned<AVFrame, av_frame_free>;

// One stream of a file. Each opens the file for itself, so it does not matter how the streams are interleaved.
class Track {
 public:
  // False when the file has no such stream that can be decoded.
  bool Open(const std::filesystem::path& file, AVMediaType type) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", Containers, 0);
    AVFormatContext* opened = nullptr;
    // The prefix keeps a colon in the path from being read as the end of a protocol's name. When
    // opening fails, the pointer is null and the check below ends here.
    avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    container.reset(opened);
    if (!container || avformat_find_stream_info(opened, nullptr) < 0) return false;

    const AVCodec* codec = nullptr;
    index = av_find_best_stream(opened, type, -1, -1, &codec, 0);
    if (index < 0) return false;
    decoder.reset(avcodec_alloc_context3(codec));
    // Set before the codec is opened, so that the decoder refuses larger pictures instead of
    // allocating them.
    decoder->max_pixels = MaxPixels;
    return avcodec_parameters_to_context(decoder.get(), Stream()->codecpar) >= 0 &&
           avcodec_open2(decoder.get(), codec, nullptr) >= 0;
  }

  // FFmpeg gives the duration in millionths of a second: 2500000 is 2.5.
  double Length() const { return container->duration / double{AV_TIME_BASE}; }
  double FrameRate() const { return av_q2d(av_guess_frame_rate(container.get(), Stream(), nullptr)); }

  void Seek(double time) {
    // Seconds become ticks of the stream: 2 s at a time base of 1/90000 is 180000. The flag asks
    // for a key frame at or before that, so frames from before the wanted time come first and the
    // readers drop them.
    av_seek_frame(container.get(), index, std::llround((time + Start()) / av_q2d(Stream()->time_base)),
                  AVSEEK_FLAG_BACKWARD);
    // Drops frames from the old place, and makes a decoder that was drained at the end accept
    // packets again, which a loop needs.
    avcodec_flush_buffers(decoder.get());
    upcoming = nullptr;
  }

  // The next frame, if it begins by then.
  FramePtr TakeUpTo(double time) {
    if (!upcoming) upcoming = Decode();
    // A frame that begins later stays in `upcoming` for the next call, so nothing is lost between
    // two stretches.
    return upcoming && TimeOf(*upcoming) <= time ? std::move(upcoming) : nullptr;
  }

  double TimeOf(const AVFrame& frame) const {
    // Some files do not start at 0: if the container starts at 1.4, a frame stamped 1.4 is at 0.
    return frame.best_effort_timestamp * av_q2d(Stream()->time_base) - Start();
  }

 private:
  AVStream* Stream() const { return container->streams[index]; }
  double Start() const {
    return container->start_time == AV_NOPTS_VALUE ? 0 : container->start_time / double{AV_TIME_BASE};
  }

  // Null at the end.
  FramePtr Decode() {
    FramePtr frame(av_frame_alloc());
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // A decoder may need several packets before it gives a frame, so it is fed until it does. At
    // the file's end a null packet makes it give up the frames it still holds; a second one is
    // refused, which marks the end.
    while (avcodec_receive_frame(decoder.get(), frame.get()) < 0) {
      if (av_read_frame(container.get(), packet.get()) >= 0) {
        if (packet->stream_index == index) avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
      } else if (avcodec_send_packet(decoder.get(), nullptr) < 0) {
        return nullptr;  // it was drained already
      }
    }
    return frame;
  }

  Owned<AVFormatContext, avformat_close_input> container;
  Owned<AVCodecContext, avcodec_free_context> decoder;
  int index = -1;
  FramePtr upcoming;
};

}  // namespace

struct MovieDecoder::State {
  ~State() { sws_freeContext(scaler); }

  Bitmap ToBitmap(const AVFrame& frame) {
    // Makes a new scaler only when the size or format differs from the last frame's, and frees the
    // old one itself.
    scaler = sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                  frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The scaler may write past the end of a row, so it gets a frame with FFmpeg's padding.
    const FramePtr rgba(av_frame_alloc());
    rgba->width = frame.width;
    rgba->height = frame.height;
    rgba->format = AV_PIX_FMT_RGBA;
    if (!scaler || av_frame_get_buffer(rgba.get(), 0) < 0) throw Error("Its pictures cannot be converted");
    // Tells the scaler which colour matrix the film uses and whether its values span the full
    // range. The result is always full range.
    const int* colours = sws_getCoefficients(frame.colorspace);
    constexpr int Unchanged = 1 << 16;
    sws_setColorspaceDetails(scaler, colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0, Unchanged,
                             Unchanged);
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, rgba->data, rgba->linesize);

    Bitmap bitmap(frame.width, frame.height);
    for (int row = 0; row < frame.height; ++row) {
      // Turns the picture over: in one of 100 rows, row 0 goes to row 99. Rows are copied one by
      // one because FFmpeg's may be longer than the pixels in them.
      std::memcpy(&bitmap.At(0, frame.height - 1 - row), rgba->data[0] + row * rgba->linesize[0],
                  frame.width * sizeof(Pixel));
    }
    return bitmap;
  }

  std::vector<std::int16_t> ToStereo(AVFrame& frame) {
    // Some files give only a number of channels. The resampler needs a layout, so the usual one
    // for that number is taken.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    const FramePtr stereo(av_frame_alloc());
    av_channel_layout_default(&stereo->ch_layout, Channels);
    stereo->sample_rate = SampleRate;
    stereo->format = AV_SAMPLE_FMT_S16;
    // The first frame sets the resampler up by its own format, which is why it is only allocated
    // beforehand.
    if (swr_convert_frame(resampler.get(), stereo.get(), &frame) < 0) {
      swr_close(resampler.get());  // the format changed: the next frame sets it up anew
      return {};
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
    // FFmpeg counts samples per channel, so 1024 of them are 2048 values.
    return {samples, samples + stereo->nb_samples * Channels};
  }

  // One picture is shown at a time: of those that are late only the last is converted.
  std::vector<Picture> ReadPictures(double from, double until) {
    std::vector<Picture> read;
    FramePtr current;
    while (FramePtr late = pictures.TakeUpTo(from)) current = std::move(late);
    // Reading from 2.0 with frames at 1.90 and 1.96, only the second is converted, and it keeps
    // its own time.
    if (current) read.push_back({pictures.TimeOf(*current), ToBitmap(*current)});
    while (const FramePtr frame = pictures.TakeUpTo(until)) {
      const double time = pictures.TimeOf(*frame);
      // Pictures closer than 1/120 s to the last one kept are dropped before the costly
      // conversion.
      if (read.empty() || time >= read.back().time + 1 / MaxFrameRate) read.push_back({time, ToBitmap(*frame)});
    }
    return read;
  }

  std::vector<Sound> ReadSounds(double from, double until) {
    std::vector<Sound> read;
    while (const FramePtr frame = hasSound ? sound.TakeUpTo(until) : nullptr) {
      const double time = sound.TimeOf(*frame);
      // A sound that ends by `from` is skipped. One that began earlier but reaches past it is
      // returned whole, with its time, so the caller can cut it.
      if (time + frame->nb_samples / static_cast<double>(frame->sample_rate) > from)
        read.push_back({time, ToStereo(*frame)});
    }
    return read;
  }

  Track pictures, sound;
  bool hasSound = false;
  SwsContext* scaler = nullptr;
  Owned<SwrContext, swr_free> resampler{swr_alloc()};
};

MovieDecoder::MovieDecoder(const std::filesystem::path& file) : state(std::make_unique<State>()) {
  // A static is initialised once, so the process-wide log level is set by the first decoder alone.
  [[maybe_unused]] static const bool silenced = (av_log_set_level(AV_LOG_QUIET), true);
  // Open must come first, since the other two read the opened container. Written as !(x > 0), the
  // tests also refuse a rate of 0/0, which is not a number.
  if (!state->pictures.Open(file, AVMEDIA_TYPE_VIDEO) || !(Length() > 0) || !(FrameRate() > 0)) {
    throw Error("It is not a film that can be decoded");
  }
  // A film without sound that can be decoded is still played, silently.
  state->hasSound = state->sound.Open(file, AVMEDIA_TYPE_AUDIO);
}

MovieDecoder::~MovieDecoder() = default;

double MovieDecoder::Length() const { return state->pictures.Length(); }
double MovieDecoder::FrameRate() const { return state->pictures.FrameRate(); }

void MovieDecoder::Seek(double time) {
  state->pictures.Seek(time);
  if (state->hasSound) state->sound.Seek(time);
}

MovieDecoder::Stretch MovieDecoder::Read(double from, double until) {
  return {state->ReadPictures(from, until), state->ReadSounds(from, until)};
}

}  // namespace Engine
