#pragma once

#include "content/kit/MeshKit.h"

// The beach of the beach-day playpack: sand at y = 0 down to the sea, which begins at z = `ShoreZ` and runs on to the
// horizon, with a car park on the left. The camera of free play looks along +z. Under its root, "Beach", it has:
// - "FreePlay", whose children are:
//   - "CarPark", with "CarSpot", where the family car stands, facing right and a little towards the camera;
//   - "CoolBox" with its "Lid", hinged at the box's back edge, and "SpawnPoint1" and "SpawnPoint2" above it, where
//     the treats come up;
//   - "Chair1" and "Chair2", each with "Seat", where a figure sits, facing -z;
//   - "HotSand", a patch of `HotSandRadius` about its origin;
//   - the places of the props that are picked up: "LotionSpot", "CoffeeSpot", "BoomBoxSpot", "ToyCameraSpot",
//     "ParasolSpot", "SunglassesSpot" and "BucketSpot";
//   - "Home1" to "Home4", where the four figures stand at the start, facing the camera; "IntroStart", where the
//     children come from, off screen, and "Waypoint1" and "Waypoint2" on their way;
//   - "SurfStart", "SandCastleStart" and "TreasureHuntStart": the points the activities' start buttons float over.
// - "Surf": the surfing wave out at sea, with:
//   - "Wave", ridden over the `WaveWidth` in its middle, with "CenterPoint" in the middle of its face, "TrickZone"
//     along the top of the face above that, "Spray" on its crest, and "BoardRest", where the board sits in the
//     middle of the face;
//   - "SpawnPoint1" to "SpawnPoint3" at the right of the face, where shells and seaweed appear, "SpecialPoint1" to
//     "SpecialPoint3" on the face, where a golden shell waits, and "LeftBound", beyond which they are gone;
//   - "ShoreStrip", the sand in front of the surfing camera, "FishJump", where the fish leap, and "Confetti";
//   - "ActivityCameraPosition", the camera's pose while surfing, and "ExitingCameraPosition", where the rig goes back
//     to as surfing ends: the free play's viewpoint;
//     "BeachLocation", the spot on the beach where the surfer comes back to.
// - "SandCastle": the half-built castle, on the right of free play, with "BaseBrick", where its base brick lies,
//   "Floor", the top of the sand it stands on, "DropPlane", square to the view in front of the base, "CrabBucket",
//   and "Dolly": the build mode's camera stands `CastleCameraDistance` along the dolly's forward, which points at it.
// - "TreasureHunt", right of free play along +x, on a walkable strip `HuntStrip` (x and z); with "MoundSpawn", from
//   which the mounds of stage k are laid 15 k along x and 10 apart towards -z; "PlayArea1" to "PlayArea3", each with
//   "LeftObstacle" and "RightObstacle" (groynes across the strip that keep the digger to its stage; the right one of a
//   stage stands where the next one's left does) and "CameraPose";
//   "ShovelHolder", a bucket in free play by the hunt's sign, with "Shovel", where the shovel waits upright; "Pippies"
//   with "Pippie1" to "Pippie3", "Flag" and "Tree", which answer taps.
namespace Content::Beach {

inline constexpr float ShoreZ = 7;
inline constexpr Vec3 FreePlayViewpoint{0, 5.4f, -12.5f}, FreePlayPivot{0, 0.9f, 1.2f};
inline constexpr float HotSandRadius = 1.4f;
inline constexpr float WaveWidth = 10;
inline constexpr float CastleCameraDistance = 20;
// The build mode's lens, narrower than the beach's, so that the castle fills the view from 20 away.
inline constexpr float CastleFieldOfView = 17;
inline constexpr int HuntStages = 3;
inline constexpr float HuntStageSpacing = 15, HuntMoundSpacing = 10;
inline constexpr Vec3 HuntOrigin{18, 0, 4};
inline constexpr Rect HuntStrip{HuntOrigin.x - 3, HuntOrigin.z - 22.5f, HuntStageSpacing* HuntStages + 3, 25};
// Where the figures of free play may walk, in x and z.
inline constexpr Rect FreePlayFloor{-8, -7, 16, 13};

Ref<Node> AddBeach(Ref<Node> parent);

}  // namespace Content::Beach
