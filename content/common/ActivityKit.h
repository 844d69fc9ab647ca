#pragma once

#include "activity/ui/WorldMarkers.h"
#include "content/Content.h"
#include "content/ui/Widget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "input/touch/TouchInput.h"

namespace KanvoVesko {
class ReportingDataCollector;
}

// What the single-scene playpacks build their activities with: floating start buttons, the screen that catches
// fingers during an activity, the focus vignette and the activities' reporters.
namespace Content {

// The orange button in the top left corner that leaves the scene for the home screen. `screen` is a safe area.
Ui::Widget<UiButton> AddHomeButton(Ui::Parent screen);

// Makes the button bob over `place`, fading away towards the edges of the screen, where it lets fingers through. The
// button's parent must cover the screen.
Ref<Effects::WorldToCanvasPosAndFade> FloatOver(Ref<Node> button, Ref<Node> place);

// Catches every finger that would reach the world, but none that is on a marker or a button. It starts hidden.
Ref<TouchInput> AddInterceptor(Ref<Node> stage, std::string name);

// Dims the screen except where vignette sprites are. Both nodes start hidden.
struct FocusVignette {
  Ref<Camera> camera;
  Ref<Node> overlay;
};
FocusVignette AddFocusVignette(Ref<Node> stage, Ref<Camera> mainCamera, const std::string& name);
// Makes the node a soft clearing in the vignettes, about its own position.
Ref<SpriteRenderer> MakeVignetteSprite(Ref<Node> node, float diameter);
void RegisterVignetteShader();

// Rain across the top of the camera's view, and a cannon in each lower corner, for five seconds from the trigger
// "Play".
Ref<Animator> AddScreenConfetti(Ref<Camera> camera, std::string name);

// A flat disc of radius 1 about the node, facing up: a ring shown about the brick in hand.
MeshPtr RingDisc();

// `activityTerm` and `playPackTitle` need English texts.
Ref<ReportingDataCollector> AddActivityReport(Ref<Node> parent, std::string activityTerm, std::string playPackTitle);

}  // namespace Content
