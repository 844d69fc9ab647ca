#include "content/teaparty/restaurant/RestaurantMarkers.h"

#include "Playpacks/00_TeaParty/TeaParty_AudioID.h"
#include "content/teaparty/GardenKit.h"
#include "content/teaparty/restaurant/RestaurantModels.h"
#include "content/ui/Feedback.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/render/Portrait.h"

namespace Content::TeaGarden {
namespace {

constexpr float FoodButtonSize = 170;
// A food's button hangs below it, where it hides nobody's face.
constexpr Vec2 BelowFood{0, -150};
constexpr float BubbleHeight = 2.05f, BubbleSize = 256, WishZoom = 1.22f;
constexpr float HeartSize = 76, FlyingHeartSize = 230;
// Clear of the back button and of the hearts.
constexpr Insets BubbleMargins{Ui::Margin + Ui::ChildButtonSize + Ui::Gap, Ui::Gap, Ui::Gap, 104};
constexpr float PopSeconds = 0.35f;
constexpr const char* PressSound = TeaParty_AudioID::SFX::tp_common_ui_button_press;

// Holds a marker at the edge of the screen while its place is beyond it, so that the next thing to touch is never lost.
class KeptOnScreen final : public Component {
 public:
  static constexpr int Order = TeaPartyWorldToCanvasPos::Order + 1;

  Insets margins;
  bool isOrder = false;  // one order on the screen is enough: others would only pile up on it
  Ref<Node> tail;        // hidden while it would point at the wrong thing

 protected:
  void OnLateTick() override {
    const Ref<UiRect> rect = Get<UiRect>();
    const Vec2 screen = GetNode()->Parent()->Get<UiRect>()->Size();
    const Rect room = margins.Shrink({0, 0, screen.x, screen.y}), extent = rect->LocalRect();
    const Vec2 min = room.Min() - extent.Min() - rect->AnchoredPosition();
    const Vec2 max = room.Max() - extent.Max() - rect->AnchoredPosition();
    const Vec2 wanted = rect->AnchorMin() * screen, held = glm::min(glm::max(wanted, min), max);
    isInView = Distance(held, wanted) < extent.width / 3;
    const bool isHeld = isInView || !RivalIsInView();
    if (isHeld) rect->SetAnchor(held / screen);
    tail->SetActive(isInView || !isHeld);
  }

 private:
  bool RivalIsInView() const {
    return isOrder && std::ranges::any_of(GetNode()->Parent()->GetAllInChildren<KeptOnScreen>(),
                                          [](Ref<KeptOnScreen> other) { return other->isOrder && other->isInView; });
  }

  bool isInView = false;
};

// Pushed to either side, the three foods line up as they stand in the kitchen.
Insets MarginsFor(FoodItemType food) {
  constexpr std::array LeftToRight{FoodItemType::Flower, FoodItemType::Mudpie, FoodItemType::Water};
  constexpr float Pitch = FoodButtonSize + Ui::Gap / 2;
  const int toItsLeft = IndexOf(LeftToRight, food), toItsRight = CountOf(LeftToRight) - 1 - toItsLeft;
  return {Ui::Gap + toItsLeft * Pitch, Ui::Gap, Ui::Gap + toItsRight * Pitch, Ui::Gap};
}

// Gives a collect icon the picture of its food. Only food that waits at its source keeps its icon on the screen, or
// what was dropped would crowd the edges.
class CollectIconLook final : public Component {
 public:
  Ref<UiImage> picture;

 protected:
  void OnEnable() override {
    const FoodItemType food = Item()->Get<RestaurantFoodItem>()->foodItemType;
    picture->sprite = RestaurantFoodPictures().at(static_cast<std::size_t>(food));
    Get<KeptOnScreen>()->margins = MarginsFor(food);
  }
  void OnTick() override {
    Get<KeptOnScreen>()->SetEnabled(Item() && Item()->GetInParent<IRestaurantActivityFoodSpawner>());
  }

