#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace Engine::Graphics {
namespace {

enum class ContextState { Untried, Ready, Unavailable };
ContextState state = ContextState::Untried;

// The software renderer takes and frees megabytes in every picture. Handing them back to the system each time can
// double the time that a picture takes.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
}

// It lasts as long as the process.
bool MakeWindowlessContext() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  return window && SDL_GL_CreateContext(window);
}

}  // namespace

void UseCurrentContext() {
  state = ContextState::Ready;
  KeepFreedMemory();
}

void ReleaseContext() { state = ContextState::Unavailable; }

bool EnsureContext() {
  if (state == ContextState::Untried) {
    if (MakeWindowlessContext()) {
      UseCurrentContext();
    } else {
      state = ContextState::Unavailable;
      Log::Error("OpenGL ES 3 is not available: {}", SDL_GetError());
    }
  }
  return state == ContextState::Ready;
}

std::string DeviceName() {
  const GLubyte* name = state == ContextState::Ready ? glGetString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace Engine::Graphics
