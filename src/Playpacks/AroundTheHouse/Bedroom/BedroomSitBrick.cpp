/*
 * Seats figures on the pegs of a brick and, on a slide, sends them down a path and off its end. At
 * start the seat offers its pegs to the first hole of each figure; a figure that connects gets the
 * sitting flag of its animator set, and one that disconnects gets it cleared. The slide listens to
 * the same connection and also to the release of a drag, runs the ride as an action of the figure,
 * and finishes with a jump. Both of its handlers consult `rides`, so one landing starts one ride.
 */
#include "Playpacks/AroundTheHouse/Bedroom/BedroomSitBrick.h"

#include "Playpacks/AroundTheHouse/AroundTheHouse_AudioID.h"
#include "Playpacks/AroundTheHouse/Bedroom/BedroomActions.h"
#include "activity/sound/SoundPlayer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationObstacle.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "input/touch/DragSettings.h"

namespace KanvoVesko::AroundTheHouse {
namespace {

// Figures snap to seats by this one hole, so each figure must have at least one.
Ref<Hole> FirstHole(Ref<Tokkel> figure) { return figure->GetBrickConnectivity()->holes.at(0); }

void SetSitting(Ref<Tokkel> figure, bool isSitting) {
  if (const Ref<Animator> animator = figure->AnimationDriver()) animator->SetBool(AnimationId::IsSitting, isSitting);
}

}  // namespace

// ---- The seat

void BedroomSitBrick::OnCreate() {
  if (!brickConnectivity) return;
  brickConnectivity->onOtherBrickConnected.Add(this, &BedroomSitBrick::HandleOtherBrickConnected);
  brickConnectivity->onOtherBrickDisconnected.Add(this, &BedroomSitBrick::HandleOtherBrickDisconnected);
}

void BedroomSitBrick::OnStart() {
  Tokkel::ForAllTokkels([this](Ref<Tokkel> figure) {
    // The hole has to be told of a seat peg before it can consider it; OnDestroy withdraws the
    // same pairs.
    for (Ref<Peg> peg : sitPegs) FirstHole(figure)->AddPotentialLogicalPeg(peg);
  });
}

void BedroomSitBrick::OnDestroy() {
  if (brickConnectivity) {
    brickConnectivity->onOtherBrickConnected.Remove(this, &BedroomSitBrick::HandleOtherBrickConnected);
    brickConnectivity->onOtherBrickDisconnected.Remove(this, &BedroomSitBrick::HandleOtherBrickDisconnected);
  }
  Tokkel::ForAllTokkels([this](Ref<Tokkel> figure) {
    for (Ref<Peg> peg : sitPegs) FirstHole(figure)->RemovePotentialLogicalPeg(peg);
  });
}

std::vector<Ref<Peg>> BedroomSitBrick::VacantPegs() const {
  std::vector<Ref<Peg>> vacant;
  for (Ref<Peg> peg : sitPegs) {
    // Empty entries are skipped too, so positions shift: with the first of three pegs taken, the
    // second comes out at index 0.
    if (peg && !peg->attachedHole) vacant.push_back(peg);
  }
  return vacant;
}

void BedroomSitBrick::SitTokkel(Ref<Tokkel> figure) { SetSitting(figure, true); }

void BedroomSitBrick::UnsitTokkel(Ref<Tokkel> figure) { SetSitting(figure, false); }

void BedroomSitBrick::HandleOtherBrickConnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  // An ordinary brick has no Tokkel and passes without effect.
  if (const Ref<Tokkel> figure = other ? other->Get<Tokkel>() : nullptr) SitTokkel(figure);
}

void BedroomSitBrick::HandleOtherBrickDisconnected(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  if (const Ref<Tokkel> figure = other ? other->Get<Tokkel>() : nullptr) UnsitTokkel(figure);
}

// ---- The slide

void BedroomSlide::OnCreate() {
  // The base call subscribes the sitting handlers; without it a figure on the slide would not take
  // the sitting pose.
  BedroomSitBrick::OnCreate();
  if (!brickConnectivity) return;
  brickConnectivity->onOtherBrickConnected.Add(this, &BedroomSlide::HandleOtherConnected);
  brickConnectivity->onOtherConnectedAndDragReleased.Add(this, &BedroomSlide::HandleOtherConnectedAndDragReleased);
}

