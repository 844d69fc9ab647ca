#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "input/touch/Touchables.h"
#include "sidegames/jigsaw/JigsawPuzzle.h"

// The playing surface of the jigsaw: pieces that are dragged, the groups that move as one, and the shared controller
// that owns the puzzle, the groups and the state of the game.
namespace KanvoVesko::Jigsaw {

class JigsawPiece;
class JigsawPieceHolder;
namespace Core = Wenmoor::JigsawPuzzle::Core;

// One configuration object that every piece and group of a game refers to.
class JigsawPuzzleController : public SharedObject {
 public:
  std::vector<Ref<JigsawPieceHolder>> holders;  // the last is drawn on top
  Event<> OnInteractionComplete, OnPuzzleComplete, OnReadyForNewGame, OnPiecesJoined;
  std::shared_ptr<Wenmoor::JigsawPuzzle::JigsawPuzzle> Puzzle;
  Ref<JigsawPieceHolder> LastHolder;
  bool IsGameComplete = false, IsInteracting = false;

  // Removes the finished picture of the last game.
  void CreatePuzzle(TexturePtr puzzleTexture, Vec2i boardSize, std::vector<TexturePtr> outerMaks,
                    std::vector<TexturePtr> innerMasks);
  void AddHolder(Ref<JigsawPieceHolder> holder) { holders.push_back(holder); }
  void RegisterLastHolder(Ref<JigsawPieceHolder> holder);
  void RegisterInteraction(bool value);
  void NotifyNewGame() { OnReadyForNewGame.Invoke(); }
  void WobbleHolderPieces();
  bool TryMatchPieces(Ref<JigsawPieceHolder> movingHolder, Ref<JigsawPieceHolder> staticHolder);
  void MergeHolders(Ref<JigsawPieceHolder> movingHolder, Ref<JigsawPieceHolder> staticHolder);
  void ReorderPieces();
  void MoveToTop(Ref<JigsawPieceHolder> holder);

  static Rect CreateRectScreenSpace(Ref<JigsawPieceHolder> holder);
  static Bounds GetPieceBounds(Ref<JigsawPiece> piece);
  static Rect BoundsToScreenSpace(std::optional<Bounds> bounds);
  // Rounded half to even, with half a piece added first to a negative distance.
  static Vec2i RectOffset(Rect moveRect, Rect staticRect, Vec2 pieceSize);
  // Rounded half to even alone.
  static Vec2i PlainOffset(Rect moveRect, Rect staticRect, Vec2 pieceSize);
};

class JigsawPiece : public Wenmoor::Touch::AbstractDraggable {
 public:
  std::shared_ptr<JigsawPuzzleController> controller;
  Ref<SpriteRenderer> pieceRenderer, shadow;
  std::vector<Ref<SphereCollider>> contactColliders;  // Up, Down, Right, Left
  Ref<BoxCollider> pieceCollider;

  std::shared_ptr<Core::JigsawPiece> Piece;
  Ref<JigsawPieceHolder> Holder;
  std::vector<Vec2i> ExtendedDirections;  // the edges whose tab sticks out of the cell
  bool isRotated = true;                  // pieces start tilted

  Ref<SpriteRenderer> Renderer() const { return pieceRenderer; }
  bool IsMerged() const { return isMerged; }
  bool IsMoving() const { return isMoving; }

  void SetupCollider();
  void SetupContactTriggers(Vec2i boardSize);
  void SetupTexturePosition(Vec2i boardSize);
  void ApplyMaskCorrections(Vec2i boardSize);
  void ApplyShadow();

  void ResetPiece();
  void ResetRotation();
  void BringToFront() { SetOrderInLayer(99); }
  void PutBehind() { SetOrderInLayer(1); }
  void SetOrderInLayer(int layer);
  void Wobble();
  // Raised off the table while it is held, its shadow falling further; let down again, it settles with a little give.
  void Lift();
  void Land();
  // A joined piece gives a little squeeze.
  void Settle();

  void HandleTap(PointerEvent pointer) override;
  void HandleDragBegin(PointerEvent pointer) override;
  void HandleDragUpdate(PointerEvent pointer) override;
  void HandleDragEnd(PointerEvent pointer) override;

 private:
  Vec3 LocalTouchPosition(PointerEvent pointer);

  bool isMoving = false, isMerged = false;
  Vec3 relativeTouchOffset, dragVector;
  Vec3 shadowRest;  // where the shadow lies under a piece on the table
};

class JigsawPieceHolder : public Component {
 public:
  std::shared_ptr<JigsawPuzzleController> controller;

  // The active pieces, in hierarchy order.
  std::vector<Ref<JigsawPiece>> GetAllPieces() const;
  void GrabPieces();
  void ReleasePieces() { controller->RegisterLastHolder(Ref<JigsawPieceHolder>(this)); }
  void SetOrderForPieces(int layer);
  void WobblePieces();
  void TryConnect(Ref<JigsawPiece> triggerPiece);
  // Lines this group up against the other group's `pieces`, which join it.
  void Snap(const std::vector<Ref<JigsawPiece>>& pieces);
  Vec2 GetCenter() const;
};

}  // namespace KanvoVesko::Jigsaw
