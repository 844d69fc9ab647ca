/*
 * Checks which covers the layout keeps alive around the current index, and where it puts them.
 * Show lays out a list at a given index and returns the live indices. The cells stay in the
 * fixture between calls, so a later layout starts from those of the one before.
 */
#include "input/touch/TouchInput.h"
#include "shell/coverflow/CoverFlowLayout.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

class PlainCell : public AbstractCoverFlowCell {
 public:
  std::string ID() const override { return "Plain"; }
  void HandleActiveTap() override {}
};

class CoverFlowTest : public testing::Test {
 protected:
  CoverFlowTest() {
    layout->pool = layout->GetNode()->Add<CoverFlowCellPool>();
    layout->RegisterCell({"Cell", [](Ref<Node> root) { root->Add<TouchInput>(), root->Add<PlainCell>(); }}, nullptr);
  }

  // At most five cells are asked for, fewer for a short list. The indices are sorted because the
  // order of the cells is not under test.
  std::vector<int> Show(int items, bool wraps, float index) {
    layout->SetWrap(wraps);
    layout->SetMaxCells(std::min(items, 5));
    layout->CurrentIndex = index;
    layout->Layout(CoverList(items), cells, false);
    std::vector<int> live;
    for (const auto& cell : cells) live.push_back(cell->Index);
    std::ranges::sort(live);
    return live;
  }

  Ref<CoverFlowLayout> layout = Node::Create("Covers")->Add<CoverFlowLayout>();
  CellList cells;
};

TEST_F(CoverFlowTest, KeepsAWindowOfPooledCells) {
  EXPECT_THAT(Show(4, true, 3.6f), ElementsAre(0, 1, 2, 3));
  // With wrapping, the window around 0 reaches back over the seam to 4 and 5.
  EXPECT_THAT(Show(6, true, 0), ElementsAre(0, 1, 2, 4, 5));
  EXPECT_THAT(Show(3, false, 0), ElementsAre(0, 1, 2));
  EXPECT_THAT(Show(3, false, 7), ElementsAre(0, 1, 2));
  // At either end of a list that does not wrap, six cells are live; around index 4 it is two on
  // each side.
  EXPECT_THAT(Show(10, false, 0), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_THAT(Show(10, false, 4), ElementsAre(2, 3, 4, 5, 6));
  EXPECT_THAT(Show(10, false, 9), ElementsAre(4, 5, 6, 7, 8, 9));
  EXPECT_THAT(Show(0, false, 0), IsEmpty());
  // Six is the largest window above, so the pool has reused its cells and not made new ones per
  // layout.
  EXPECT_EQ(CountOf(Scenes::FindAll<PlainCell>(IncludeInactive::Yes)), 6);
  EXPECT_THROW(layout->pool->CreateCell("Other", nullptr), Error);
}

TEST_F(CoverFlowTest, CoversGlideExceptAcrossTheSeam) {
  Show(5, true, 2);
  const auto first = cells.at(0), middle = cells.at(2);
  EXPECT_TRUE(Near(first->Position(), {-3, 0, -1.5f}));
  // Seen from index 3, cover 0 moves from two places left to two places right. It jumps there at
  // once, as a glide would cross the whole row.
  Show(5, true, 3);
  EXPECT_TRUE(Near(first->Position(), {3, 0, -1.5f}));
  // This cover moves one place, so it starts from where it was and has arrived after 0.6 seconds.
  EXPECT_TRUE(Near(middle->Position(), {0, 0, -2}));
  StepSeconds(0.6f);
  EXPECT_TRUE(Near(middle->Position(), {-2, 0, -1.5f}));
}

}  // namespace
}  // namespace Testing
