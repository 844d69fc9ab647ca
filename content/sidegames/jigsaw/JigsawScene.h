#pragma once

#include "content/Content.h"

// The jigsaw: a picture of the bears' world, cut into 4, 9, 16 or 25 pieces to put together again.
namespace Content::Jigsaw {

inline constexpr const char* Scene = "SCN_Sample_Jigsaw";

void BuildScene(Ref<Node> stage);
void Register();

}  // namespace Content::Jigsaw
