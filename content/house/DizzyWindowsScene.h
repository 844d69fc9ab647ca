#pragma once

#include "content/Content.h"
#include "content/house/AroundTheHouseScenes.h"
#include "content/kit/MeshKit.h"

// Spin-and-find, the around-the-house activity in the front garden: a figure sits on the spinner, the others hide in
// the house with three toys, and the child opens the windows to find what the spinner shows.
// `./play --scene SCN_AroundTheHouse_DizzyWindows` plays it alone.
namespace Content::House {

inline constexpr const char* DizzyWindowsScene = AroundTheHouse::DizzyWindows.address;

// The six findable toys, each standing on its origin, about a brick wide.
namespace Models {
MeshPtr ToyBunny();
MeshPtr ToyXylophone();
MeshPtr ChildsDrawing();
MeshPtr SaladBowl();
MeshPtr Pavlova();
MeshPtr CupcakePlate();
}  // namespace Models

void RegisterDizzyWindows();

}  // namespace Content::House
