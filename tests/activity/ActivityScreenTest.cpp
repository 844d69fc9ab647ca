/*
 * Runs the shared activity effects on a small meadow and checks what the player would see and
 * hear: photos, counters, pop-ups, sky, scenery, light and shadow. BuildMeadow puts the things on
 * the stage, the ActivityScreen fixture runs it in a Driver, and The finds a component by type, so
 * tests need no handles of their own. Most checks step the clock to just before and just after a
 * moment, which makes the step lengths part of what is tested. Sounds are read from a journal that
 * is emptied when taken. The aspect ratio and painter tests at the end do without the fixture.
 */
#include "activity/scenery/LightingEffects.h"
#include "activity/scenery/TexturePainter.h"
#include "activity/ui/LearningGoals.h"
#include "content/effects/ActivityScreen.h"
#include "content/effects/Backdrops.h"
#include "content/effects/Reactions.h"
#include "content/figures/Bear.h"
#include "content/scenery/Outdoors.h"
#include "content/toybox/ToyBricks.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Translations.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Ui.h"
#include "foundation/app/QualityControl.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace Content;

class BrickCloud : public CloudDispenserUIElement {
 protected:
  // Ignores the position it is given and takes the first template, so templates must not be empty
  // when an item is made; BuildMeadow supplies one.
  Ref<Node> CreateNewElement(Vec3) override { return templates.front().SpawnableTransform.Instantiate(); }
};

// Tapping the bear takes its photo.
void BuildMeadow(Ref<Node> stage) {
  Outdoors::AddCamera(stage, {0, 3, -11}, {0, 2.2f, 0});
  const auto lighting = Outdoors::AddCountryside(stage);
  stage->AddChild("Light")->Add<LightingEffects>()->directionalLight = lighting;
  AddSun(stage, {-9, 7, 20}, 5);
  AddMoon(stage, {11, 7, 20});
  AddRainCloud(stage, {4, 5.4f, 8});
  AddScrollingHedgerow(stage, Forward * 10, 40, 4);

  const auto bear = stage->AddChild("Bear", Zero, Euler(0, 180, 0));
  AddBearBody(bear, Bear::Tuvva);
  AddScalingShadow(bear, 2);
  const auto photos = AddPhotoEffect(stage);
  AddSnapshotCamera(photos, stage, {0, 1.6f, -5.5f}, Up * 1.1f);
  // Gives the tests a simple way to ask whether a tap got through: a camera click in the journal
  // means that the bear was reached.
  MakeTappable(bear, {1, 1, 1})->onTap.Wire(photos, [=] { photos->TakePhoto(bear->Position()); });

  const auto canvas = Ui::Canvas(stage, "Hud");
  AddCounter(canvas, 3);
  AddBigNumber(canvas);
  // The brick is made draggable as well as rigged, because the cloud test looks for it by its drag
  // component.
  AddDispenserCloud<BrickCloud>(canvas, "Cloud").At(Anchor::BottomLeft, {220, 160})->templates = {
      {{"CloudBrick", [](Ref<Node> root) { AddBrickRig(root, {}), MakeDraggable(root); }}}};
  AddScreenSplat(stage);
}

class ActivityScreen : public testing::Test {
 protected:
  // Searches afresh at each call and gives an empty Ref when there is no such component, which is
  // how tests check that something has gone.
  template <class T>
  static Ref<T> The() {
    return Scenes::FindFirst<T>();
  }
  // Empties the journal as it counts, so two ids from the same stretch of time cannot be counted
  // one after the other.
  int TimesHeard(const char* id) { return static_cast<int>(std::ranges::count(app.TakeJournal().sounds, id)); }

  // Each call adds another display with the same activityId, so a second call in one test counts
  // as a return to the same activity. The display is handed back so that a test can still change
  // it before the pop-up is due.
  Ref<ActivityLearningGoalDisplay> VisitActivity() {
    Translations::Add("English", "en", {{"Test/idea", "Count the cups together as you lay the table."}});
    return Node::Create("Goals")->Add<ActivityLearningGoalDisplay>([](ActivityLearningGoalDisplay& display) {
      display.activityId = "meadow";
      display.playIdeaId = "Test/idea";
      display.learningLabelLeft = LearningGoal::LearnCounting;
      display.learningLabelRight = LearningGoal::PlayTogether;
    });
  }

