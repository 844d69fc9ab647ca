#pragma once

#include "figures/paths/WayPath.h"

namespace KanvoVesko::Paths {

// What happens past the end.
enum class PathFollowMode { Once, Loop, PingPong };

// Puts a node on a path by a progress of 0..1. It does nothing by itself.
class PathFollower : public SharedObject {
 public:
  explicit PathFollower(Ref<Node> follower, Ref<WayPath> path = {}, bool rotateToPath = true,
                        PathFollowMode mode = PathFollowMode::Once)
      : Follower(follower), Path(path), RotateToPath(rotateToPath), Mode(mode) {}

  Ref<Node> Follower;
  Ref<WayPath> Path;
  bool RotateToPath;
  PathFollowMode Mode;
  // At either end; in Once mode, again for every move past the end.
  Event<Ref<Node>> onComplete;

  bool IsMovingForward() const { return isMovingForward; }
  // +1 or -1.
  float Direction() const { return isMovingForward ? 1 : -1; }
  // Changes the progress without placing the node.
  void Move(float amount);
  // Places the node too.
  void SetProgress(float value);
  void UpdatePositionByProgress(float direction);

 protected:
  virtual void SetPosition(Vec3 position) { Follower->SetPosition(position); }
  virtual void SetRotation(Vec3 point) { Follower->LookAt(point); }

  float Progress = 0;
  bool isMovingForward = true;
};

// Drives a PathFollower through time, or by a progress that someone sets.
class PathFollowerController : public Component {
 public:
  using PathFollowMode = Paths::PathFollowMode;

  float duration = 1;  // from end to end
  bool doFollowPath = true;
  // Handed to the follower at creation; afterwards use the accessors.
  PathFollowMode mode = PathFollowMode::Once;
  Ref<Node> pathFollower;
  Ref<WayPath> path;
  bool rotateToPath = false;

  PathFollowMode Mode() const { return internalPathFollower->Mode; }
  void SetMode(PathFollowMode value) { internalPathFollower->Mode = value; }
  bool RotateToPath() const { return internalPathFollower->RotateToPath; }
  void SetRotateToPath(bool value) { internalPathFollower->RotateToPath = value; }
  Ref<Node> Follower() const { return internalPathFollower->Follower; }
  void SetFollower(Ref<Node> value) { internalPathFollower->Follower = value; }
  Ref<WayPath> GetWayPath() const { return internalPathFollower->Path; }
  void SetWayPath(Ref<WayPath> value) { internalPathFollower->Path = value; }

  virtual void SetProgress(float value) { internalPathFollower->SetProgress(value); }

 protected:
  void OnCreate() override;
  void OnTick() override;
  virtual void HandlePathComplete(Ref<Node>) { OnPathEnd(); }
  virtual void OnPathEnd() {}

  const std::shared_ptr<PathFollower> internalPathFollower = std::make_shared<PathFollower>(nullptr);
};

}  // namespace KanvoVesko::Paths
