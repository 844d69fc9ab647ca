/*
 * Plays a film by decoding short stretches on another thread and handing them to a texture and an
 * audio stream. Each tick moves the time on, shows the picture that is due and starts a new job
 * when little is left ahead. The decoder travels with the job and comes back in Accept, so there
 * is at most one job per session. All that belongs to an open film lives in the session; dropping
 * that is how the player stops, and a job that finishes later is ignored.
 */
#include "engine/video/MoviePlayer.h"

#include <deque>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/internal/MovieDecoder.h"

namespace Engine {
namespace {

// More is decoded when less than the first is left, up to the second.
constexpr double LeastAhead = 0.2, MostAhead = 0.35;

// Queues what has not been missed yet. Returns when it will have been played.
double QueueSound(AudioStream& stream, const MovieDecoder::Sound& sound, double missedUntil) {
  constexpr int Rate = MovieDecoder::SampleRate;
  const double length = sound.stereo.size() / 2;
  // The samples are pairs of left and right, and this counts the pairs to skip. At 48000 a second,
  // a sound from 2.0 with 2.1 already gone loses its first 4800; one that is wholly missed is not
  // queued.
  const auto missed = static_cast<std::size_t>(std::clamp((missedUntil - sound.time) * Rate, 0.0, length));
  if (missed < length) stream.Queue(std::span(sound.stereo).subspan(2 * missed), Rate);
  return sound.time + length / Rate;
}

}  // namespace

// A piece of decoding. The other thread has it to itself until it is done.
struct MoviePlayer::Job {
  void Run() {
    try {
      if (!decoder) decoder = std::make_unique<MovieDecoder>(file);
      if (seek) decoder->Seek(from);
      stretch = decoder->Read(from, from + MostAhead);
    } catch (const std::exception& error) {
      // An exception must not leave the thread's function, so its text is carried back for Accept
      // to report.
      failure = error.what();
    }
  }

