/*
 * Bakes a handful of tones, plays them by name, by event and from a source, and judges the result
 * by what is listed as playing or by measuring the mix. SetUp writes the recipes, runs the baker
 * and points Assets at its output. Listen records the mix while frames step and boils it down to
 * loudness per side and a frequency, which tells the tones apart.
 */
#include "engine/audio/Sounds.h"

#include <sndfile.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/platform/Preferences.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

constexpr auto Recipes = R"(
bus effects
bus motor
mix quiet effects=0.25
sound hum loop=1
  tone sine 500
sound drone loop=1 bus=motor
  tone sine 400
sound beep limit=2 english=word
  tone sine 800 len=0.5
sound word
  tone sine 300 len=2
event startLater
  play hum delay=1
event stopAll
  stop effects fade=0.2
event hush
  mute hum
  unmute hum delay=0.5
event hold
  pause beep
event carryOn
  resume beep
event goQuiet
  mix quiet
)";

// What a stretch of the mix held.
struct Heard {
  float left = 0, right = 0;  // RMS
  float hertz = 0;
};

// Recording starts before begin runs, so whatever begin plays or steps is on the file. Levels are
// averaged over the frames recorded, but hertz over seconds alone, so it holds only if begin steps
// no frames itself.
Heard Listen(float seconds, const std::function<void()>& begin = [] {}) {
  const auto file = TempFolder() / "mix.wav";
  EXPECT_TRUE(AudioOutput::StartRecording());
  begin();
  StepSeconds(seconds);
  EXPECT_TRUE(AudioOutput::FinishRecording(file));
  SF_INFO info{};
  SNDFILE* wav = sf_open(file.c_str(), SFM_READ, &info);
  std::vector<float> samples(2 * info.frames);
  sf_readf_float(wav, samples.data(), info.frames);
  sf_close(wav);
  Heard heard;
  for (size_t i = 2; i < samples.size(); i += 2) {
    heard.left += samples[i] * samples[i] / info.frames;
    heard.right += samples[i + 1] * samples[i + 1] / info.frames;
    // An upward crossing comes once a cycle: 400 Hz over half a second gives 200 crossings, each
    // worth 2.
    if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 1 / seconds;
  }
  return {std::sqrt(heard.left), std::sqrt(heard.right), heard.hertz};
}

constexpr float Silence = 0.001f;

// Bakes a few plain tones in place of the app's sounds.
class SoundsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(TempFolder() / "content/sounds");
    std::ofstream(TempFolder() / "content/sounds/test.sound") << Recipes;
    // Taken before SetFolder below, as the baker lies beside the folder Assets starts with.
    const auto baker = Assets::Folder().parent_path() / "vesko-bake";
    const auto command =
        fmt::format("cd '{}' && VESKO_BAKE_CACHE= '{}' . assets", TempFolder().string(), baker.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    Assets::SetFolder(TempFolder() / "assets");
  }
};

TEST_F(SoundsTest, PlayByTheUnscaledClockWithNoDevice) {
  Time::SetScale(0);
  // The limit of 2 shows in what sounds, not in the answer: all three calls succeed but two beeps
  // remain.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Sounds::Play("beep"));
  EXPECT_TRUE(Sounds::Play("hum"));
  EXPECT_FALSE(Sounds::Play("hum"));
  Step(27);
  EXPECT_THAT(Sounds::Playing(), ElementsAre("beep", "beep", "hum"));
  Step(120);
  EXPECT_THAT(Sounds::Playing(), ElementsAre("hum"));

  Sounds::FadeOut("hum", 0.5f);
  Step(15);
  // A longer fade asked for later doesn't stretch the first: 15 + 13 frames fall just short of
  // half a second, 4 more pass it.
  Sounds::FadeOut("hum", 5);
  Step(13);
  EXPECT_TRUE(Sounds::IsPlaying("hum"));
  Step(4);
  EXPECT_FALSE(Sounds::IsPlaying("hum"));
}

TEST_F(SoundsTest, ReportUnknownNamesButNotEmptyOnes) {
  EXPECT_FALSE(Sounds::Play(""));
  EXPECT_FALSE(Sounds::Play("nosuch"));
  Sounds::FireEvent("");
  Sounds::FireEvent("noevent");
  Sounds::SetBusPitch("nobus", 2);
  EXPECT_THAT(TakeJournal(Journal::Kind::Missing), ElementsAre("nosuch", "noevent", "nobus"));
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), IsEmpty());
}

TEST_F(SoundsTest, LoopsEndWithTheirNodeOrSceneAndOneShotsPlayOut) {
  Scenes::Register({"Room", [](Ref<Node>) {}});
  Scenes::Load("Room");
  Step();
  const auto first = Node::Create("First"), second = Node::Create("Second");
  for (const auto& node : {first, second}) {
    Sounds::Play("hum", node);
    Sounds::Play("word", node);
  }
  Sounds::Play("drone");
  Sounds::Stop("word", second);
  EXPECT_TRUE(Sounds::IsPlaying("word", first));
  // With its node gone, first's hum ends but its word plays on, being no loop.
  DestroyNow(first);
  StepSeconds(0.3f);
  EXPECT_THAT(Sounds::Playing(), ElementsAre("word", "hum", "drone"));
  EXPECT_TRUE(Sounds::IsPlaying("hum", second));

  // A new scene ends word too, although only about 0.8 of its 2 seconds have gone by.
  Scenes::Load("Room");
  StepSeconds(0.5f);
  EXPECT_THAT(Sounds::Playing(), IsEmpty());
}

