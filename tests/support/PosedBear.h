#pragma once

#include "content/figures/Bear.h"
#include "engine/animation/Animator.h"
#include "tests/support/Testing.h"

namespace Testing {

// A bear on its own, with a pack's animations added to its graph, for holding its poses side by side.
struct PosedBear {
  using AddAnimations = void (*)(Ref<Animator>, Content::Bear);

  PosedBear(Content::Bear bear, Vec3 at, AddAnimations addAnimations) {
    root = Node::CreateDormant("Figure");
    root->SetPosition(at);
    body = Content::AddBearBody(root, bear);
    addAnimations(body.animator, bear);
    root->Wake();
    // Breathing and glancing about start at a place of each bear's own.
    body.animator->SetLayerWeight(body.animator->LayerIndex("Life"), 0);
  }

  Ref<Animator> Animator() const { return body.animator; }
  Vec3 FromFeet(const Ref<Node>& node) const { return node->Position() - root->Position(); }
  // How far apart two bears stand in the same place: the largest turn of a joint, in degrees, or the largest move of a
  // paw or the head, in tenths of a unit.
  float Unlike(const PosedBear& other) const {
    float most = 0;
    for (const char* joint : {"Body", "Stance", "Torso", "Head", "LegLeft", "LegRight", "ReachLeft", "ReachRight"}) {
      most = std::max(most, Angle(root->FindDescendant(joint)->LocalRotation(),
                                  other.root->FindDescendant(joint)->LocalRotation()));
    }
    for (const auto& [mine, theirs] : {std::pair{body.leftHand, other.body.leftHand},
                                       {body.rightHand, other.body.rightHand},
                                       {body.head, other.body.head}}) {
      most = std::max(most, 10 * Distance(FromFeet(mine), other.FromFeet(theirs)));
    }
    return most;
  }

  Ref<Node> root;
  Content::BearBody body;
};

}  // namespace Testing
