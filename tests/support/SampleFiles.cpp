/*
 * Makes sample files for tests with libzip and FFmpeg, working in the test's temporary folder.
 * ZipOf reads its archive back as bytes and deletes it, while WriteMovie leaves the film there and
 * returns its path. The film's packets are filled by hand with PNG pictures and raw 16-bit
 * samples, one of each per frame, so no FFmpeg encoder takes part. Each function uses a fixed file
 * name, so a second film replaces the first.
 */
#include "tests/support/SampleFiles.h"

extern "C" {
#include <libavformat/avformat.h>
}
#include <zip.h>

#include "engine/platform/Files.h"
#include "engine/render/Bitmap.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

constexpr int Side = 32, FrameRate = 10, SampleRate = 8000, TonePitch = 400;

std::string PictureAt(int second) {
  Bitmap bitmap(Side, Side, Color::Black);
  const Color colour = std::array{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}}[second % 3];
  // Colours pixels 512 to 1023 of the 1024 and leaves the others black.
  std::fill(bitmap.pixels.begin() + Side * Side / 2, bitmap.pixels.end(), Pixel::From(colour));
  return bitmap.EncodePng();
}

std::string ToneOfOneFrame() {
  // One frame holds 8000 / 10 = 800 samples. A wave takes 8000 / 400 = 20 of them, so 40 whole
  // waves fit and the tone runs on smoothly from frame to frame.
  std::array<std::int16_t, SampleRate / FrameRate> samples;
  for (int i = 0; i < std::ssize(samples); ++i) samples[i] = 12000 * std::sin(2 * Pi * TonePitch * i / SampleRate);
  return {reinterpret_cast<const char*>(samples.data()), sizeof samples};
}

AVCodecParameters& AddStream(AVFormatContext* movie, AVMediaType type, AVCodecID codec) {
  AVStream* stream = avformat_new_stream(movie, nullptr);
  stream->codecpar->codec_type = type;
  stream->codecpar->codec_id = codec;
  if (type == AVMEDIA_TYPE_VIDEO) stream->avg_frame_rate = {FrameRate, 1};
  return *stream->codecpar;
}

void WritePacket(AVFormatContext* movie, int stream, int frame, const std::string& bytes) {
  AVPacket* packet = av_packet_alloc();
  av_new_packet(packet, bytes.size());
  std::ranges::copy(bytes, packet->data);
  packet->stream_index = stream;
  packet->pts = packet->dts = frame;
  packet->duration = 1;
  packet->flags = AV_PKT_FLAG_KEY;
  // Times are counted in frames until here. The stream's time base is read only now because
  // writing the header may change it; at 1/1000, frame 5 would become 500.
  av_packet_rescale_ts(packet, {1, FrameRate}, movie->streams[stream]->time_base);
  EXPECT_EQ(av_interleaved_write_frame(movie, packet), 0);
  av_packet_free(&packet);
}

}  // namespace

std::string ZipOf(const std::map<std::string, std::string>& entries) {
  const std::filesystem::path file = TempFolder() / "sample.zip";
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The final 0 of the source leaves the bytes with the caller: libzip reads them when the
    // archive is closed, so `entries` must live until then.
    const auto index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  const std::string bytes = Files::Read(file).value();
  Files::Remove(file);
  return bytes;
}

std::filesystem::path WriteMovie(int seconds) {
  const std::filesystem::path file = TempFolder() / "sample.mov";
  AVFormatContext* movie = nullptr;
  avformat_alloc_output_context2(&movie, nullptr, nullptr, file.c_str());
  AVCodecParameters& pictures = AddStream(movie, AVMEDIA_TYPE_VIDEO, AV_CODEC_ID_PNG);
  pictures.width = pictures.height = Side;
  AVCodecParameters& sound = AddStream(movie, AVMEDIA_TYPE_AUDIO, AV_CODEC_ID_PCM_S16LE);
  sound.sample_rate = SampleRate;
  av_channel_layout_default(&sound.ch_layout, 1);

  avio_open(&movie->pb, file.c_str(), AVIO_FLAG_WRITE);
  EXPECT_GE(avformat_write_header(movie, nullptr), 0);
  for (int frame = 0; frame < seconds * FrameRate; ++frame) {
    WritePacket(movie, 0, frame, PictureAt(frame / FrameRate));
    WritePacket(movie, 1, frame, ToneOfOneFrame());
  }
  // Finishes the file and still writes to it, so it must come before the output is closed.
  av_write_trailer(movie);
  avio_closep(&movie->pb);
  avformat_free_context(movie);
  return file;
}

}  // namespace Testing
