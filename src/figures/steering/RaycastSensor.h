#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::AI::Sensors {

struct SensorData {
  float Distance = 0;
  std::string Tag;
  Ref<Node> HitNode;
  Vec3 Position;
  std::string Name;
  int Layer = 0;
  std::int64_t TimeStamp = 0;

  std::string ToString() const;
};

// Records of one node are the same. Serves as both the equality and the hash of a container.
struct SensorDataEqualityComparer {
  bool operator()(const SensorData& a, const SensorData& b) const { return a.HitNode == b.HitNode; }
  std::size_t operator()(const SensorData& data) const { return std::hash<Ref<Node>>{}(data.HitNode); }
};

class IDataSensor {
 public:
  virtual ~IDataSensor() = default;
  virtual std::vector<SensorData> CollectSensorData() = 0;
};

// A fan of rays about the node's forward direction. It reports each thing that they hit once, the middle ray's first.
class RaycastSensor : public Component, public IDataSensor {
 public:
  LayerMask layerMask = 0;
  int raysPerDirection = 1;  // on each side of the middle ray
  int maxRayDegrees = 45;
  float rayLength = 10;
  float startVerticalOffset = 0;
  float endVerticalOffset = 0;
  // For a tool that draws the rays.
  Color missColor = Color::White;
  Color hitColor = Color::Red;
  float hitRadius = 0.5f;

  std::vector<SensorData> CollectSensorData() override;

 private:
  std::optional<SensorData> Cast(float degrees) const;
};

}  // namespace KanvoVesko::AI::Sensors
