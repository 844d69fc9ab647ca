#pragma once

#include "Playpacks/00_TeaParty/shared/TeaPartyFloor.h"
#include "content/common/ActivityKit.h"
#include "content/teaparty/Garden.h"
#include "content/ui/UiKit.h"

namespace Content::TeaGarden {

// A round button with the garden's own sounds.
Ui::Widget<UiButton> AddGardenButton(Ui::Parent parent, std::string name, const std::string& icon, Color color);
// Bobs over `place`, and fades away towards the edges of the screen. It is not offered during any activity.
Ref<UiButton> AddStartButton(const Garden& garden, std::string name, const std::string& icon, Color color,
                             Ref<Node> place);
// In the home button's corner. It starts hidden.
Ref<UiButton> AddBackButton(const Garden& garden, std::string name);

// Catches every finger that would reach the world, but none that is on a marker or a button. It starts hidden.
Ref<TouchInput> AddInterceptor(const Garden& garden, std::string name);
// It starts disabled.
Ref<TeaPartyActiveCharacterCircle> AddCharacterCircle(Ref<Node> parent, Ref<TouchInput> steering);

// Dims the screen except where vignette sprites are. Both nodes start hidden.
FocusVignette AddFocusVignette(const Garden& garden, const std::string& name);

// `activityTerm` needs an English text.
Ref<ReportingDataCollector> AddActivityReport(Ref<Node> parent, std::string activityTerm);

}  // namespace Content::TeaGarden
