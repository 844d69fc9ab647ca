#pragma once

#include "content/toybox/BrickRig.h"
#include "engine/physics/Contacts.h"
#include "engine/tween/TweenHandle.h"

namespace Content {

// How the draggable brick on this node answers: it squashes when it is touched or clicks into place, and it sounds.
class BrickFeedback final : public Component, public ICollisionListener {
 public:
  // An empty id is silent.
  std::string touchSound = "sfx_emb_brick_movement_01";
  std::string clickSound = "sfx_emb_brick_click_01";
  std::string unclickSound = "sfx_emb_brick_un_click";
  std::string dropSound = "sfx_emb_brick_drop_01";

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void OnCreate() override;

 private:
  void Play(const std::string& sound, float restSeconds);
  void Squash();

  TweenHandle squash;
  std::map<std::string, float> quietUntil;  // a brick that lands on several others sounds once
};

}  // namespace Content
