#include "engine/render/GpuTimer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

constexpr const char* Extension = "GL_EXT_disjoint_timer_query";
constexpr GLenum TimeElapsed = 0x88BF, GpuDisjoint = 0x8FBB;  // both of that extension
constexpr float NanosecondsPerMillisecond = 1e6f;

GLuint query = 0;  // lasts as long as the context
float latestMs = 0;

// False while the GPU is still at work on the last drawing that was timed.
bool CollectResult() {
  GLuint isReady = 0, nanoseconds = 0;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT_AVAILABLE, &isReady);
  if (!isReady) return false;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &nanoseconds);
  GLint wasDisturbed = 0;
  glGetIntegerv(GpuDisjoint, &wasDisturbed);
  if (!wasDisturbed) latestMs = static_cast<float>(nanoseconds) / NanosecondsPerMillisecond;
  return true;
}

bool BeginQuery() {
  static const bool hasTimer = Graphics::EnsureContext() && SDL_GL_ExtensionSupported(Extension);
  if (!hasTimer || (query != 0 && !CollectResult())) return false;
  if (query == 0) glGenQueries(1, &query);
  glBeginQuery(TimeElapsed, query);
  return true;
}

}  // namespace

float GpuTimer::Measure(const std::function<void()>& draw) {
  const bool isTimed = BeginQuery();
  Guarded(draw);
  if (isTimed) glEndQuery(TimeElapsed);
  return latestMs;
}

}  // namespace Engine