  Drive::Driver app{BuildMeadow, {.size = {640, 360}}};
};

TEST_F(ActivityScreen, ACollectablePopsFliesAndFillsTheFirstEmptySlot) {
  const auto counter = The<CounterUIController>();
  const auto star = Node::Create("Star");
  // Starts at -1 so that a callback that never ran can be told from one that ran while the first
  // slot was still empty.
  int nextWhenCalled = -1;
  counter->SpawnCollectableUI(star, {counter, [&] { nextWhenCalled = counter->Next(); }});
  app.Step(0.3f);
  // The star goes while its picture is on the way, so the flight must not depend on the node it
  // started from.
  Destroy(star);
  app.Step(1);
  EXPECT_TRUE(Near(The<TransitionUIElement>()->collectableCounter->Position(), counter->counterUI[0]->Position(), 10));
  // At 1.3 s the picture has arrived but the slot does not count as filled yet. By 1.45 s it does,
  // and the callback already sees 1, so the slot is filled before the callback runs.
  EXPECT_EQ(counter->Next(), 0);
  app.Step(0.15f);
  EXPECT_EQ(nextWhenCalled, 1);
  EXPECT_FALSE(The<TransitionUIElement>());
}

TEST_F(ActivityScreen, PhotosLeaveTogetherAWhileAfterTheLastAndAreFreed) {
  const auto effect = The<RenderTexturePhotoEffect>();
  std::vector<float> leftAt;
  effect->onPhotosCleared.Add(effect, [&] { leftAt.push_back(Time::Now()); });
  app.Tap("Bear");
  app.Step(1);
  app.Tap("Bear");
  const float second = Time::Now();
  EXPECT_EQ(TimesHeard("sfx_emb_camera_click"), 2);
  app.Step(1);
  // A weak pointer does not keep the texture alive, so finding it expired later proves that nobody
  // else holds it either.
  const std::weak_ptr snapshot = The<RenderTexturePhoto>()->photoImage->texture;
  EXPECT_EQ(snapshot.lock()->Pixels().At(5, 5).a, 255);

  app.Step(4);
  // Both times are measured from the second photo: the first, taken 1 s earlier, stays about 4.5 s
  // so that the two leave together, 0.2 s apart.
  EXPECT_THAT(leftAt, ElementsAre(testing::FloatNear(second + 3.5f, 0.05f), testing::FloatNear(second + 3.7f, 0.05f)));
  EXPECT_EQ(TimesHeard("sfx_emb_photo_swish"), 2);
  EXPECT_TRUE(snapshot.expired() && !The<RenderTexturePhoto>());
}

TEST_F(ActivityScreen, ATapOnLeavingPhotosDoesNotLoseTheCallback) {
  const auto effect = The<RenderTexturePhotoEffect>();
  int calls = 0;
  app.Tap("Bear");
  app.Step(1);
  effect->ClearPhotos({effect, [&] { ++calls; }});
  app.Step(0.2f);
  // Lands on the photo 0.2 s after it was told to leave. The callback must still come, once,
  // between 1.1 and 1.4 s after ClearPhotos.
  app.Tap("FramedPicture");
  app.Step(0.9f);
  EXPECT_EQ(calls, 0);
  app.Step(0.3f);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActivityScreen, LearningGoalsPauseTheFirstVisitOnly) {
  VisitActivity();
  // The pop-up is due about 2 s after the visit begins: not there at 1.9 s, there at 2.1 s with
  // time stopped.
  app.Step(1.9f);
  EXPECT_FALSE(The<LearningGoalView>());
  app.Step(0.2f);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Preferences::GetInt("wenmoor.activity.viewed.meadow"), 1);
  app.Tap("CloseLearningGoals");
  EXPECT_EQ(Time::Scale(), 1);

  VisitActivity();
  app.Step(3);
  EXPECT_FALSE(The<LearningGoalView>());
  // Walks the goals by number from 0 to UnderstandFeelings, so the values between them must have
  // no gaps.
  for (int goal = 0; goal <= static_cast<int>(LearningGoal::UnderstandFeelings); ++goal) {
    const Ref<Node> icon =
        Assets::LoadTemplate(LearningGoalView::MapPath(static_cast<LearningGoal>(goal))).Instantiate();
    EXPECT_NE(icon->GetInChildren<UiText>()->Text(), "") << "goal " << goal;
  }
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

