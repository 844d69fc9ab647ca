#pragma once

#include "content/Content.h"

namespace KanvoVesko::AroundTheHouse {
class MagicXylophoneCar;
class MagicXylophoneDraggableParticleSpawnerMud;
class MagicXylophoneDraggableParticleSpawnerSudsBubble;
class MagicXylophoneMuddyBubbleObject;
class MagicXylophoneMuddyPuddle;
class MagicXylophoneSceneController;
class MagicXylophoneShakeOffBubbles;
}  // namespace KanvoVesko::AroundTheHouse

// The backyard's mess: the piles of mud and suds to drag about, the car's mud and suds, the muddy toy ball, the
// puddles that splash, the figures' muddy fur, suds and footprints, the ripple of the jets, the bucket that shakes suds
// off and the drive's shift on squarer screens.
namespace Content::House {

struct BackyardMessParts {
  Ref<KanvoVesko::AroundTheHouse::MagicXylophoneCar> car;
  Ref<KanvoVesko::AroundTheHouse::MagicXylophoneDraggableParticleSpawnerMud> mudPile;
  Ref<KanvoVesko::AroundTheHouse::MagicXylophoneDraggableParticleSpawnerSudsBubble> sudsPile;
  Ref<KanvoVesko::AroundTheHouse::MagicXylophoneMuddyBubbleObject> ball;
  std::vector<Ref<KanvoVesko::AroundTheHouse::MagicXylophoneMuddyPuddle>> puddles;
  Ref<KanvoVesko::AroundTheHouse::MagicXylophoneShakeOffBubbles> bucket;
};

// Once the controller has its car, figures, tools and bucket, and `yard` is the backyard under its root.
BackyardMessParts AddBackyardMess(Ref<KanvoVesko::AroundTheHouse::MagicXylophoneSceneController> controller,
                                  Ref<Node> yard);

}  // namespace Content::House
