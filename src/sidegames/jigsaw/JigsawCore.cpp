/*
 * Works out whether two groups of pieces join, and builds the joined group. A board subtracts its
 * lowest corner from its pieces' picture coordinates, which gives the local cells that TryFit
 * shifts by an offset and compares with the other board's. HandleFit then lays out a new board
 * over both lists of shared pieces and leaves its two sources as they were.
 */
#include "sidegames/jigsaw/JigsawCore.h"

#include <algorithm>
#include <cstdint>

namespace Wenmoor::JigsawPuzzle::Core {
namespace {

int Wrap(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }
// The unsigned value is below 2^32 and the factors used here are below 2^31, so the 64-bit product
// cannot overflow before it wraps.
int Times(int a, std::int64_t b) { return Wrap(static_cast<std::int64_t>(static_cast<std::uint32_t>(a)) * b); }

}  // namespace

bool JigsawPiece::IsFit(const IJigsawPiece& otherPiece, Vec2i direction) const {
  return otherPiece.GetCoordinate() + direction == Coordinate;
}

int JigsawPiece::GetHashCode() const { return Times(Coordinate.x, 73856093) ^ Times(Coordinate.y, 83492791); }

// An empty list throws at at(0). Pieces at (1,2) and (2,2) get local cells (0,0) and (1,0) and
// Size (2,1). If two pieces share a cell, the later takes the entry, though AllPieces still lists
// both.
JigsawBoard::JigsawBoard(std::shared_ptr<const std::vector<PiecePtr>> pieces) : allPieces(std::move(pieces)) {
  Vec2i min = allPieces->at(0)->GetCoordinate(), max = min;
  for (const PiecePtr& piece : *allPieces) {
    min = glm::min(min, piece->GetCoordinate());
    max = glm::max(max, piece->GetCoordinate());
  }
  Size = max - min + Vec2i(1);
  for (const PiecePtr& piece : *allPieces) {
    const Vec2i local = piece->GetCoordinate() - min;
    const auto found = std::ranges::find(localCoordinates, local, &Entry::first);
    if (found != localCoordinates.end())
      found->second = piece;
    else
      localCoordinates.emplace_back(local, piece);
  }
}

PiecePtr JigsawBoard::operator[](Vec2i localCoordinate) const {
  const auto found = std::ranges::find(localCoordinates, localCoordinate, &Entry::first);
  return found == localCoordinates.end() ? nullptr : found->second;
}

bool JigsawBoard::Equals(const JigsawBoard& other) const {
  if (&other == this) return true;
  if (other.AllPieces().size() != AllPieces().size()) return false;
  return std::ranges::all_of(other.AllPieces(), [&](const PiecePtr& piece) {
    return std::ranges::any_of(AllPieces(),
                               [&](const PiecePtr& mine) { return mine->GetCoordinate() == piece->GetCoordinate(); });
  });
}

int JigsawBoard::GetHashCode() const {
  if (!cachedHashCode) {
    std::vector<int> values;
    for (const PiecePtr& piece : AllPieces()) values.push_back(JigsawPiece(piece->GetCoordinate()).GetHashCode());
    cachedHashCode = CombineHashCodes(values);
  }
  return *cachedHashCode;
}

int JigsawBoard::CombineHashCodes(const std::vector<int>& values) {
  int h1 = 352654597, h2 = h1;
  const auto mix = [](int h, int v) { return v ^ Wrap(static_cast<std::int64_t>(Times(h, 33)) + (h >> 27)); };
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k % 2 == 0)
      h1 = mix(h1, values[k]);
    else
      h2 = mix(h2, values[k]);
  }
  return Wrap(static_cast<std::int64_t>(h1) + Times(h2, 1566083941));
}

// The copy has to come before the move, which holds because mainPieces is declared before
// mainBoard.
JigsawCore::JigsawCore(std::vector<PiecePtr> pieces) : mainPieces(pieces), mainBoard(std::move(pieces)) {}

bool JigsawCore::TryFit(const IJigsawBoard& movedBoard, const IJigsawBoard& staticBoard, Vec2i offset,
                        std::optional<JigsawBoard>& merged) const {
  using namespace Directions;
  merged.reset();
  // One true neighbour settles the offset for the whole moved board, since both boards keep the
  // spacing of the picture. An overlap met before that refuses it.
  for (const auto& [local, piece] : movedBoard) {
    const Vec2i target = local + offset;
    if (staticBoard[target]) return false;
    for (Vec2i direction : {Up, Down, Left, Right}) {
      const PiecePtr neighbour = staticBoard[target + direction];
      // A moved piece (1,0) on target (1,0) looks Left and finds (0,0): (1,0) + (-1,0) = (0,0), so
      // they fit.
      if (neighbour && neighbour->IsFit(*piece, direction)) {
        merged = HandleFit(movedBoard, staticBoard);
        return true;
      }
    }
  }
  return false;
}

JigsawBoard JigsawCore::HandleFit(const IJigsawBoard& b1, const IJigsawBoard& b2) {
  std::vector<PiecePtr> pieces = b1.AllPieces();
  pieces.insert(pieces.end(), b2.AllPieces().begin(), b2.AllPieces().end());
  return JigsawBoard(std::move(pieces));
}

}  // namespace Wenmoor::JigsawPuzzle::Core
