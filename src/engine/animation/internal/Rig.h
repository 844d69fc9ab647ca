#pragma once

#include "engine/animation/Clip.h"

namespace Engine::Internal {

// The things under one animator that its clips drive, and the pose being mixed for them. Everything mixes linearly:
// positions, Euler angles and growth as offsets from rest, the others as plain values.
class Rig {
 public:
  struct BoundChannel {
    const Clip::Channel* channel;
    int slot;
    bool firstOnSlot;
  };
  using BoundClip = std::vector<BoundChannel>;

  explicit Rig(Ref<Node> root) : root(root) {}

  // Notes the rest pose of what the clip drives inside the mask. The clip must outlive the rig.
  BoundClip Bind(const Clip& clip, const std::vector<std::string>& mask);

  void StartFromRest();
  // Clips mixed between two calls of FinishLayer share what lay below them.
  void Mix(const BoundClip& clip, float time, float weight, bool additive);
  void FinishLayer();
  // Writes what has changed since the last time.
  void Write();
  // The next Write is a whole one.
  void ForgetWritten();

 private:
  struct Slot {
    Ref<Node> node;
    const Clip::Channel* channel;  // the first that drove it
    Vec3 restVector;
    Quat restRotation;
    Vec4 rest, below, value, written;
    bool isWritten = false;
  };

  Ref<Node> Find(const std::string& name);
  int SlotFor(Ref<Node> node, const Clip::Channel& channel);
  static void Write(const Slot& slot);

  Ref<Node> root;
  std::vector<std::pair<std::string, Ref<Node>>> found;
  std::vector<Slot> slots;
};

}  // namespace Engine::Internal
