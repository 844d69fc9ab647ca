#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/Prelude.h"

// The rules of the jigsaw, which know nothing of pictures or fingers: a puzzle is a grid of pieces, each of which knows
// its cell in the finished picture, and a loose group of joined pieces is a board. Row 0 is the bottom row.
namespace Wenmoor::JigsawPuzzle::Core {

namespace Directions {
inline constexpr Vec2i Up{0, 1}, Down{0, -1}, Left{-1, 0}, Right{1, 0};
}  // namespace Directions

class IJigsawPiece {
 public:
  virtual ~IJigsawPiece() = default;
  virtual Vec2i GetCoordinate() const = 0;
  // Whether this piece belongs `direction` away from `otherPiece`.
  virtual bool IsFit(const IJigsawPiece& otherPiece, Vec2i direction) const = 0;
};

using PiecePtr = std::shared_ptr<IJigsawPiece>;

class JigsawPiece : public IJigsawPiece {
 public:
  explicit JigsawPiece(Vec2i coordinate = {}) : Coordinate(coordinate) {}

  Vec2i Coordinate;

  Vec2i GetCoordinate() const override { return Coordinate; }
  bool IsFit(const IJigsawPiece& otherPiece, Vec2i direction) const override;
  bool operator==(const JigsawPiece& other) const { return Coordinate == other.Coordinate; }
  // Wraps, as 32-bit integers do.
  int GetHashCode() const;
};

// A loose group of joined pieces, laid out from its lowest corner.
class IJigsawBoard {
 public:
  using Entry = std::pair<Vec2i, PiecePtr>;

  virtual ~IJigsawBoard() = default;
  virtual const std::vector<PiecePtr>& AllPieces() const = 0;
  // Null outside the board or in an empty cell.
  virtual PiecePtr operator[](Vec2i localCoordinate) const = 0;
  // (local coordinate, piece), in the order of the pieces.
  virtual const std::vector<Entry>& Entries() const = 0;
  auto begin() const { return Entries().begin(); }
  auto end() const { return Entries().end(); }
};

// Its pieces are shared with every other board that holds them.
class JigsawBoard : public IJigsawBoard {
 public:
  // Never empty.
  explicit JigsawBoard(std::shared_ptr<const std::vector<PiecePtr>> pieces);
  explicit JigsawBoard(std::vector<PiecePtr> pieces)
      : JigsawBoard(std::make_shared<const std::vector<PiecePtr>>(std::move(pieces))) {}

  Vec2i Size;

  const std::vector<PiecePtr>& AllPieces() const override { return *allPieces; }
  PiecePtr operator[](Vec2i localCoordinate) const override;
  const std::vector<Entry>& Entries() const override { return localCoordinates; }

  // Holding the same pieces, in any order.
  bool Equals(const JigsawBoard& other) const;
  // Follows the order of the pieces, so equal boards may hash apart.
  int GetHashCode() const;
  static int CombineHashCodes(const std::vector<int>& values);

 private:
  std::shared_ptr<const std::vector<PiecePtr>> allPieces;
  std::vector<Entry> localCoordinates;  // in insertion order, one for each cell
  mutable std::optional<int> cachedHashCode;
};

class JigsawCore {
 public:
  explicit JigsawCore(std::vector<PiecePtr> pieces);

  // `offset` is where the moved board's origin lands on the static board. On a fit, `merged` holds both.
  bool TryFit(const IJigsawBoard& movedBoard, const IJigsawBoard& staticBoard, Vec2i offset,
              std::optional<JigsawBoard>& merged) const;
  static JigsawBoard HandleFit(const IJigsawBoard& b1, const IJigsawBoard& b2);

 private:
  std::vector<PiecePtr> mainPieces;
  JigsawBoard mainBoard;
};

}  // namespace Wenmoor::JigsawPuzzle::Core
