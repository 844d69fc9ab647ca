/*
 * Makes the parts that the parent centre's pages share: the header band, the scrolling page, and
 * the cards, badges, chips and covers placed on them. The helpers return the widget they made, or
 * for the header its three parts, so that callers can go on setting it up. A page also carries a
 * small component that keeps its column centred and resets its scrolling.
 */
#include "content/shell/parents/PageKit.h"

namespace Content::Parents {
namespace {

// Centres the column of the scroll view on its node, and takes it back to the top at each showing.
class ReadingColumn : public Component {
 protected:
  void OnCreate() override { Get<UiRect>()->onResized.Add(this, &ReadingColumn::Centre); }

  void OnEnable() override {
    // The scrolling is stopped before the position is set, or movement left over from the last
    // showing could carry the column away from the top again.
    Centre();
    Get<UiScrollView>()->StopMoving();
    Get<UiScrollView>()->content->SetAnchoredY(0);
  }

 private:
  static constexpr float WidestColumn = 1560;

  void Centre() {
    // Splits the width beyond 1560 between the two sides, so a page 2160 wide gets 300 on each. On
    // a narrower page the result would be negative, and the usual margin takes over.
    const float sides = std::max(Ui::Margin, (Get<UiRect>()->Width() - WidestColumn) / 2);
    Get<UiScrollView>()->content->Get<UiColumn>()->SetPadding(Insets::Symmetric(sides, Ui::Margin));
  }
};

}  // namespace

Header AddHeader(Ui::Parent screen, std::string buttonName, const std::string& icon) {
  // The button takes up the first 64 + 112 = 176 from the left, so an inset of 200 leaves a gap of
  // 24. The same inset on the right keeps the title centred on the screen.
  constexpr float ButtonSize = 112, TitleInset = 200, Overhang = 400;
  const auto header = Ui::Box(screen, "Header").Dock(Anchor::Top, HeaderHeight);
  // The colour runs on behind any notch.
  const auto band = Ui::Shape(header, "Band", TabColors::Information).Fill({-Overhang, 0, -Overhang, -Overhang});
  band->shadow = {Palette::Navy.WithAlpha(0.2f), {0, -4}, 12};
  return {band,
          Ui::Label(header, "Title", {}, Ui::Title.Centred().In(Palette::White)).Fill(Insets::Symmetric(TitleInset, 0)),
          Ui::IconButton(header, std::move(buttonName), icon, Palette::Orange, ButtonSize)
              .Pin(Anchor::MiddleLeft, {64, 0})};
}

Ui::Widget<UiScrollView> AddPage(Ui::Parent parent, std::string name) {
  const auto page = Ui::ScrollList(parent, std::move(name));
  // The component looks up the UiScrollView on its own node, so it goes on after the list has been
  // made.
  page.GetNode()->Add<ReadingColumn>();
  return page;
}

Ui::Widget<UiColumn> AddTextCard(Ui::Parent parent, const std::string& headingTerm, const std::string& bodyTerm,
                                 Color headingColor) {
  const auto card = Ui::Card(parent, "Card", 12);
  Ui::Label(card, "Heading", Ui::Term(headingTerm), Ui::Heading.In(headingColor));
  Ui::Label(card, "Body", Ui::Term(bodyTerm), Prose);
  return card;
}

Ui::Widget<UiImage> AddBadge(Ui::Parent parent, const std::string& icon, Color color, float size) {
  // The endless corner radius makes the square a disc, and the icon takes 0.56 of it: 56 on a
  // badge of 100.
  const auto disc = Ui::Shape(parent, "Badge", color, Infinity).Size(size, size);
  Ui::Icon(disc, icon, 0.56f * size);
  return disc;
}

Ui::Widget<UiImage> AddChip(Ui::Parent parent, const std::string& term, Color color, Color textColor) {
  const auto chip = Ui::Shape(parent, "Chip", color, Infinity);
  chip.GetNode()->Add<UiRow>()->SetPadding(Insets::Symmetric(22, 7));
  // Without wrapping the text stays on one line, and the pill's width can follow it.
  Ui::Label(chip, "Label", Ui::Term(term), Ui::Heading.Sized(28).In(textColor))->SetWrap(false);
  return chip;
}

Ui::Widget<UiImage> AddCoverPicture(Ui::Parent parent, SpritePtr sprite, float width) {
  constexpr float HeightShare = 1.2f;
  const auto picture = Ui::Picture(parent, "Picture").Size(width, width * HeightShare);
  picture->sprite = std::move(sprite);
  // Cover fills the whole frame and cuts off what sticks out, so a sprite of another shape is not
  // stretched.
  picture->fit = ImageFit::Cover;
  picture->cornerRadius = 28;
  return picture;
}

}  // namespace Content::Parents
