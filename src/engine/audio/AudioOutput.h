#pragma once

#include <filesystem>

// Where the mix goes. Until one of these is called it goes nowhere, nothing is decoded, and the app behaves the same.
namespace Engine::AudioOutput {

// False when there is no sound device.
bool OpenDevice();

// Renders the mix of each following step to memory, in place of the device. Sounds already playing are picked up
// where they have got to.
bool StartRecording();
// Writes what was recorded as a 16-bit stereo WAV file; false when it cannot.
bool FinishRecording(const std::filesystem::path& file);

}  // namespace Engine::AudioOutput
