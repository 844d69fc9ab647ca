#pragma once

#include "foundation/Prelude.h"

namespace KanvoVesko::Effects {

class ScrollingBackgroundController;

class IScrollable {
 public:
  virtual ~IScrollable() = default;
  virtual void Scroll(Vec3 amount) = 0;
};

// One piece of an endless background. Pieces are chained start marker to end marker.
class AbstractScrollingBackground : public Component, public IScrollable {
 public:
  enum class Types { Looping, Oneshot };

  Types type = Types::Looping;
  Ref<Node> startBounds, endBounds;
  // It has scrolled out, and is about to be moved or removed.
  Event<Ref<AbstractScrollingBackground>> onFinished;

  virtual void Initialize(Ref<ScrollingBackgroundController> controller) { scrollingBackgroundController = controller; }
  void Scroll(Vec3 amount) override { GetNode()->Translate(amount); }
  virtual void Finished();
  void PutStartAt(Vec3 position) { GetNode()->Translate(position - startBounds->Position()); }

 protected:
  virtual void HandleBackgroundFinished() = 0;

  Ref<ScrollingBackgroundController> scrollingBackgroundController;
};

// A looping piece goes to the back of the chain; a one-shot piece is destroyed.
class BaseScrollingBackground : public AbstractScrollingBackground {
 protected:
  void HandleBackgroundFinished() override;
};

// Lays enough pieces to cover the span between its markers, and keeps them moving.
class ScrollingBackgroundController : public Component {
 public:
  using Piece = Ref<AbstractScrollingBackground>;

  float baseSpeed = 1;
  float SpeedMultiplier = 1;
  Vec3 direction = Left;
  Ref<Node> startBounds, endBounds;  // pieces leave at the start
  int minLoopableBackgrounds = 5;
  std::vector<Template<AbstractScrollingBackground>> backgroundTemplates;  // it lays only the looping ones
  bool UseInitialBackgroundsList = false;
  std::vector<Piece> InitialBackgrounds;

  // Front first.
  const std::vector<Piece>& ActiveBackgrounds() const { return activeBackgrounds; }
  virtual void AddBackground(Piece piece);
  virtual void RemoveBackground(Piece piece);
  bool IsScrolling() const { return isScrolling; }
  virtual void StartScrolling();
  virtual void StopScrolling() { isScrolling = false; }
  // Where the next piece would begin.
  Vec3 EndOfChain() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  virtual void InitializeBackgrounds();
  virtual void SpawnNewBackground(Vec3 position);
  virtual void HandleBackgroundFinished(Piece) {}

 private:
  float Span() const { return Distance(startBounds->Position(), endBounds->Position()); }
  bool HasEnoughPieces() const;
  Routine ScrollRoutine();

  std::vector<Piece> activeBackgrounds;
  bool isScrolling = false;
  RoutineHandle scrolling;
};

}  // namespace KanvoVesko::Effects