TEST_F(SoundsTest, EventsDelayMutePauseAndMix) {
  Sounds::FireEvent("startLater");
  // Stopping the bus also drops the hum still waiting out its delay.
  Sounds::FireEvent("stopAll");
  EXPECT_THAT(Sounds::Playing(), IsEmpty());

  Sounds::FireEvent("startLater");
  EXPECT_LT(Listen(0.9f).left, Silence);
  StepSeconds(0.2f);
  const float full = Listen(0.2f).left;
  Sounds::FireEvent("hush");
  EXPECT_LT(Listen(0.4f).left, Silence);
  StepSeconds(0.2f);
  Sounds::FireEvent("goQuiet");
  EXPECT_NEAR(Listen(0.2f).left / full, 0.25f, 0.03f);

  Sounds::Play("beep");
  Sounds::FireEvent("hold");
  // Twice the length of beep, which is still there because a pause stops its clock.
  StepSeconds(1);
  EXPECT_TRUE(Sounds::IsPlaying("beep"));
  Sounds::FireEvent("carryOn");
  StepSeconds(0.6f);
  EXPECT_FALSE(Sounds::IsPlaying("beep"));
}

TEST_F(SoundsTest, TheMixFollowsANodeItsBusAndAFade) {
  Node::Create("Ears")->Add<AudioListener>();
  const auto car = Node::Create("Car");
  Sounds::Play("drone", car);
  const auto heardAt = [&](Vec3 position) {
    car->SetPosition(position);
    return Listen(0.5f);
  };
  const Heard left = heardAt({-10, 0, 2}), right = heardAt({10, 0, 2}), far = heardAt({0, 0, 50}), near = heardAt({});
  EXPECT_GT(left.left, 2 * left.right);
  EXPECT_GT(right.right, 2 * right.left);
  EXPECT_NEAR(far.left / near.left, 0.25f, 0.03f);
  EXPECT_NEAR(near.hertz, 400, 10);

  Sounds::SetBusPitch("motor", 1.5f);
  EXPECT_NEAR(Listen(0.5f).hertz, 600, 10);
  // The window listened to runs from 0.4 to 0.6 of a one-second fade, so the level averages about
  // half.
  Sounds::FadeOut("drone", 1);
  StepSeconds(0.4f);
  EXPECT_NEAR(Listen(0.2f).left / near.left, 0.5f, 0.06f);
}

TEST_F(SoundsTest, TheVoiceLanguageIsRememberedAndSwapsClips) {
  Sounds::SetVoiceLanguage(Sounds::VoiceLanguage::English);
  Step();
  Preferences::Reload();
  // In English beep plays word, which shows twice: 300 Hz instead of 800, and still sounding after
  // a second although beep itself lasts only half of one.
  Sounds::Play("beep");
  EXPECT_NEAR(Listen(1).hertz, 300, 10);
  EXPECT_TRUE(Sounds::IsPlaying("beep"));
}

TEST_F(SoundsTest, ASourceLoopsItsClipUnderOneShotsUntilSwitchedOff) {
  const auto source = Node::Create("Radio")->Add<AudioSource>([](AudioSource& radio) {
    radio.clip = {"beep"};
    radio.loop = radio.playOnEnable = true;
  });
  EXPECT_NEAR(source->clip.Length(), 0.5f, 0.03f);
  source->Play();
  // The source decides about looping, not the recipe: beep goes on and the looping hum ends after
  // one run.
  source->PlayOneShot({"hum"});
  EXPECT_THAT(Sounds::Playing(), ElementsAre("beep", "hum"));
  StepSeconds(2);
  EXPECT_THAT(Sounds::Playing(), ElementsAre("beep"));
  source->GetNode()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundsTest, AStreamGoesOnAfterRunningDry) {
  std::vector<std::int16_t> tenthOfASecond(2 * 4800);
  // Left and right alternate in the array, so 96 entries are 48 frames or one millisecond per half
  // wave, a square wave of 500 Hz.
  for (size_t i = 0; i < tenthOfASecond.size(); ++i) tenthOfASecond[i] = i / 96 % 2 ? 8000 : -8000;
  AudioStream stream;
  const Heard once = Listen(0.5f, [&] {
    stream.Queue(tenthOfASecond, 48000);
    StepSeconds(0.5f);
  });
  const Heard thrice = Listen(0.5f, [&] {
    stream.Queue(tenthOfASecond, 48000);
    StepSeconds(0.5f);
    // Comes after the first tenth has run dry. Three times the sound in an equally long recording
    // is three times the energy, hence the root of 3 in loudness.
    for (int i = 0; i < 2; ++i) stream.Queue(tenthOfASecond, 48000);
  });
  EXPECT_NEAR(thrice.left / once.left, std::sqrt(3.f), 0.05f);
}

TEST_F(SoundsTest, AnUndecodableFileIsReportedOnceAndTheRestPlays) {
  std::ofstream(TempFolder() / "assets/sounds/beep.ogg") << "not a sound";
  for (const char* id : {"beep", "beep", "hum"}) Sounds::Play(id);
  EXPECT_NEAR(Listen(1).hertz, 500, 10);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("beep.ogg")));
}

}  // namespace
}  // namespace Testing