TEST_F(ActivityScreen, ThePlainPopUpSkipsTheLowestQualityAndClosesWithTheBackKey) {
  const auto quality = QualityControl::Create();
  quality->SetLowQuality();
  VisitActivity();
  app.Step(2.1f);
  EXPECT_FALSE(The<LearningGoalView>());

  quality->SetMediumQuality();
  // Set after the display is made but well before its 2 s are up, in time to decide which view
  // opens.
  VisitActivity()->isSystem = true;
  app.Step(2.1f);
  EXPECT_TRUE(The<LearningGoalViewSystem>());
  app.Back();
  app.Step(0.1f);
  EXPECT_FALSE(The<LearningGoalView>());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ActivityScreen, APanelTurnedBackMidSlideCallsBackOnlyForTheLastSlide) {
  const auto panel = The<PanelTransition>();
  Strings done;
  panel->HideUI({panel, [&] { done.push_back("hidden"); }});
  app.Step(0.4f);
  EXPECT_GT(panel->group->AnchoredPosition().y, 100);
  panel->ShowUI({panel, [&] { done.push_back("shown"); }});
  app.Step(0.6f);
  // The hide was cut short at 0.4 s, so its callback must stay silent; otherwise the caller would
  // take the panel for hidden while it slides back into view.
  EXPECT_THAT(done, ElementsAre("shown"));
  EXPECT_EQ(panel->group->AnchoredPosition().y, 0);
}

TEST_F(ActivityScreen, PretendPhotosTakeTurnsAndASwipeSendsThemItsWay) {
  const auto stage = Node::CreateDormant("Album");
  const std::vector pictures{Texture::Create(1, 1), Texture::Create(1, 1)};
  const auto effect = AddPretendPhotoEffect(stage, pictures, Scenes::FindNode("Bear"));
  stage->Wake();
  app.StepOnce();
  effect->DoDelayedPictureEffect(0.2f);
  app.Step(1);
  const auto photo = The<RenderTexturePhoto>();
  // The first picture asked for is entry 1 of the list, not entry 0.
  EXPECT_EQ(photo->photoImage->texture, pictures[1]);
  const Vec2 rest = photo->GetPosition();
  // A flick to the right at constant height, so the photo should leave to the right; 500 is
  // measured from where it rested, copied beforehand.
  app.Flick("0.5,0.6", "0.7,0.6");
  app.Step(0.5f);
  EXPECT_GT(photo->GetPosition().x, rest.x + 500);
  app.Step(0.7f);
  EXPECT_FALSE(The<RenderTexturePhoto>());
}

TEST_F(ActivityScreen, ASplatAndANumberRunTheirCourseOnce) {
  const auto splat = The<ScreenSplatEffect>();
  int splats = 0;
  splat->onSplat.Add(splat, [&] { ++splats; });
  // The calls come at 0, 1.7 and 1.9 s. The third falls 0.2 s into the second splat and is
  // ignored, which leaves two.
  for (const float wait : {1.7f, 0.2f, 0.f}) splat->ShowSplat(Palette::Butter), app.Step(wait);
  EXPECT_EQ(splats, 2);

  The<CountCollectableNumber>()->Reveal(3);
  app.Step(1.5f);
  // The number is still up at 1.5 s and keeps this tap from the bear. The next one, at 3.1 s, gets
  // through, so one click is heard for two taps.
  app.Tap("Bear");
  app.Step(1.6f);
  app.Tap("Bear");
  EXPECT_EQ(TimesHeard("sfx_emb_camera_click"), 1);
}

