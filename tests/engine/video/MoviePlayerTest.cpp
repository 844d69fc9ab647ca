/*
 * Checks that a film keeps to simulated time through play, pause, seek and loop, that its sound is
 * heard only while it plays, and that a file it cannot play is reported. The films are written by
 * the tests, with one colour for each second, so a single pixel tells which second is showing.
 * Watch steps the simulation and lets background work finish before each step.
 */
#include "engine/video/MoviePlayer.h"

#include "engine/audio/AudioOutput.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "tests/support/SampleFiles.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

Ref<MoviePlayer> PlayerOf(const std::string& file) {
  const auto player = Node::Create("Film")->Add<MoviePlayer>();
  player->SetFile(file);
  return player;
}

Pixel TopOf(Ref<MoviePlayer> player) { return player->Picture()->Pixels().pixels.back(); }

// However slowly the machine decodes.
void Watch(float seconds) {
  for (int step = 0; step < RoundToInt(seconds / Time::StepSeconds); ++step) {
    Background::WaitUntilIdle(std::chrono::seconds(10));
    Step();
  }
}

TEST(MoviePlayer, FollowsTheSimulationThroughPauseAndSeekToTheEnd) {
  const auto player = PlayerOf(WriteMovie(3));
  int endings = 0;
  player->onEnded.Add(Unowned, [&] { ++endings; });
  player->Prepare();
  // Preparing alone shows the first frame but does not start the clock. The film has 30 frames in
  // 3 seconds, 10 a second.
  Watch(0.5f);
  EXPECT_EQ(player->FrameCount(), 30);
  EXPECT_EQ(player->Seconds(), 0);
  EXPECT_EQ(TopOf(player), Red);

  player->Play();
  Watch(0.95f);
  EXPECT_EQ(TopOf(player), Red);
  Watch(0.1f);
  EXPECT_EQ(TopOf(player), Green);
  player->Pause();
  Watch(1);
  // The pause came at about 1.05 s, which is frame 10, and a second of waiting does not move it.
  EXPECT_EQ(player->FrameIndex(), 10);

  player->Seek(0);
  // Of two seeks in a row the later one counts, and it changes the picture though the film is
  // paused. A target of -15 ends at the start; one of 15, while playing, ends the film once.
  player->Seek(2.55f);
  Watch(0.1f);
  EXPECT_EQ(TopOf(player), Blue);
  player->Seek(-15);
  Watch(0.1f);
  EXPECT_EQ(TopOf(player), Red);
  player->Play();
  player->Seek(15);
  Watch(0.5f);
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(player->IsPlaying());
}

TEST(MoviePlayer, LoopsUntilItsNodeGoes) {
  const auto player = PlayerOf(WriteMovie(2));
  player->loop = true;
  player->Play();
  Watch(2.5f);
  // 2.5 s into a loop of 2 s is 0.5 s into the second round.
  EXPECT_NEAR(player->Seconds(), 0.5f, 0.05f);
  EXPECT_EQ(TopOf(player), Red);
  // The seek comes right before the node goes, so any work it started must cope with a player that
  // no longer exists.
  player->Seek(1);
  DestroyNow(player->GetNode());
  Watch(0.1f);
}

TEST(MoviePlayer, IsHeardWhileItPlays) {
  const auto player = PlayerOf(WriteMovie(3));
  const auto loudShare = [](float seconds) {
    const std::filesystem::path file = TempFolder() / "mix.wav";
    AudioOutput::StartRecording();
    Watch(seconds);
    AudioOutput::FinishRecording(file);
    const std::string bytes = Files::Read(file).value();
    // The whole file is read as 16-bit samples, header included, which is too short to sway the
    // share.
    const std::span samples(reinterpret_cast<const std::int16_t*>(bytes.data()), bytes.size() / 2);
    return std::ranges::count_if(samples, [](int sample) { return std::abs(sample) > 500; }) / float(samples.size());
  };
  player->Play();
  EXPECT_GT(loudShare(1), 0.85f);
  player->Pause();
  EXPECT_LT(loudShare(0.5f), 0.05f);
}

TEST(MoviePlayer, AMissingOrUndecodableFilmIsReportedByAddress) {
  const std::string rubbish = TempFolder() / "rubbish.mp4", cut = TempFolder() / "cut.mov";
  ASSERT_TRUE(Files::Write(rubbish, std::string(5000, 'x')));
  // A real film cut off after 3000 bytes, so it begins like a valid one.
  ASSERT_TRUE(Files::Write(cut, Files::Read(WriteMovie(1))->substr(0, 3000)));
  for (const std::string& file : {std::string("data/videos/none.mp4"), rubbish, cut}) {
    const auto player = PlayerOf(file);
    bool failed = false;
    player->onFailed.Add(Unowned, [&] { failed = true; });
    player->Play();
    Watch(0.1f);
    EXPECT_TRUE(failed && !player->IsPlaying()) << file;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
  }
}

}  // namespace
}  // namespace Testing
