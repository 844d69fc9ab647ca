/*
 * Drives buttons, toggles, sliders, text inputs and scroll views with a simulated finger, keyboard
 * and wheel, and checks their values and the events they send. Each test places its controls, acts
 * on them over a number of steps, and compares the result; several also call the control from
 * code, to see that both ways obey the same rules. The scroll tests share one list, whose scroll
 * offset is 0 at the top and grows as the content moves up, while the normalised position runs the
 * other way, from 1 at the top to 0 at the end.
 */
#include "tests/engine/ui/UiFixture.h"

namespace Testing {
namespace {

// Keeps the finger that pressed it.
class PointerKeeper : public Component, public IPressReceiver {
 public:
  // Kept so that a test can end or hand on the drag while the finger is still down.
  PointerEvent pointer;
  void OnPointerDown(PointerEvent pressed) override { pointer = pressed; }
};

class DragCounter : public Component, public IDragReceiver {
 public:
  int drags = 0;
  void OnDrag(PointerEvent) override { ++drags; }
};

class Controls : public UiFixture {
 protected:
  template <class T>
  Ref<T> PutControl(Ref<Node> parent, const Rect& area) {
    // The control shares its node with an image, which gives the finger a graphic to hit.
    return Put<UiImage>(parent, area)->GetNode()->Add<T>();
  }

  Finger finger;
};

// A list 400 high, over content of 1400.
class ScrollViews : public Controls {
 protected:
  // The view is declared further down, but its initialiser runs before this body, so it can be
  // used here. Pinning the content to the top left makes its anchored y the distance scrolled, up
  // to 1400 - 400 = 1000.
  ScrollViews() {
    view->content = Put(view->GetNode(), {});
    view->content->Pin(Anchor::TopLeft, {}, {300, 1400});
  }
  float Scrolled() const { return view->content->AnchoredPosition().y; }

