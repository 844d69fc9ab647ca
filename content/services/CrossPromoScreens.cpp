/*
 * Builds two node trees, a full-screen panel of products and a square button with sliding
 * pictures, and hands the parts of each to the component that runs it. The builder is loaded from
 * BuilderAddress while a tree is being built, so Register has to be called before AddPanel or
 * AddStrip. The panel is given a template for its tiles and an empty grid to hold them; the button
 * gets two alike slots inside one mask. The panel's sizes are constants, while the button's are
 * fractions of its size argument.
 */
#include "content/services/CrossPromoScreens.h"

#include "content/ui/Feedback.h"
#include "content/ui/UiKit.h"
#include "engine/assets/Assets.h"
#include "engine/platform/LaunchOverrides.h"
#include "engine/render/Texture.h"
#include "services/crosspromo/ui/CrossPromoCTADisplay.h"
#include "services/crosspromo/ui/CrossPromoPanel.h"

namespace Content::CrossPromoScreens {
namespace {

using namespace Wenmoor::CrossPromoUI;

// Stands for two pictures: the header shows this one, and AddSlot appends "_tile" to get the
// strip's.
constexpr const char* Logo = "crosspromo/maker_logo";
// In a cell 336 high the icon reaches from 20 to 280 below the top and the title docks to the last
// 76, so change these together with IconSize and TitleHeight.
constexpr Vec2 CardSize{1240, 980}, CellSize{350, 336};
constexpr float HeaderHeight = 170, TitleHeight = 76, IconSize = 260, IconRadius = 58;
constexpr Color ShadowColor = Color::Hex(0x24305e, 0.3f);

// Turns its node, to show that something is on its way.
class Spinner : public Component {
 protected:
  // Unscaled time keeps it turning even while game time is slowed or stopped.
  void OnTick() override { GetNode()->Rotate(Euler({0, 0, -DegreesPerSecond * Time::UnscaledDelta()})); }

