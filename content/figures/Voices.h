#pragma once

#include "activity/voices/TokkelProvider.h"
#include "activity/voices/TokkelVoPlayer.h"
#include "content/figures/Bear.h"

namespace Content {

// "vo_emb_zorbin_laugh", for the line "laugh".
std::string VoiceId(Bear bear, std::string_view line);

// Every figure from MakeFigure has one. It speaks only when it is asked to.
Ref<TokkelVoPlayer> AddVoice(Ref<Node> figure, Bear bear);
// Makes a figure laugh, cheer, jump, land, eat and drink aloud. Not for activities that give those lines themselves.
void SpeakWithAnimations(Ref<Node> figure);

// Lists the figures that are below `stage` by now. They must be named as AddFigure names them.
Ref<TokkelProvider> AddTokkelProvider(Ref<Node> stage);

}  // namespace Content