 private:
  Ref<Node> Item() const { return Get<TeaPartyWorldToCanvasPos>()->refTransform; }
};

// The node springs up whenever it is shown, and then plays `idle`. Both clips act on the node called "Look".
void AddPopIn(Ref<Node> node, const Clip& idle) {
  AnimationGraph graph;
  auto& layer = graph.Layer("Look");
  layer.Play(Clip("PopIn", PopSeconds).Grow("Look", {{0, 0.2f}, {PopSeconds, 1, Ease::OutBack}})).To(idle.Name());
  layer.Play(idle);
  node->Add<Animator>()->SetGraph(graph);
}

Clip Floating() { return Clip("Float", 1.8f, Clip::Loop).Move("Look", Tracks::Swing({0, 6, 0})); }
// It beats above the gnomes' hats, and shrinks to the size of its place in the panel as it flies there.
Clip Beating() {
  constexpr float Hover = 2 - PopSeconds, Landing = Hover + 0.35f;
  constexpr Vec3 AboveHats{0, 110, 0};
  return Clip("Beat", Landing, Clip::Hold)
      .Move("Look", {{0.4f, AboveHats}, {Hover, AboveHats}, {Landing, Zero}})
      .Squash("Look", Tracks::Wiggle(0.12f, 4, 0, Hover))
      .Grow("Look", {{Hover, 1}, {Landing, HeartSize / FlyingHeartSize}});
}

void Follow(Ref<Node> marker, Ref<Node> place, float height) {
  const auto follower = marker->Add<TeaPartyWorldToCanvasPos>();
  follower->refTransform = place;
  follower->yOffset = height;
  marker->Add<KeptOnScreen>()->tail = marker->FindDescendant("Tail");
}

// A square on its corner, half hidden behind the edge of a disc.
void AddTail(Ui::Parent disc, Vec2 edge, float size, Color color) {
  const auto tail =
      Ui::Shape(disc, "Tail", color, 0.16f * size).Size(size, size).At(edge, (Anchor::Middle - edge) * 0.3f * size);
  tail.GetNode()->SetLocalEulerAngles({0, 0, 45});
  tail.GetNode()->SetAsFirstSibling();
}

// Dresses a RoundFace as a food's button, and gives the place for the food's picture.
Ref<UiImage> DressFoodButton(Ref<Node> button, Ref<Node> place) {
  const Ref<Node> face = button->Find("Face");
  face->SetParent(Ui::Box(button, "Look").GetNode(), Keep::LocalPose);
  face->FindDescendant("Gloss")->SetActive(false);  // the dish covers it
  AddTail(face, Anchor::Top, 44, Palette::White);
  Ui::Shape(face, "Dish", Palette::Ivory, Infinity).Fill(Insets::All(0.14f * FoodButtonSize));
  button->Get<UiRect>()->SetAnchoredPosition(BelowFood);
  AddPopIn(button, Floating());
  Follow(button, place, 0);
  return Ui::Picture(face, "Food").Fill(Insets::All(0.17f * FoodButtonSize));
}

void AddHeart(Ui::Parent parent, float size) {
  Ui::Icon(parent, "heart", size).Named("Rim");
  Ui::Icon(parent, "heart", 0.86f * size, Palette::Red)->bottomTint = Palette::Blush;
  // A small heart for a highlight: with one picture for everything, the whole panel is a single draw call.
  Ui::Icon(parent, "heart", 0.2f * size, Palette::White.WithAlpha(0.7f))
      .Named("Shine")
      .At(Anchor::Middle, Vec2{-0.19f, 0.13f} * size);
}

}  // namespace

const std::vector<SpritePtr>& RestaurantFoodPictures() {
  using namespace RestaurantModels;
  const Portrait front{.angles = {22, 180}, .zoom = 0.96f};
  static const std::vector<SpritePtr> pictures{
      Portrait(front).Add(MudPie()).ToSprite(), Portrait(front).Add(Flower()).ToSprite(),
      Portrait(front).Add(Bottle()).Add(BottleWater()).ToSprite(), nullptr, nullptr};
  return pictures;
}

Ref<UiButton> AddSourceButton(const Garden& garden, std::string name, Ref<Node> source, FoodItemType food,
                              FoodButton kind) {
  const Color color = kind == FoodButton::Take ? Palette::Green : Palette::Orange;
  const auto button = Ui::IconButton(garden.markers, std::move(name), "", color, FoodButtonSize, PressSound).Hidden();
  const Ref<UiImage> picture = DressFoodButton(button.GetNode(), source);
  picture->sprite = RestaurantFoodPictures().at(static_cast<std::size_t>(food));
  button->Get<KeptOnScreen>()->margins = MarginsFor(food);
  if (kind == FoodButton::Make) {
    const auto badge = Ui::Shape(picture->GetNode()->Parent(), "Badge", color, Infinity).Size(62, 62);
    Ui::Icon(badge.At(Anchor::BottomRight, {-28, 28}), "plus", 38);
  }
  return button;
}

Template<TeaPartyWorldToCanvasPos> CollectIconTemplate() {
  return {"CollectIcon", [](Ref<Node> root) {
            Ui::RoundFace(Ui::On(root), "", "", Palette::Green, FoodButtonSize, PressSound);
            root->Add<TouchInput>();
            const auto look = root->Add<CollectIconLook>();
            look->picture = DressFoodButton(root, nullptr);
          }};
}

Ref<Node> AddOrderBubble(const Garden& garden, Ref<Node> table, Color rim) {
  const auto bubble = Ui::HitArea(garden.markers, table->Name() + "Order").Pin(Anchor::Bottom, {}, Vec2(BubbleSize));
  const auto face = Ui::Box(Ui::Box(bubble, "Look"), "Face");
  const auto disc = Ui::Panel(face, "Disc", rim, Infinity);
  AddTail(face, Anchor::Bottom, 64, rim);
  Ui::Shape(disc, "Paper", Palette::White, Infinity).Fill(Insets::All(11));
  const Ref<Node> wishes = Ui::Box(face, "Wishes").GetNode();
  wishes->Add<UiRing>();
  wishes->SetLocalScale(One * WishZoom);

  const Ref<Node> node = bubble.Hidden().GetNode();
  node->Add<TouchInput>();
  face.GetNode()->Add<UiGroup>();
  const auto squash = node->Add<Ui::PressSquash>();
  squash->face = face.GetNode();
  squash->sound = PressSound;
  AddPopIn(node, Floating());
  Follow(node, table, BubbleHeight);
  node->Get<KeptOnScreen>()->margins = BubbleMargins;
  node->Get<KeptOnScreen>()->isOrder = true;
  return node;
}

Ref<CollectingItemsUIPanel> AddHeartsPanel(const Garden& garden, int hearts) {
  constexpr float Pitch = HeartSize + 8, Padding = 14;
  const auto pill =
      Ui::Panel(garden.hud, "Hearts", Palette::Ivory, Infinity)
          .Pin(Anchor::TopRight, {-Ui::Gap, -Ui::Gap / 2}, {hearts * Pitch + 2 * Padding, HeartSize + Padding})
          .Hidden();
  pill->catchesTouches = false;
  const auto panel = pill.GetNode()->Add<CollectingItemsUIPanel>();
  for (int i = 0; i < hearts; ++i) {
    const auto slot =
        Ui::Box(pill, "Heart").Size(HeartSize, HeartSize).At(Anchor::MiddleLeft, {Padding + (i + 0.5f) * Pitch, 0});
    Ui::Icon(slot, "heart", 0.82f * HeartSize, Lerp(Palette::Blush, Palette::Stone, 0.4f));
    const auto toggle = slot.GetNode()->Add<UiToggle>();
    toggle->mark = Ui::Box(slot, "Won").Hidden().GetNode();
    AddHeart(Ui::Box(toggle->mark, "Look"), 1.1f * HeartSize);
    AddPopIn(toggle->mark, Clip("Rest", 1, Clip::Loop));
    panel->toggles.push_back(toggle);
  }
  return panel;
}

Ref<Node> AddFlyingHeart(const Garden& garden) {
  const auto heart = Ui::Box(garden.markers->GetNode()->Parent(), "FlyingHeart").Size(FlyingHeartSize, FlyingHeartSize);
  AddHeart(Ui::Box(heart.At(Anchor::Middle), "Look"), FlyingHeartSize);
  AddPopIn(heart.GetNode(), Beating());
  return heart.Hidden().GetNode();
}

}  // namespace Content::TeaGarden
