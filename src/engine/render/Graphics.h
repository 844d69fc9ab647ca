#pragma once

#include <optional>

#include "engine/render/Bitmap.h"

namespace Engine {

// Low has no antialiasing and coarse shadows and meshes; High has finer ones than Medium.
enum class GraphicsQuality { Low, Medium, High };

struct DrawStatistics {
  int drawCalls = 0;  // of every pass, shadows included
  int triangles = 0;
};

// Draws pictures of what the cameras see, at the size of the Screen. Drawing never changes the simulation.
namespace Graphics {

// The window calls this once its GL ES 3.0 context is current, before anything is drawn. The window needs no depth
// buffer and no samples. Otherwise a windowless context is made on first need.
void UseCurrentContext();
// Call before destroying that context. Nothing is drawn afterwards.
void ReleaseContext();
// False, with one logged error, when there is no GL to be had. Drawing then does nothing.
bool EnsureContext();
// The GL renderer's name; empty until there is a context.
std::string DeviceName();

// Draws a picture and copies it to the window's back buffer, ready to swap.
void DrawToWindow();
// Draws a picture that nobody sees, and waits until it is finished. For measuring.
void DrawAndFinish();
// Draws a picture at 1 to 4 times the screen's size, as far as the device allows.
std::optional<Bitmap> Capture(int scale = 1);

// Of the last picture.
DrawStatistics Statistics();
// How many shader programs have been compiled since the start, each once for every way it is drawn.
int ShadersCompiled();
// After a change of scene: lets go of the compiled shaders that no loaded scene can draw with and nothing has drawn
// with for half a second of the simulation, as each holds a megabyte or more. They are compiled again when next drawn.
// How many went. (What a scene can draw with is compiled before its first picture.)
int ReleaseUnused();

// Starts at Medium.
GraphicsQuality Quality();
void SetQuality(GraphicsQuality quality);
// 0 for none. SetQuality puts back the number that goes with the quality.
int AntialiasingSamples();
void SetAntialiasingSamples(int count);

}  // namespace Graphics
}  // namespace Engine
