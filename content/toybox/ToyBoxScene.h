#pragma once

// A play table with every kind of brick and a dispenser, for looking at and trying out the toy box.
namespace Content::ToyBoxScene {

inline constexpr const char* Address = "ToyBox";

void Register();

}  // namespace Content::ToyBoxScene
