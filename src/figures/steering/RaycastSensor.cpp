/*
 * Casts a fan of rays and turns the hits into records, one for each node. The middle ray goes
 * first, so its record is the one kept when other rays hit the same node; then each side is swept
 * from its outermost ray inwards.
 */
#include "figures/steering/RaycastSensor.h"

#include "engine/physics/Physics.h"

namespace KanvoVesko::AI::Sensors {

std::string SensorData::ToString() const {
  return fmt::format("[SensorData] Name: {}, Tag: {}, HitNode: {}, Position: {}", Name, Tag,
                     HitNode ? HitNode->Path() : "none", Position);
}

std::vector<SensorData> RaycastSensor::CollectSensorData() {
  std::vector<SensorData> found;
  const auto look = [&](float degrees) {
    const auto data = Cast(degrees);
    const auto isSame = [&](const SensorData& known) { return SensorDataEqualityComparer{}(known, *data); };
    if (data && std::ranges::none_of(found, isSame)) found.push_back(*data);
  };
  look(0);
  for (const int outermost : {-maxRayDegrees, maxRayDegrees}) {
    // The fraction stays below 1, so the middle ray is not cast again: 3 rays within 45 degrees
    // lie at 45, 30 and 15.
    for (int i = 0; i < raysPerDirection; ++i) look(Lerp(outermost, 0, static_cast<float>(i) / raysPerDirection));
  }
  return found;
}

std::optional<SensorData> RaycastSensor::Cast(float degrees) const {
  const Vec3 along = AngleAxis(degrees, GetNode()->Up()) * GetNode()->Forward() * rayLength;
  // The two offsets tilt the ray: it starts at one height and aims at the other.
  const Ray ray(Position() + Up * startVerticalOffset, along + Up * (endVerticalOffset - startVerticalOffset));
  const auto hit = Physics::Raycast(ray, rayLength, layerMask);
  if (!hit) return std::nullopt;
  return SensorData{hit->distance, hit->node->Tag(), hit->node, hit->point, hit->node->Name(), hit->node->Layer()};
}

}  // namespace KanvoVesko::AI::Sensors
