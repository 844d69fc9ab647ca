#pragma once

#include "content/scenery/Countryside.h"

// The places along the country road where the family stops. Each is a piece of road Countryside::StopLength long,
// laid as Countryside::AddRoadPiece is and meeting it at both ends, with a lay-by behind the far lane. Each has
// the road piece's "Lane0" to "Lane2", "Start" and "End", and:
// - "Parking": where the car stands in the lay-by, facing +x;
// - "CameraView": a camera's pose that shows the stop while the car is parked.
namespace Content::RoadStops {

// "Pump", with "HoseHolder" (where the nozzle hangs, facing +x) and "HoseOutlet" (where the hose leaves the pump);
// "Canopy"; "Kiosk", with three "SnackSpot"s on its counter.
Ref<Node> AddPetrolStation(Ref<Node> parent, float x);
// "Toilet", with its "Door" hinged at the node's origin (turn it about y to open it, negative outwards); and
// "PicnicTable".
Ref<Node> AddLayBy(Ref<Node> parent, float x);
// "TrafficLight", with "RedLamp" and "GreenLamp" (red to begin with); "Cones"; "Barriers"; "RubbleHeap", with
// "Rubble" pieces that can each hop; "Field", fenced, with four "CowSpot"s.
Ref<Node> AddRoadworks(Ref<Node> parent, float x);

// Lights the green lamp and dims the red one, or the other way round.
void SetTrafficLight(Ref<Node> trafficLight, bool go);
bool IsTrafficLightGreen(Ref<Node> trafficLight);

}  // namespace Content::RoadStops
