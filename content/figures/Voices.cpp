/*
 * Gives figures their voices: ids made from a bear's name and a line, a player that holds them,
 * and state behaviours that make it speak as an animation state begins. FigureName is the link
 * throughout, as it supplies the middle of each id and the name by which the provider's fields are
 * filled. AddVoice must have run before a state wired by SpeakWithAnimations begins.
 */
#include "content/figures/Voices.h"

#include "content/figures/FigureRig.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/formats/Texts.h"

namespace Content {
namespace {

using Line = void (TokkelVoPlayer::*)(bool forceOverCurrent);

// Says a line as its state begins.
class SpokenLine : public StateBehaviour {
 public:
  Line line = nullptr;

  // The player is looked up on the animator's own node, so the two must sit together. False keeps
  // the line from being forced over one that is being spoken.
  void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&) override {
    ((*animator->Get<TokkelVoPlayer>()).*line)(false);
  }
};

}  // namespace

std::string VoiceId(Bear bear, std::string_view line) {
  return fmt::format("vo_emb_{}_{}", Texts::ToLower(FigureName(bear)), line);
}

// Field and line names can differ: dumDiDumId takes "humming", which for Tuvva makes
// "vo_emb_tuvva_humming".
Ref<TokkelVoPlayer> AddVoice(Ref<Node> figure, Bear bear) {
  const auto voice = figure->Add<TokkelVoPlayer>();
  voice->laughId = VoiceId(bear, "laugh");
  voice->cheerId = VoiceId(bear, "celebration");
  voice->jumpId = VoiceId(bear, "jump");
  voice->landId = VoiceId(bear, "land");
  voice->effortShortId = VoiceId(bear, "effort");
  voice->effortMediumId = VoiceId(bear, "effort_medium");
  voice->pantingId = VoiceId(bear, "panting");
  voice->annoyedId = VoiceId(bear, "annoyed");
  voice->frustratedId = VoiceId(bear, "frustrated_disappointed");
  voice->dumDiDumId = VoiceId(bear, "humming");
  voice->surprisedId = VoiceId(bear, "shock_surprise");
  voice->amazedId = VoiceId(bear, "amazed");
  voice->eatingId = VoiceId(bear, "eating");
  voice->burpingId = VoiceId(bear, "burp");
  voice->drinkingId = VoiceId(bear, "drinking");
  voice->drinkSatisfiedId = VoiceId(bear, "refreshing_ahh");
  return voice;
}

void SpeakWithAnimations(Ref<Node> figure) {
  figure->Get<Animator>()->ExtendGraph([](AnimationGraph& graph) {
    const auto say = [&](const char* layer, const char* state, Line line) {
      // Copies `line`, a parameter that is gone once `say` returns.
      graph.Layer(layer).State(state).Behaviour<SpokenLine>([line](SpokenLine& spoken) { spoken.line = line; });
    };
    say("Body", "Leap", &TokkelVoPlayer::Jump);
    say("Actions", "Land", &TokkelVoPlayer::Land);
    say("Actions", "Laugh", &TokkelVoPlayer::Laugh);
    say("Actions", "Cheer", &TokkelVoPlayer::Cheer);
    say("Actions", "FreakOut", &TokkelVoPlayer::Surprise);
    say("PawLeft", "Eat_LeftHand", &TokkelVoPlayer::Eat);
    say("PawRight", "Eat_RightHand", &TokkelVoPlayer::Eat);
    say("PawLeft", "Drink_LeftHand", &TokkelVoPlayer::Drink);
    say("PawRight", "Drink_RightHand", &TokkelVoPlayer::Drink);
  });
}

Ref<TokkelProvider> AddTokkelProvider(Ref<Node> stage) {
  const auto provider = stage->AddChild("TokkelProvider")->Add<TokkelProvider>();
  // Takes in inactive figures, as those on a dormant stage are.
  provider->allTokkels = stage->GetAllInChildren<Tokkel>(IncludeInactive::Yes);
  const auto find = [&](Bear bear) -> Ref<Tokkel> {
    // The first figure of that name wins; a bear that is not on the stage leaves its field null.
    const auto found = std::ranges::find(provider->allTokkels, FigureName(bear), &Tokkel::Name);
    return found == provider->allTokkels.end() ? nullptr : *found;
  };
  provider->zorbin = find(Bear::Zorbin);
  provider->tuvva = find(Bear::Tuvva);
  provider->ramsa = find(Bear::Ramsa);
  provider->koshel = find(Bear::Koshel);
  provider->quorrin = find(Bear::Quorrin);
  return provider;
}

}  // namespace Content