TEST_F(ActivityScreen, AnimateInStartsFromTheSameSizeEveryTime) {
  const auto parent = Node::Create("Scaled"), node = parent->AddChild("Popper");
  parent->SetLocalScale(One * 2);
  node->Add<AnimateIn>([&](AnimateIn& popper) { popper.localScaleAffector = parent->Add<UiRect>(); });
  // The parent is twice the normal size, so a world scale of 1 means a local scale of 0.5. The
  // second round would show a start size worked out from whatever size the first had left behind.
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_NEAR(node->WorldScale().x, 0.67f, 1e-3);
    app.Step(0.4f);
    EXPECT_NEAR(node->WorldScale().x, 1, 1e-3);
    node->SetActive(false);
    node->SetActive(true);
  }
}

TEST_F(ActivityScreen, AnItemTappedOutOfTheCloudIsNotLeftMidDrag) {
  app.Tap("Cloud");
  // The cloud does not answer taps until EnableUI, so the single spawn sound below belongs to the
  // second tap.
  EXPECT_FALSE(The<BaseDraggableBrick>());
  The<BrickCloud>()->EnableUI();
  app.Tap("Cloud");
  EXPECT_EQ(TimesHeard("sfx_emb_item_spawn"), 1);
  EXPECT_TRUE(The<BrickConnectivity>()->bodyCollider->IsActiveAndEnabled() && !The<BaseDraggableBrick>()->IsDragging());
}

TEST_F(ActivityScreen, TheSkyAnswersTapsAndRainStopsByItself) {
  for (const char* thing : {"Sun", "Sun", "Moon", "Moon", "RainCloud"}) app.Tap(thing);
  // The second taps on the sun and the moon come while the first answer is still running and add
  // no sound.
  EXPECT_THAT(app.TakeJournal().sounds, ElementsAre("sfx_sun", "sfx_moon", "sfx_cloud"));
  const auto rain = The<Cloud2022>()->rainParticleSystem;
  app.Step(7.5f);
  EXPECT_GT(rain->ParticleCount(), 0);
  app.Step(3);
  EXPECT_EQ(rain->ParticleCount(), 0);
  app.Monkey(10);
  EXPECT_THAT(app.TakeJournal().missing, IsEmpty());
}

TEST_F(ActivityScreen, TheHedgerowStaysUnbrokenWhileAOneShotPiecePassesOnce) {
  const auto scroller = The<ScrollingBackgroundController>();
  const int looping = CountOf(scroller->ActiveBackgrounds());
  const auto station = scroller->backgroundTemplates.front().Instantiate();
  // Marks the piece as one that is not sent round again. It joins exactly at the end of the chain,
  // so it leaves no gap as it passes.
  station->type = AbstractScrollingBackground::Types::Oneshot;
  station->Initialize(scroller);
  station->PutStartAt(scroller->EndOfChain());
  scroller->AddBackground(station);
  app.Step(20);

  const auto& chain = scroller->ActiveBackgrounds();
  EXPECT_FALSE(station);
  // An assertion that stops the test, because the loop below indexes the chain up to this count.
  ASSERT_EQ(CountOf(chain), looping);
  EXPECT_LE(chain.front()->startBounds->Position().x, scroller->startBounds->Position().x);
  for (int i = 1; i < looping; ++i)
    EXPECT_TRUE(Near(chain[i]->startBounds->Position(), chain[i - 1]->endBounds->Position(), 0.01f));
}