void BedroomSlide::OnDestroy() {
  BedroomSitBrick::OnDestroy();
  if (!brickConnectivity) return;
  brickConnectivity->onOtherBrickConnected.Remove(this, &BedroomSlide::HandleOtherConnected);
  brickConnectivity->onOtherConnectedAndDragReleased.Remove(this, &BedroomSlide::HandleOtherConnectedAndDragReleased);
}

void BedroomSlide::HandleOtherConnected(Ref<BrickConnectivity> brick, Ref<BrickConnectivity> other) {
  const Ref<Tokkel> figure = other ? other->Get<Tokkel>() : nullptr;
  // A figure that connects without a finger, as at the end of a jump, has no release to wait for
  // and starts its ride at once.
  if (figure && figure->IsDragging()) return;
  HandleOtherConnectedAndDragReleased(brick, other);
}

void BedroomSlide::HandleOtherConnectedAndDragReleased(Ref<BrickConnectivity>, Ref<BrickConnectivity> other) {
  const Ref<Tokkel> figure = other ? other->Get<Tokkel>() : nullptr;
  if (!figure || IsRiding(figure)) return;
  BrickList visited;
  const Ref<BrickConnectivity> root = brickConnectivity->TryFindRootBrick(visited);
  // Standing on a brick in the child's hand, or on one that tumbles, the slide is no slide.
  if (root && !root->isGroundBrick) return;
  SoundPlayer::Instance()->PlaySoundOnTransform(AroundTheHouse_AudioID::SFX::rem_slide_down, GetNode());
  figure->PerformAction(std::make_shared<BedroomSlideAction>(path), {this, [this, figure] { HopOff(figure); }});
  // Drops the figure's earlier ride and entries whose figure is gone, which keeps one entry at
  // most for each figure.
  std::erase_if(rides, [&](const auto& ride) { return !ride.first || ride.first == figure; });
  rides.emplace_back(figure, figure->ContinueCurrentAction());
}

// An entry alone proves nothing: the figure must still be performing the action of that token. One
// left by a finished or interrupted ride therefore does not block the next.
bool BedroomSlide::IsRiding(Ref<Tokkel> figure) const {
  for (const auto& [rider, token] : rides) {
    if (rider == figure && figure->IsPerformingAction(token)) return true;
  }
  return false;
}

void BedroomSlide::HopOff(Ref<Tokkel> figure) {
  const Ref<Node> node = figure->GetNode();
  // The aim is 3 ahead of the figure, then the nearest point of the navigation mesh within 5 of
  // it. When there is none, the first aim stands.
  Vec3 landing = node->Position() + node->Forward() * HopAhead;
  if (const Ref<DragSettings> settings = figure->GetDragSettings()) landing.y = settings->minDragHeight;
  if (const auto onMesh = NavMesh::NearestPoint(landing, LandingSearchRadius)) landing = *onMesh;

  figure->GetBrickConnectivity()->Disconnect(true);
  // Set after the disconnect, whose handler clears the flag, so that the figure stays seated
  // through the jump.
  SetSitting(figure, true);
  // The flag is cleared on kill, so a jump cut short ends the pose too; the obstacle and the
  // landing trigger wait for a completed one.
  const TweenHandle jump = Tweens::Jump(node, landing, JumpPower, 1, JumpSeconds)
                               .OnKill({figure, [figure] { SetSitting(figure, false); }})
                               .OnComplete({figure, [figure] {
                                              const Ref<NavigationObstacle> obstacle =
                                                  figure->GetNavigation()->NavObstacle();
                                              if (obstacle) obstacle->SetEnabled(true);
                                              figure->AnimationDriver()->SetTrigger(AnimationId::Land);
                                            }});
  TweenUtilityExtensions::While(jump, figure, [figure] { return !figure->IsDragging(); });
}

}  // namespace KanvoVesko::AroundTheHouse
