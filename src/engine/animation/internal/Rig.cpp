/*
 * Turns sampled clip channels into one pose and writes it to the nodes. Binding comes first and
 * gives each driven aspect of a node a slot, which channels of several clips may share. A pose
 * then starts from rest, gathers weighted samples layer by layer, with FinishLayer closing each
 * layer, and reaches the nodes in Write.
 */
#include "engine/animation/internal/Rig.h"

#include "engine/core/Journal.h"
#include "engine/core/Lists.h"

namespace Engine::Internal {

Ref<Node> Rig::Find(const std::string& name) {
  for (const auto& [known, node] : found) {
    if (known == name) return node;
  }
  const bool isPath = name.find('/') != std::string::npos;
  const Ref<Node> node = name.empty() ? root : isPath ? root->Find(name) : root->FindDescendant(name);
  if (!node) Journal::Record(Journal::Kind::Missing, "animated node " + name);
  // A miss is kept as null too, so the journal hears of a name once, and a node that appears later
  // under it is not picked up.
  return found.emplace_back(name, node).second;
}

int Rig::SlotFor(Ref<Node> node, const Clip::Channel& channel) {
  const auto existing = std::ranges::find_if(slots, [&](const Slot& slot) {
    return slot.node == node && slot.channel->aspect == channel.aspect &&
           slot.channel->property.name == channel.property.name;
  });
  if (existing != slots.end()) return static_cast<int>(existing - slots.begin());
  const Vec3 restVector = channel.aspect == Clip::Aspect::Scale ? node->LocalScale() : node->LocalPosition();
  const Vec4 rest = channel.aspect == Clip::Aspect::Other ? channel.property.read(*node) : Vec4();
  slots.push_back({node, &channel, restVector, node->LocalRotation(), rest});
  return CountOf(slots) - 1;
}

Rig::BoundClip Rig::Bind(const Clip& clip, const std::vector<std::string>& mask) {
  BoundClip bound;
  for (const Clip::Channel& channel : clip.Channels()) {
    const Ref<Node> node = Find(channel.node);
    const auto covers = [&](const std::string& name) { return Find(name) && node->IsWithin(Find(name)); };
    if (!node || (!mask.empty() && std::ranges::none_of(mask, covers))) continue;
    const int slot = SlotFor(node, channel);
    // When two channels of a clip share a slot, only the first may subtract what lies below;
    // otherwise it would be taken away twice.
    bound.push_back({&channel, slot, std::ranges::count(bound, slot, &BoundChannel::slot) == 0});
  }
  return bound;
}

void Rig::StartFromRest() {
  for (Slot& slot : slots) slot.below = slot.value = slot.rest;
}

void Rig::Mix(const BoundClip& clip, float time, float weight, bool additive) {
  if (weight <= 0) return;
  for (const BoundChannel& bound : clip) {
    Slot& slot = slots[bound.slot];
    const bool replaces = bound.firstOnSlot && !additive;
    // With 2 below, a sample of 10 and weight 0.25, replacing gives 2 + (10 - 2) * 0.25 = 4, while
    // adding gives 2 + 10 * 0.25 = 4.5.
    slot.value += (bound.channel->sample(time) - (replaces ? slot.below : Vec4())) * weight;
  }
}

void Rig::FinishLayer() {
  for (Slot& slot : slots) slot.below = slot.value;
}

void Rig::Write() {
  for (Slot& slot : slots) {
    // Compares with the last written value, not with the node, so a change made to the node
    // elsewhere stays until the slot's value changes or ForgetWritten is called.
    if (!slot.node || (slot.isWritten && slot.value == slot.written)) continue;
    slot.written = slot.value;
    slot.isWritten = true;
    Write(slot);
  }
}

void Rig::Write(const Slot& slot) {
  const Vec3 offset(slot.value);
  switch (slot.channel->aspect) {
    case Clip::Aspect::Position: return slot.node->SetLocalPosition(slot.restVector + offset);
    case Clip::Aspect::Rotation: return slot.node->SetLocalRotation(Euler(offset) * slot.restRotation);
    case Clip::Aspect::Scale: return slot.node->SetLocalScale(slot.restVector * (One + offset));
    case Clip::Aspect::Other: return slot.channel->property.write(*slot.node, slot.value);
  }
}

void Rig::ForgetWritten() {
  for (Slot& slot : slots) slot.isWritten = false;
}

}  // namespace Engine::Internal