TEST_F(ActivityScreen, TheLightAndAShadowFadeAndComeBack) {
  const Lighting before = Lighting::Current();
  LightingEffects::Instance()->SetIntensity(0.2f, 1);
  LightingEffects::Instance()->SetDirection({90, 0, 0}, 0);
  Scenes::FindNode("Bear")->SetPosition({1, 2.02f, 0});
  app.Step(0.5f);
  // Halfway through a 1 s fade from 1 to 0.2 the factor is 1 - 0.8 * 0.5 = 0.6.
  EXPECT_NEAR(Lighting::Current().sun.r, before.sun.r * 0.6f, 0.02f);
  EXPECT_TRUE(Near(Lighting::Current().toSun, Up));
  // The shadow follows the bear to x = 1 but stays down at 0.02 instead of rising with it to 2.02,
  // and shrinks to show the height.
  EXPECT_TRUE(Near(The<ScalingShadow>()->Position(), {1, 0.02f, 0}));
  EXPECT_NEAR(The<ScalingShadow>()->GetNode()->LocalScale().x, 1.4f, 1e-3);

  LightingEffects::Instance()->ResetLight();
  app.Step(1);
  EXPECT_NEAR(Lighting::Current().sun.r, before.sun.r, 1e-4);
  // The direction from before the change need not have length 1, so it is normalized for the
  // comparison.
  EXPECT_TRUE(Near(Lighting::Current().toSun, Normalized(before.toSun)));
}

TEST_F(ActivityScreen, OnlyAnImageInFrontOfTheBearBlocksIt) {
  const auto canvas = Ui::Canvas(Scenes::FindNode("Hud"), "Blockers");
  const auto blocking = canvas.GetNode()->Add<UIBlockingController>();
  const auto bear = Scenes::FindNode("Bear");
  EXPECT_FALSE(blocking->IsObjectBlocked(bear));
  // The square covers 60 by 60 in a corner, away from the bear in the middle: having an element in
  // the list is not enough, it must lie over the target.
  blocking->uiElements = {Ui::Shape(canvas, "Corner", Color::Red).Pin(Anchor::TopRight, {}, {60, 60})};
  EXPECT_FALSE(blocking->IsObjectBlocked(bear));
  blocking->uiElements.push_back(Ui::Shape(canvas, "Sheet", Color::Red).Fill());
  EXPECT_TRUE(blocking->IsObjectBlocked(bear));

  const auto second = Node::Create("Second");
  second->Add<UIBlockingController>();
  app.StepOnce();
  // A second controller removes itself with its whole node, so Instance goes on meaning the first.
  EXPECT_FALSE(second);
  EXPECT_EQ(UIBlockingController::Instance(), blocking);
}

TEST(ScreenAspectRatioOffset, MovesItsGroupOnANearlySquareScreenOnly) {
  // The ratios are 4:3, about 1.33, and 16:9, about 1.78; only the first is square enough for the
  // group to move.
  for (const auto& [size, moves] : {std::pair{Vec2i{1024, 768}, true}, {Vec2i{1280, 720}, false}}) {
    Drive::Driver app{[](Ref<Node> stage) {
                        Outdoors::AddCamera(stage, {0, 3, -11}, Zero);
                        stage->Add<ScreenAspectRatioOffset>([&](ScreenAspectRatioOffset& o) {
                          o.group = stage->AddChild("Group");
                          o.offsetPosition = stage->AddChild("Closer", {0, 1, -2});
                        });
                      },
                      {.size = size}};
    EXPECT_EQ(Scenes::FindNode("Group")->Position(), (moves ? Vec3(0, 1, -2) : Zero)) << size.x;
  }
}

TEST(TexturePainter, StrokesAreClippedAtTheEdgesAndCleared) {
  const TexturePtr paper = Texture::Create(8, 8);
  const auto painted = [&] { return std::ranges::count(paper->Pixels().pixels, Pixel::From(Color::Red)); };
  TexturePainter painter(paper, Color::White);
  EXPECT_TRUE(painter.TryApplyBrush({4, 0}, Color::Red, 0));
  EXPECT_EQ(painted(), 5);
  painter.Clear();
  // The last pixel of an 8 by 8 texture, where the brush hangs over two edges at once. Without the
  // Clear before it, the five red pixels of the first stroke would be counted again.
  painter.SetBrushPosition({7, 7});
  EXPECT_TRUE(painter.TryApplyBrush(Color::Red, 1));
  EXPECT_EQ(painted(), 3);
}

}  // namespace
}  // namespace Testing