  Ref<UiScrollView> view = PutControl<UiScrollView>(root, {0, 50, 300, 400});
};

TEST_F(Controls, ALockedButtonIgnoresFingersAndCode) {
  const auto button = PutControl<UiButton>(root, {0, 0, 100, 100});
  int clicks = 0;
  button->onClick.Add(Unowned, [&] { ++clicks; });
  finger.Tap(Vec2(50, 50));
  button->Click();
  EXPECT_EQ(clicks, 2);

  button->SetInteractable(false);
  finger.Tap(Vec2(50, 50));
  button->SetInteractable(true);
  // The button is unlocked again by now, so what stops the tap and the call from code is the group
  // above it alone.
  root->Add<UiGroup>()->interactable = false;
  finger.Tap(Vec2(50, 50));
  button->Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
  const auto group = root->Add<UiToggleGroup>();
  const auto a = PutControl<UiToggle>(root, {0, 0, 100, 100}), b = PutControl<UiToggle>(root, {100, 0, 100, 100});
  Strings heard;
  for (auto [toggle, name] : {std::pair{a, "a"}, {b, "b"}}) {
    toggle->SetGroup(group);
    // The name is copied because the loop variable is gone by the time the toggle changes.
    toggle->onChanged.Add(Unowned, [&, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
  }
  a->SetOn(true);
  finger.Tap(Vec2(150, 50));
  // A second tap on the toggle that is on leaves it on and sends nothing, as the group may not be
  // left empty this way.
  finger.Tap(Vec2(150, 50));
  // Silence covers the whole group: the other toggle goes off too, but neither change is heard.
  a->SetOnSilently(true);
  EXPECT_THAT(heard, ElementsAre("a true", "a false", "b true"));
  EXPECT_FALSE(b->IsOn());
}

TEST_F(Controls, ASliderStepsAndClamps) {
  const auto slider = PutControl<UiSlider>(root, {100, 0, 200, 50});
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  std::vector<float> heard;
  slider->onChanged.Add(Unowned, [&](float value) { heard.push_back(value); });
  // 63 of 200 units is 3.15 of 10, which rounds to 3. The finger then leaves the slider far beyond
  // its end and still holds it, so the value stops at 10.
  finger.Down(Vec2(163, 20));
  finger.MoveTo(Vec2(900, 300));
  finger.Up();
  // Setting the value it already has must not send a third event.
  slider->SetValue(10);
  EXPECT_THAT(heard, ElementsAre(3, 10));
}

TEST_F(Controls, ATextInputEditsWholeCharactersAndFiltersNumbers) {
  const auto input = PutControl<UiTextInput>(root, {0, 0, 200, 50});
  Strings ended;
  input->onEndEdit.Add(Unowned, [&](const std::string& text) { ended.push_back(text); });
  const auto type = [](std::string text, std::vector<KeyboardKey> keys) {
    Input::Inject::Text(text);
    for (KeyboardKey key : keys) Input::Inject::KeyStroke(key);
    Step(10);
  };

  // No input has been tapped yet, so these letters must not turn up later.
  type("unheard", {});
  finger.Tap(Vec2(50, 20));
  // The caret steps back over "ü", and Backspace takes the whole "€", although it is three bytes
  // in UTF-8. That leaves "aéü"; the "x" then goes in before the "ü", and Delete from Home takes
  // the "a".
  type("aé€ü", {KeyboardKey::LeftArrow, KeyboardKey::Backspace});
  type("x", {KeyboardKey::Home, KeyboardKey::Delete, KeyboardKey::Enter});
  EXPECT_FALSE(Input::IsTextEntryActive());

  input->SetText("");
  input->content = TextContent::Decimal;
  finger.Tap(Vec2(50, 20));
  // The letter, the second point and the minus that is not at the front are dropped, which leaves
  // "-1.50". The tap elsewhere then ends the edit.
  type("-1a.5.-0", {});
  finger.Tap(Vec2(500, 400));

  // A field that is only read still starts and ends an edit, here ended by hiding its node, but
  // neither the digit nor Backspace changes it.
  input->readOnly = true;
  finger.Tap(Vec2(50, 20));
  type("7", {KeyboardKey::Backspace});
  input->GetNode()->SetActive(false);
  EXPECT_THAT(ended, ElementsAre("éxü", "-1.50", "-1.50"));
}

TEST_F(ScrollViews, ContentStaysUnderTheFingerAndCoastsOnlyAfterAFlick) {
  // The button covers the whole content, so each drag begins on it and has to be taken from it by
  // the list.
  const auto button = PutControl<UiButton>(view->content->GetNode(), {0, 0, 300, 1400});
  button->onClick.Add([] { ADD_FAILURE() << "A drag clicked."; });
  finger.Drag(Vec2(100, 100), Vec2(150, 300));
  const float dragged = Scrolled();
  EXPECT_NEAR(dragged, 200, 11);
  StepSeconds(1);
  // The finger came to rest before it lifted, so there is no speed left to coast on.
  EXPECT_NEAR(Scrolled(), dragged, 2);
  EXPECT_FALSE(button->IsPressed());

  finger.Flick(Vec2(100, 100), Vec2(100, 250));
  ASSERT_TRUE(StepUntil([&] { return view->velocity == Vec2(); }, 4));
  // The flick itself is only 150 long, so a gain of over 400 has to come from coasting. The
  // sideways part of the first drag must leave x at 0, too.
  EXPECT_GT(Scrolled(), dragged + 400);
  EXPECT_EQ(view->content->AnchoredPosition().x, 0);
}

TEST_F(ScrollViews, TheEndsGiveAndSpringBack) {
  finger.Down(Vec2(100, 400));
  finger.MoveBy({0, -300}, 0.2f);
  const float stretched = Scrolled();
  // Past the end the content gives way by less than the finger's 300, and the normalised position
  // goes above 1 meanwhile.
  EXPECT_LT(stretched, -60);
  EXPECT_GT(stretched, -200);
  EXPECT_GT(view->NormalizedPosition().y, 1);
  finger.Up();
  StepSeconds(1.5f);
  EXPECT_EQ(view->NormalizedPosition(), Vec2(0, 1));

  // Fast enough to overshoot the far end, where the list must also come to rest exactly.
  view->velocity = {0, 8000};
  StepSeconds(2);
  EXPECT_EQ(view->NormalizedPosition(), Vec2(0, 0));
  EXPECT_NEAR(Scrolled(), 1000, 0.1f);
}

TEST_F(ScrollViews, TheWheelScrollsAndStopsAtTheEnd) {
  Input::Inject::Wheel({100, 100}, {0, -2});
  StepSeconds(1);
  EXPECT_NEAR(Scrolled(), 2 * view->wheelStep, 1);
  Input::Inject::Wheel({100, 100}, {0, 9});
  // Checked at each step, since an overshoot that sprang back would not show in the final value.
  for (int i = 0; i < 30; ++i, Step()) EXPECT_GE(Scrolled(), 0);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViews, AnAxisWithNothingToScrollReadsZeroHoweverItIsPulled) {
  view->horizontal = true;
  // Smaller than the view both ways, so there is no distance to divide by, and the position has to
  // read as zero even while pulled.
  view->content->SetSize({200, 100});
  finger.Down(Vec2(100, 400));
  finger.MoveBy({400, -300}, 0.2f);
  EXPECT_EQ(view->NormalizedPosition(), Vec2(0, 0));
  finger.Up();
  StepSeconds(1.5f);
  EXPECT_TRUE(ShowsAt(view->content, {0, 350, 200, 100}));
}

TEST_F(ScrollViews, JumpingToTheEndSeesRowsAddedInTheSameStep) {
  const Ref<Node> content = view->content->GetNode();
  content->Add<UiColumn>();
  content->Add<UiFitter>();
  Ref<UiRect> row;
  for (int i = 0; i < 30; ++i) row = Put(content, {0, 0, 10, 100});
  // No step has run since the rows were added, so this call must settle the layout first. With the
  // old height of 1400 it would stop well short of the last of the 3000 units.
  view->SetNormalizedPosition({0, 0});
  EXPECT_TRUE(ShowsAt(row, {0, 50, 300, 100}));
}

TEST_F(ScrollViews, TheNormalisedPositionGoesBeyondTheEndsAndSpringsBack) {
  for (const float progress : {-0.5f, 1.25f}) {
    view->SetNormalizedPosition({0, progress});
    // There are 1000 units to scroll, so -0.5 gives 1500, beyond the end, and 1.25 gives -250,
    // above the top.
    EXPECT_NEAR(Scrolled(), (1 - progress) * 1000, 0.01f) << progress;
    EXPECT_NEAR(view->NormalizedPosition().y, progress, 1e-5f) << progress;
    StepSeconds(1.5f);
    EXPECT_EQ(view->NormalizedPosition().y, Clamp01(progress)) << progress;
  }
}

// The sticker strip does both as it pulls a sticker out: the list must then go its own way while the finger goes on.
TEST_F(ScrollViews, AFingerThatCodeEndsOrHandsOnNoLongerMovesTheList) {
  const auto item = Put<UiGraphic>(view->content->GetNode(), {0, 0, 300, 1400})->GetNode()->Add<PointerKeeper>();
  // Far from the finger's path, so the drags it counts can only come from the handing on.
  const auto elsewhere = Put<DragCounter>(root, {600, 0, 100, 100});
  for (const bool handedOn : {false, true}) {
    finger.Down(Vec2(100, 400));
    finger.MoveBy({0, -200}, 0.2f);
    ASSERT_TRUE(view->IsDragging());
    const float stretched = Scrolled();
    EXPECT_LT(stretched, -50);
    if (handedOn) {
      item->pointer->Retarget(elsewhere->GetNode());
    } else {
      view->OnEndDrag(item->pointer);
    }
    finger.MoveBy({0, -100}, 0.2f);
    EXPECT_FALSE(view->IsDragging()) << handedOn;
    EXPECT_GT(Scrolled(), stretched) << handedOn;  // on its way back, against the finger
    // The finger stays down while the list springs home, and the next round then starts from the
    // top again.
    finger.Hold(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.05f) << handedOn;
    finger.Up();
  }
  EXPECT_GT(elsewhere->drags, 5);
}

}  // namespace
}  // namespace Testing
