#pragma once

// The whole toolkit, for code that builds screens. docs/ui.md is the guide.
#include "engine/ui/canvas/UiCanvas.h"
#include "engine/ui/controls/UiScrollView.h"
#include "engine/ui/controls/UiSlider.h"
#include "engine/ui/controls/UiTextInput.h"
#include "engine/ui/controls/UiToggle.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/graphics/UiRawImage.h"
#include "engine/ui/layout/UiLayout.h"
#include "engine/ui/text/UiText.h"
