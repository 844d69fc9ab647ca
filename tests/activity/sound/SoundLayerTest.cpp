/*
 * Checks the classes that scenes and animations use to make sound, all of which end up in the
 * Sounds engine. Results are read in two ways: Sounds::Playing tells what is sounding now, while
 * the journal tells what has been started since it was last taken. The fixture registers the sound
 * assets and installs a settings service of its own, so a test can turn a preference on in the
 * middle and see who notices.
 */
#include "activity/sound/AnimationStateAudio.h"
#include "activity/sound/AudioPlayer.h"
#include "activity/sound/GlobalAudio.h"
#include "activity/sound/SceneAudioPlayer.h"
#include "activity/sound/SoundPlayer.h"
#include "content/sounds/SoundAssets.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sounds.h"
#include "foundation/contracts/SettingsService.h"
#include "foundation/services/ServiceContainer.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

constexpr auto Music = "mus_menu_loop", Ambience = "amb_day_loop", Pour = "sfx_pour_loop", Pop = "sfx_pop";

// Keeps settings in memory only. A key that was never stored reads as false, so each test starts
// with its preferences off.
struct Switches : SharedObject, SettingsService {
  void StoreSetting(const std::string& key, SettingValue value) override { values[key] = value; }
  SettingValue GetSetting(const std::string& key) const override {
    return values.contains(key) ? values.at(key) : false;
  }
  bool IsInBedtimeMode() const override { return false; }

  std::map<std::string, SettingValue> values;
};

class SoundLayerTest : public testing::Test {
 protected:
  SoundLayerTest() {
    Content::RegisterSoundAssets();
    ServiceContainer::AddService<SettingsService>(settings);
  }

  // What a behaviour plays as its state passes these normalised times.
  Strings PlayedAt(AnimationStateAudio& audio, std::initializer_list<float> times) {
    for (float time : times) audio.OnStateUpdate(node->GetOrAdd<Animator>(), {.normalizedTime = time});
    // Taking the journal empties it. The result therefore also holds sounds started before this
    // call, such as an enter or exit sound, but none that an earlier call returned.
    return TakeJournal(Journal::Kind::Sound);
  }

  // The test and the service container share this object, so a value stored here is what the code
  // under test reads.
  std::shared_ptr<Switches> settings = std::make_shared<Switches>();
  Ref<Node> node = Node::Create("Prop");
};

TEST_F(SoundLayerTest, CatchphrasesNeedTheirSetting) {
  EXPECT_FALSE(SoundPlayer::Instance()->PlayCatchphrase(Pop, node));
  settings->StoreSetting(PlayerPrefKeys::ShouldUseEnglishVo, true);
  EXPECT_TRUE(SoundPlayer::Instance()->PlayCatchphrase(Pop, node));
  EXPECT_TRUE(SoundPlayer::Instance()->IsPlaying(Pop, node));
}

TEST_F(SoundLayerTest, AnAudioPlayerFallsBackOnItsOwnSoundAndNode) {
  const auto player = node->Add<AudioPlayer>();
  const auto other = Node::Create("Other");
  player->oneshotSFX = Pour;
  player->PlayAudio3D();
  player->PlayAudio3DWith(other, "");
  // Stops only what plays at the player's own node; the sound at the other node goes on.
  player->StopAudio3D();
  EXPECT_FALSE(player->IsPlaying3D());
  EXPECT_TRUE(player->IsPlaying3D(other, Pour));
  player->StopAudio2D();
  EXPECT_FALSE(player->IsPlaying2D());
}

TEST_F(SoundLayerTest, MusicIsAllowedOnceAtTheStartAndFadingLoopsAreNotRestarted) {
  const auto early = node->Add<SoundGroupSceneAudioPlayer>();
  Step();
  // The order matters: the early player has started with the setting off and the late one starts
  // with it on. Each keeps the answer it got at its start, so the early one stays without music
  // although the setting is on by the time it is asked.
  settings->StoreSetting(PlayerPrefKeys::BackgroundMusic, true);
  const auto late = node->Add<SoundGroupSceneAudioPlayer>();
  Step();
  early->PlayAmbientLoop(Ambience);
  early->PlayBackgroundMusic(Music);
  EXPECT_THAT(Sounds::Playing(), ElementsAre(Ambience));
  late->PlayBackgroundMusic(Music);
  EXPECT_THAT(Sounds::Playing(), ElementsAre(Ambience, Music));

  late->StopBackgroundMusic(Music);
  late->StopAmbientLoop(Ambience);
  // The loop is still fading out here, and asking for it again neither restarts it nor saves it.
  // The music is gone after 0.35 seconds, the ambience after 0.35 + 0.7 = 1.05.
  late->PlayAmbientLoop(Ambience);
  StepSeconds(0.35f);
  EXPECT_THAT(Sounds::Playing(), ElementsAre(Ambience));
  StepSeconds(0.7f);
  EXPECT_THAT(Sounds::Playing(), IsEmpty());

  using enum AbstractSceneAudioPlayer::SceneEnvironment;
  // Three changes but two events, since None switches no mixer.
  for (const auto environment : {Indoors, None, Outdoors}) late->SetSceneEnvironment(environment);
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), ElementsAre("switchto_indoor_mixer", "switchto_outdoor_mixer"));
}

