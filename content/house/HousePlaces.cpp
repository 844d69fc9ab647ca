/*
 * Builds four sample scenes of the house: two rooms and two outdoor places, each with posed bears
 * in it. Every builder sets up light or countryside and a camera, adds the place, then looks up
 * named nodes in it to learn where the figures go. Those names and paths tie this code to the
 * functions that build the places, so renaming a node there breaks the lookup here.
 */
#include "content/house/HousePlaces.h"

#include "content/figures/Bear.h"
#include "content/house/Backyard.h"
#include "content/house/Bedroom.h"
#include "content/house/HouseRoom.h"
#include "content/house/HouseWindows.h"
#include "content/house/LivingRoom.h"
#include "content/scenery/Outdoors.h"
#include "content/scenery/Vehicles.h"
#include "engine/core/Application.h"

namespace Content::House {
namespace {

// The figure copies the pose that `place` has at this moment and becomes a child of `parent`, not
// of `place`. Moving `place` afterwards leaves the figure behind, so place it last.
Ref<Node> AddBear(Ref<Node> parent, Bear bear, Ref<Node> place, BearPose pose = BearPoses::Standing) {
  const Ref<Node> root = parent->AddChild("Figure", place->Position(), place->Rotation());
  AddPosedBear(root, bear, pose);
  return root;
}

void BuildIndoors(Ref<Node> stage, Vec3 viewpoint, Vec3 pivot) {
  Outdoors::AddLighting(stage, Indoors());
  Outdoors::AddCamera(stage, viewpoint, pivot);
}

void BuildBedroom(Ref<Node> stage) {
  BuildIndoors(stage, RoomViewpoint, RoomPivot);
  const Ref<Node> room = AddBedroom(stage);
  // CentreStage supplies only the rotation here, since the position is replaced at once by one
  // measured from the stage. The two bears stand 2.2 to either side of the middle.
  AddBear(stage, Bear::Zorbin, room->Find("CentreStage"), BearPoses::Waving)->SetLocalPosition({-2.2f, 0, -1.4f});
  AddBear(stage, Bear::Tuvva, room->Find("CentreStage"), BearPoses::Cheering)->SetLocalPosition({2.2f, 0, -1.4f});
}

void BuildWindows(Ref<Node> stage) {
  Outdoors::AddCountryside(stage);
  Outdoors::AddCamera(stage, FrontGardenViewpoint, FrontGardenPivot);
  const Ref<Node> garden = AddFrontGarden(stage);
  // The numbers count from 0 and the node names from 1, so 0, 3 and 5 open Window1, Window4 and
  // Window6. The first two hold the bear and the xylophone below.
  for (const int open : {0, 3, 5}) SetShuttersOpen(garden->Find("House/Window" + std::to_string(open + 1)), true);
  const Ref<Node> hiding = garden->Find("House/Window1/HidingPlace");
  AddBear(stage, Bear::Koshel, hiding)->SetPosition(hiding->Position() + HiddenFigureOffset);
  const Ref<Node> toy = garden->Find("House/Window4/HidingPlace");
  AddModel(stage, Models::Xylophone(), toy->Position(), 180, 0.35f);
  const std::array bears{Bear::Zorbin, Bear::Tuvva, Bear::Ramsa};
  // With i from 0 to 2 this fills Home2, Home3 and Home4; Home1 stays empty.
  for (int i = 0; i < 3; ++i) AddBear(stage, bears[i], garden->Find("Home" + std::to_string(i + 2)));
  AddBear(stage, Bear::Quorrin, garden->Find("Spinner/Turntable/SeatPeg"), BearPoses::Sitting);
}

void BuildLava(Ref<Node> stage) {
  BuildIndoors(stage, LivingRoomViewpoint, LivingRoomPivot);
  const Ref<Node> room = AddLivingRoom(stage);
  AddBear(stage, Bear::Zorbin, room->Find("StartPlatform"), BearPoses::Waving);
  AddBear(stage, Bear::Tuvva, room->Find("EndPlatform"), BearPoses::Cheering);
}

void BuildBackyard(Ref<Node> stage) {
  Outdoors::AddCountryside(stage);
  Outdoors::AddCamera(stage, BackyardViewpoint, BackyardPivot);
  const Ref<Node> yard = AddBackyard(stage);
  // Has to happen before CarSpot and Place1 are read, because both lie under Drive and move with
  // it. A 4:3 screen, at 1.33, counts as narrow; a 16:10 one, at 1.6, does not. The shape is
  // checked just once, while the scene is built.
  if (Screen::Aspect() <= 1.35f) yard->Find("Drive")->SetPosition(yard->Find("DriveOnNarrowScreens")->Position());
  const Ref<Node> spot = yard->Find("Drive/CarSpot");
  AddFamilyCar(stage, spot->Position(), spot->EulerAngles().y);
  AddBear(stage, Bear::Koshel, yard->Find("Drive/Place1"));
  AddBear(stage, Bear::Zorbin, yard->Find("Place3"), BearPoses::Waving);
  AddBear(stage, Bear::Tuvva, yard->Find("Place5"), BearPoses::Cheering);
}

}  // namespace

void RegisterSamples() {
  Scenes::Register({BedroomSample, BuildBedroom});
  Scenes::Register({WindowsSample, BuildWindows});
  Scenes::Register({LavaSample, BuildLava});
  Scenes::Register({BackyardSample, BuildBackyard});
}

}  // namespace Content::House
