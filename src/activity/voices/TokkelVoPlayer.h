#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Audio {

// The voice of the figure on its node. A line lets the one before it finish, unless it is forced over it.
class TokkelVoPlayer : public Component {
 public:
  // An empty id is a line that this figure does not have.
  std::string laughId, cheerId, jumpId, landId, effortShortId, effortMediumId, pantingId, annoyedId, frustratedId;
  std::string dumDiDumId, surprisedId, amazedId, eatingId, burpingId, drinkingId, drinkSatisfiedId;

  // Whether the line last started is sounding, from this figure or any other.
  bool IsPlaying() const;
  void PlayVo(const std::string& id, bool forceOverCurrent);

  void Laugh(bool forceOverCurrent) { PlayVo(laughId, forceOverCurrent); }
  void Cheer(bool forceOverCurrent) { PlayVo(cheerId, forceOverCurrent); }
  void Jump(bool forceOverCurrent) { PlayVo(jumpId, forceOverCurrent); }
  void Land(bool forceOverCurrent) { PlayVo(landId, forceOverCurrent); }
  void ExertEffortShort(bool forceOverCurrent) { PlayVo(effortShortId, forceOverCurrent); }
  void ExertEffortMedium(bool forceOverCurrent) { PlayVo(effortMediumId, forceOverCurrent); }
  void Pant(bool forceOverCurrent) { PlayVo(pantingId, forceOverCurrent); }
  void Annoy(bool forceOverCurrent) { PlayVo(annoyedId, forceOverCurrent); }
  void Frustrate(bool forceOverCurrent) { PlayVo(frustratedId, forceOverCurrent); }
  void DumDiDum(bool forceOverCurrent) { PlayVo(dumDiDumId, forceOverCurrent); }
  void Surprise(bool forceOverCurrent) { PlayVo(surprisedId, forceOverCurrent); }
  void Amaze(bool forceOverCurrent) { PlayVo(amazedId, forceOverCurrent); }
  void Eat(bool forceOverCurrent) { PlayVo(eatingId, forceOverCurrent); }
  void Burp(bool forceOverCurrent) { PlayVo(burpingId, forceOverCurrent); }
  void Drink(bool forceOverCurrent) { PlayVo(drinkingId, forceOverCurrent); }
  void DrinkWithSatisfaction(bool forceOverCurrent) { PlayVo(drinkSatisfiedId, forceOverCurrent); }

 private:
  std::string currentId;
};

}  // namespace KanvoVesko::Audio