TEST_F(SoundLayerTest, RepeatedSoundsPlayOncePerEntryOrOncePerCycle) {
  AnimationStateAudio audio;
  audio.playMultiAnimTimeSounds = true;
  audio.multiTimedSoundId = Pop;
  audio.numOfMultiSoundsToPlay = 2;
  audio.whenToStartMultiSound1 = 0.25f;
  audio.whenToStartMultiSound2 = 0.5f;
  EXPECT_THAT(PlayedAt(audio, {0.1f}), IsEmpty());
  // The first sound plays at exactly 0.25 and the second at 0.9, the first update past 0.5. At 1.9
  // the state has looped, but without RetriggerWhenStateLoops nothing plays again.
  EXPECT_THAT(PlayedAt(audio, {0.25f, 0.9f, 1.9f}), ElementsAre(Pop, Pop));
  // Leaving the state clears what has been played, so the same object can start over.
  audio.OnStateExit(node->Get<Animator>(), {});
  audio.RetriggerWhenStateLoops = true;
  // 0.3 plays the first sound, 1.3 plays it again in the next cycle and 1.6 plays the second. The
  // second sound of the first cycle was skipped by the jump and is not made up for.
  EXPECT_THAT(PlayedAt(audio, {0.3f, 1.3f, 1.6f}), ElementsAre(Pop, Pop, Pop));
}

TEST_F(SoundLayerTest, AStateStopsItsEnterAndTimedSounds) {
  AnimationStateAudio audio;
  audio.playEnterSound = audio.stopEnterSoundOnExit = audio.playExitSound = true;
  audio.playAnimTimeSound = audio.useStopTime = true;
  audio.enterSoundId = Ambience;
  audio.exitSoundId = Pop;
  audio.timedSoundId = Pour;
  audio.whenToStartSound = 0.25f;
  audio.whenToStopSound = 0.5f;
  audio.OnStateEnter(node->GetOrAdd<Animator>(), {});
  // The timed sound needs a time past its start, so at exactly 0.25 only the enter sound is in the
  // journal.
  EXPECT_THAT(PlayedAt(audio, {0.25f}), ElementsAre(Ambience));
  EXPECT_THAT(PlayedAt(audio, {0.3f, 0.6f}), ElementsAre(Pour));
  audio.OnStateExit(node->Get<Animator>(), {});
  EXPECT_THAT(Sounds::Playing(), ElementsAre(Pop));

  audio.whenToStopSound = 0.1f;
  // This Pop is the exit sound from above. With its stop at 0.1, before its start at 0.25, the
  // timed sound is refused with an error and never starts.
  EXPECT_THAT(PlayedAt(audio, {0.3f}), ElementsAre(Pop));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stop time must be greater")));
}

// The events fire in the order in which the restaurant fires them.
TEST_F(SoundLayerTest, TheTeaPartysMusicEventsLeaveOneTunePlaying) {
  const std::pair<Strings, const char*> stages[] = {
      {{"playTeaPartyIntroMusic", "playTeaPartyMusicLoop"}, "mus_tp_tea_party_loop"},
      {{"stopTeaPartyMusicLoop", "playOrderUpMusicLoop"}, "mus_tp_order_up_loop"},
      {{"playTeaPartyMusicLoop", "playOrderUpCompleteMusic"}, "mus_tp_tea_party_loop"}};
  for (const auto& [events, tune] : stages) {
    for (const auto& event : events) SoundPlayer::Instance()->TriggerCustomEvent(event, node);
    // Long enough for the pieces that do not loop to end, so that only the loop is left.
    StepSeconds(10);
    EXPECT_THAT(Sounds::Playing(), ElementsAre(tune));
  }
}

}  // namespace
}  // namespace Testing
