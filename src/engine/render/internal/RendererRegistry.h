#pragma once

#include "engine/core/ActiveList.h"
#include "engine/render/Renderer.h"

namespace Engine {

// The enabled renderers, and the visibility of those that someone watches.
struct RendererRegistry {
  static ActiveList<Renderer>& Enabled();
  static void Watch(Renderer& renderer);
  static void ReportVisibility();
};

}  // namespace Engine