 private:
  // A full turn takes 360 / 240 = 1.5 seconds.
  static constexpr float DegreesPerSecond = 240;
};

std::shared_ptr<CrossPromoBuilder> MakeBuilder() {
  auto builder = std::make_shared<CrossPromoBuilder>();
  builder->serviceUrl = Hosts::Address(Hosts::CrossPromo);
  // One string goes to all four stores. If the text can't be loaded, each gets an empty string.
  builder->defaultPlaystoreCampaignJson = builder->defaultAppstoreCampaignJson =
      builder->defaultAppleArcadeCampaignJson = builder->defaultAmazonstoreCampaignJson =
          Assets::LoadText(DefaultCampaignAddress).value_or("");
  return builder;
}

// Makes an area a button whose face squashes under the finger; gives the face.
Ui::Widget<UiRect> AddSquashingFace(Ui::Widget<UiButton> button) {
  // The squash scales this child and not the button's own node, so whatever should move under the
  // finger has to hang on the face.
  const auto face = Ui::Box(button, "Face");
  face.GetNode()->Add<UiGroup>();
  button.GetNode()->Add<Ui::PressSquash>([&](Ui::PressSquash& squash) {
    squash.face = face.GetNode();
    // A tile of 350 by 336 shrinks to about 340 by 309, more in height than in width.
    squash.pressedScale = {0.97f, 0.92f, 1};
    squash.sound = Ui::TapSound;
  });
  return face;
}

// Shows words as they are: a campaign's come from a server.
Ui::Widget<UiText> PlainLabel(Ui::Parent parent, std::string name, Ui::TextStyle style) {
  const auto label = Ui::Label(parent, std::move(name), {}, style.Centred());
  label->SetMarkup(false);
  return label;
}

// A sticker across the icon's corner; gives its text.
Ref<UiText> AddTab(Ui::Parent frame, std::string name, Color color, float width) {
  // The white shape shows as a rim 5 wide around the fill: a tab of 170 by 60 has a fill of 160 by
  // 50.
  const auto tab =
      Ui::Shape(frame, std::move(name), Palette::White, Infinity).Pin(Anchor::TopLeft, {-44, -6}, {width, 60}).Hidden();
  tab.GetNode()->SetLocalEulerAngles({0, 0, 9});
  tab->shadow = {ShadowColor, {0, -3}, 8};
  Ui::Shape(tab, "Fill", color, Infinity).Fill(Insets::All(5));
  // The text must stay a direct child of the tab, since AddProductIcon finds the tab as the text's
  // parent.
  return PlainLabel(tab, "Text", Ui::Heading.Sized(28).In(Palette::White)).Fill(Insets::Symmetric(16, 4));
}

// Makes the icon first, then the loading sign and the tabs, so that these lie over the picture.
// The view gets both the text and the node of each tab, to fill in and to show.
void AddProductIcon(Ui::Parent face, Ref<CrosspromoProductView> view) {
  const auto frame = Ui::Shape(face, "Frame", Ui::Colors::Well, IconRadius).Pin(Anchor::Top, {0, -20}, Vec2(IconSize));
  frame->shadow = {ShadowColor, {0, -8}, 14};
  view->icon = Ui::Picture(frame, "Icon");
  view->icon->fit = ImageFit::Cover;
  view->icon->cornerRadius = IconRadius;
  view->failToLoadIcon = Sprite::Load("crosspromo/no_icon");
  view->loadingIcon = Ui::Icon(frame, "rotate", 96, Palette::Sky).Named("Loading").GetNode();
  view->loadingIcon->Add<Spinner>();
  view->saveTabText = AddTab(frame, "SaleTab", Palette::Red, 170);
  view->saveTab = view->saveTabText->GetNode()->Parent();
  view->preorderTabText = AddTab(frame, "PreorderTab", Ui::Colors::Accent, 230);
  view->preorderTab = view->preorderTabText->GetNode()->Parent();
}

// The services are captured by value because the returned template outlives this call; references
// to the parameters would dangle.
Template<CrosspromoProductView> ProductTemplate(Ref<IHostAppServices> host, Ref<ILocalizationService> texts) {
  const auto build = [host, texts](Ref<Node> root) {
    const auto button = Ui::MakeButton(root);
    const auto view = root->Add<CrosspromoProductView>();
    view->hostAppServices = host;
    view->localizationService = texts;
    button->onClick.Wire(view, &CrosspromoProductView::OpenProductLink);
    const auto face = AddSquashingFace(button);
    AddProductIcon(face, view);
    view->title = PlainLabel(face, "Title", Ui::Heading.Sized(36)).Dock(Anchor::Bottom, TitleHeight);
  };
  return {"Product", build};
}

void AddHeader(Ui::Parent card) {
  // The inset of 140 on the right keeps the words clear of the close button, 136 wide, that
  // AddPanel puts in that corner.
  const auto header = Ui::Row(card, "Header", Ui::Gap, {60, 0, 140, 10}).Dock(Anchor::Top, HeaderHeight);
  Ui::Picture(header, "Logo", Logo).Size(110, 110);
  Ui::Label(header, "Title", Ui::Term("CrossPromo/more_from_wenmoor"), Ui::Title).Grow()->SetAlign(TextAlign::Left);
  Ui::Label(header, "Notice", Ui::Term("CrossPromo/advertisement_label"), Ui::Caption);
  // The rule takes up the header's last 4 units, from 166 to 170 below the card's top, and stops
  // 60 short of either side.
  Ui::Shape(card, "Rule", Ui::Colors::Line, Infinity).Pin(Anchor::Top, {0, -HeaderHeight + 4}, {CardSize.x - 120, 4});
}

Ref<UiRect> AddProductGrid(Ui::Parent card) {
  // Below the header this leaves a view of 1220 by 800 on the card of 1240 by 980.
  const auto list = Ui::ScrollList(card, "Products", Ui::Scroll::Vertical, 0, Insets::Symmetric(Ui::Margin, Ui::Gap))
                        .Fill({10, 10, 10, HeaderHeight});
  const auto grid = Ui::Grid(list->content, "Grid", CellSize, Ui::Gap / 2);
  grid->SetAlignment(Anchor::Top);
  grid.GetNode()->Add<GridLayoutResizer>([&](GridLayoutResizer& resizer) { resizer.target = grid; });
  return grid.GetRect();
}

// Everything scales with the strip: at a size of 180 the corner radius is 30.6 and the text size
// 26.1. The caption spans 68 to 96 percent of the slot's height, measured from the bottom.
CrossPromoCTADisplay::DisplaySlot AddSlot(Ui::Parent window, std::string name, float size) {
  const auto slot = Ui::Box(window, std::move(name));
  const auto image = Ui::Picture(slot, "Image", std::string(Logo) + "_tile");
  image->cornerRadius = 0.17f * size;
  const auto caption = PlainLabel(slot, "MoreFrom", Ui::Heading.Sized(0.145f * size))
                           .Fill(Insets::Symmetric(0.05f * size, 0), {0, 0.68f}, {1, 0.96f});
  return {slot, image, caption};
}

}  // namespace

void Register() { Assets::Register<CrossPromoBuilder>(BuilderAddress, MakeBuilder); }

Panel AddPanel(Ui::Parent parent, Ref<IHostAppServices> host, Ref<ILocalizationService> texts) {
  const auto root = Ui::Backdrop(parent).Named("CrossPromoScreen").Hidden();
  const auto card = Ui::Panel(Ui::SafeArea(root), "Card", Palette::White, 64).Pin(Anchor::Middle, {0, -8}, CardSize);
  card->bottomTint = Ui::Colors::Page;
  AddHeader(card);
  const Ref<UiRect> grid = AddProductGrid(card);
  root.GetNode()->Add<CrossPromoPanel>([&](CrossPromoPanel& panel) {
    panel.crosspromoBuilder = Assets::Load<CrossPromoBuilder>(BuilderAddress);
    panel.productViewTemplate = ProductTemplate(host, texts);
    panel.productHolder = grid;
  });
  const auto close =
      Ui::IconButton(card, "CloseCrossPromo", "close", Palette::Red, 136).At(Anchor::TopRight, {-24, -30});
  return {root.GetNode(), close};
}

Ui::Widget<UiButton> AddStrip(Ui::Parent parent, Ref<ILocalizationService> texts, float size) {
  const auto button = Ui::MakeButton(Ui::HitArea(parent, "CrossPromoButton").Pin(Anchor::Middle, {}, Vec2(size)));
  const auto face = AddSquashingFace(button);
  const auto rim = Ui::Shape(face, "Rim", Palette::White, 0.22f * size);
  rim->shadow = {ShadowColor, {0, -0.05f * size}, 0.07f * size};
  // At a size of 180 the inset is 10.8, which leaves a window of 158.4 square and lets the white
  // rim show around it.
  const auto window = Ui::Box(face, "Window").Fill(Insets::All(0.06f * size));
  window.GetNode()->Add<UiMask>();
  const auto slotA = AddSlot(window, "SlotA", size), slotB = AddSlot(window, "SlotB", size);
  // The mask is square: this rounds off the corners of a picture that is sliding out.
  Ui::Picture(face, "Bezel", "crosspromo/bezel");
  button.GetNode()->Add<CrossPromoCTADisplay>([&](CrossPromoCTADisplay& strip) {
    strip.crosspromoBuilder = Assets::Load<CrossPromoBuilder>(BuilderAddress);
    strip.slotA = slotA;
    strip.slotB = slotB;
    strip.imageParent = window;
    // Taken from slot A while it still holds the logo tile that AddSlot gave it.
    strip.wenmoorLogo = slotA.image->sprite;
    strip.localizationService = texts;
  });
  return button;
}

}  // namespace Content::CrossPromoScreens