  std::filesystem::path file;
  std::unique_ptr<MovieDecoder> decoder;
  double from = 0;
  bool seek = false;
  MovieDecoder::Stretch stretch;
  std::string failure;
};

struct MoviePlayer::Session {
  std::filesystem::path file;
  std::unique_ptr<MovieDecoder> decoder;  // lent to the job while there is one
  std::shared_ptr<Job> job;
  double length = 0, frameRate = 0;
  double time = 0, decodedUntil = 0, soundUntil = 0;
  bool seeking = false;  // time stands still until the new place is decoded
  bool seekRequested = false;
  std::deque<MovieDecoder::Picture> pictures;
  AudioStream sound;
};

MoviePlayer::MoviePlayer() : picture(Texture::Create(1, 1, Color::Black)) { picture->mipmaps = false; }
// Defined here, where Session and Job are complete types.
MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::SetFile(std::string value) {
  Stop();
  file = std::move(value);
}

void MoviePlayer::Prepare() {
  if (session) return;
  session = std::make_unique<Session>();
  session->file = Assets::FindFile(file).value_or(file);
  // A single pixel also marks that no picture has been shown yet, which ShowDuePicture checks.
  picture->SetPixels(Bitmap(1, 1, Color::Black));
  DecodeAhead();
}

bool MoviePlayer::IsPrepared() const { return session && session->length > 0; }

void MoviePlayer::Play() {
  Prepare();
  SetMode(Mode::Playing);
}

void MoviePlayer::Pause() {
  if (session) SetMode(Mode::Paused);
}

void MoviePlayer::Stop() {
  session = nullptr;
  mode = Mode::Stopped;
}

void MoviePlayer::SetMode(Mode value) {
  mode = value;
  // Needs a session, so callers make or check one first.
  session->sound.SetPaused(!IsPlaying());
}

float MoviePlayer::Seconds() const { return session ? static_cast<float>(session->time) : 0; }
float MoviePlayer::Length() const { return session ? static_cast<float>(session->length) : 0; }
int MoviePlayer::FrameIndex() const { return session ? static_cast<int>(session->time * session->frameRate) : 0; }

int MoviePlayer::FrameCount() const {
  return session ? static_cast<int>(std::lround(session->length * session->frameRate)) : 0;
}

void MoviePlayer::Seek(float seconds) {
  if (!IsPrepared()) return;
  // With decodedUntil equal to the time, nothing counts as decoded, so DecodeAhead starts a job at
  // once unless one is still running.
  session->time = session->decodedUntil = session->soundUntil =
      seconds > 0 ? std::min<double>(seconds, session->length) : 0;
  session->seeking = session->seekRequested = true;
  session->pictures.clear();
  session->sound.Clear();
  DecodeAhead();
}

void MoviePlayer::OnTick() {
  if (!IsPrepared()) return;
  if (IsPlaying() && !session->seeking) session->time += Time::UnscaledDelta();
  ShowDuePicture();
  // ReachEnd may drop the session, so nothing may use it afterwards in this tick.
  if (IsPlaying() && session->time >= session->length) return ReachEnd();
  DecodeAhead();
}

void MoviePlayer::DecodeAhead() {
  // With film decoded up to 1.35, the next job starts once the time has passed 1.15.
  if (session->job || session->decodedUntil >= session->time + LeastAhead) return;
  // The seek is handed over with the decoder and cleared, so that one seek is done once.
  const auto job = session->job = std::make_shared<Job>(session->file, std::move(session->decoder), session->time,
                                                        std::exchange(session->seekRequested, false));
  const auto acceptIfWanted = [this, job] {
    // After a Stop, or a Stop and a new Prepare, the session's job is another or none, and this
    // result is dropped with its decoder.
    if (session && session->job == job) Accept(*job);
  };
  Background::Run([job] { job->Run(); }, {this, acceptIfWanted});
}

void MoviePlayer::Accept(Job& job) {
  // The callback still holds the job, so the reference stays valid after this.
  session->job = nullptr;
  if (!job.failure.empty()) return Fail(job.failure);
  // Only the first stretch must have a picture; a later one may be empty, as near the end.
  if (!IsPrepared() && job.stretch.pictures.empty()) return Fail("It has no picture that can be decoded");
  session->decoder = std::move(job.decoder);
  session->length = session->decoder->Length();
  session->frameRate = session->decoder->FrameRate();
  // A seek made during the job could not start one of its own, so it is started here, now that the
  // decoder is back.
  if (session->seekRequested) return DecodeAhead();  // this is from before the seek

  session->seeking = false;
  session->decodedUntil = job.from + MostAhead;
  std::ranges::move(job.stretch.pictures, std::back_inserter(session->pictures));
  // After a Prepare without Play the mode is Stopped, so this pauses the sound before any is
  // queued.
  SetMode(mode);
  // While queued sound still reaches past the present, the new sound follows it uncut. If the time
  // has overtaken it, the part already missed is cut off to keep in step with the pictures.
  const double missedUntil = session->soundUntil > session->time ? 0 : session->time;
  for (const auto& sound : job.stretch.sounds) session->soundUntil = QueueSound(session->sound, sound, missedUntil);
  ShowDuePicture();
}

// Skips each picture whose successor is due as well: at 1.0, of pictures at 0.90, 0.95 and 1.05,
// the one at 0.95 is shown.
void MoviePlayer::ShowDuePicture() {
  auto& pictures = session->pictures;
  while (pictures.size() > 1 && pictures[1].time <= session->time) pictures.pop_front();
  // A film's first picture may be stamped a little after its start.
  const bool nothingShown = picture->Width() == 1;
  if (pictures.empty() || (pictures.front().time > session->time && !nothingShown)) return;
  picture->SetPixels(std::move(pictures.front().bitmap));
  pictures.pop_front();
}

void MoviePlayer::ReachEnd() {
  // Done before the event, so that a handler finds the player rewound or stopped and may start it
  // again.
  loop ? Seek(0) : Stop();
  onEnded.Invoke();
}

void MoviePlayer::Fail(const std::string& reason) {
  Stop();
  Journal::Record(Journal::Kind::Missing, file);
  Log::Error("Cannot play the film \"{}\": {}", file, reason);
  onFailed.Invoke();
}

}  // namespace Engine
