/*
 * Tries what the player sees and taps in the hunt: the map, the markers, the gem, the confetti,
 * the vignette, and the flag, tree and pippies of the scenery. Two fixtures build a small beach
 * through AddDay, one adding the hunt's screen pieces and the other its tappable scenery, and a
 * Driver supplies taps and time. Most checks read the sounds from the Driver's journal together
 * with positions, angles or visibility after a given time. Taking the journal empties it, so the
 * order of those calls decides which sounds a check sees.
 */
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntSceneryTaps.h"
#include "Playpacks/BeachDay/TreasureHunt/TreasureHuntUi.h"
#include "activity/particles/ConfettiCelebration.h"
#include "content/SceneLayers.h"
#include "content/beach/Beach.h"
#include "content/beach/BeachHuntUi.h"
#include "content/beach/BeachModels.h"
#include "content/kit/MeshKit.h"
#include "content/ui/UiKit.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/UiImage.h"
#include "tests/support/Testing.h"
#include "tools/drive/Driver.h"

namespace Testing {
namespace {

using namespace KanvoVesko::BeachDay;
using namespace Content::Beach;
namespace Ui = Content::Ui;

constexpr const char* RollOut = "sfx_bd_treasurehunt_map_roll_out";
constexpr const char* MapClose = "sfx_bd_treasurehunt_map_close";

// Counts exact matches. Given a freshly taken journal, the result covers what was heard since the
// journal was last taken.
int Count(const std::vector<std::string>& sounds, std::string_view id) {
  return static_cast<int>(std::ranges::count(sounds, id));
}

// The beach with a camera of its own over free play, its screen and the hunt's screen pieces.
BeachScene AddDay(Ref<Node> stage) {
  // Fills in what the hunt's builders are handed: the beach, free play, the camera, the markers'
  // box, the safe area and the beach's own screen. The camera bears the main tag because
  // Camera::Main is used later, to aim at the scenery and to shape the vignette's picture.
  BeachScene day{stage, AddBeach(stage)};
  day.freePlay = day.beach->Find("FreePlay");
  const auto eye = stage->AddChild("Main Camera", FreePlayViewpoint, Euler(18.2f, 0, 0));
  eye->SetTag(Camera::MainTag);
  day.camera = eye->Add<Camera>();
  day.camera->fieldOfView = 40;
  const auto canvas = Ui::Canvas(stage, "Hud", 10);
  day.markers = Ui::Box(canvas, "Markers").GetNode();
  day.hud = Ui::SafeArea(canvas).GetNode();
  day.ui = stage->AddChild("BeachUI")->Add<BeachDayUIController>();
  return day;
}

// Three clue pictures, told apart by their size.
std::vector<SpritePtr> CluePictures() {
  // The tests compare sprite pointers, so three separate sprites are needed to see which one is
  // shown.
  std::vector<SpritePtr> pictures;
  for (const int size : {64, 96, 128}) {
    Portrait portrait;
    portrait.Add(Models::Gem());
    portrait.width = portrait.height = size;
    pictures.push_back(portrait.ToSprite());
  }
  return pictures;
}

class HuntScreen : public testing::Test {
 protected:
  HuntScreen()
      : app([this](Ref<Node> stage) {
          BeachScene day = AddDay(stage);
          // Something to float markers over, and to outline.
          mound = Content::AddModel(stage, Models::Gem(), {0, 0.3f, 0});
          parts = AddTreasureHuntUi(day);
          parts.vignette->includedMeshObjects = {mound};
        }) {
    // Lets the screen settle and drops the sounds of building it, so that a test's first count
    // starts at nothing.
    app.Step(0.2f);
    app.TakeJournal();
  }

  Ref<Node> Map() const { return parts.map->GetNode(); }
  // The middle of the screen is (0, 0) here, so the length of this vector is how far the map is
  // from being fully open.
  Vec2 MapPlace() const { return Vec2(parts.map->GetNode()->Find("Mover")->LocalPosition()); }

  // Filled in while the app builds its scene.
  Ref<Node> mound;
  TreasureHuntUi parts;
  // Declared last because members are constructed in order of declaration. Its constructor runs
  // the lambda that writes to mound and parts, which must exist by then.
  Drive::Driver app;
};

TEST_F(HuntScreen, TheMapRevealsEachPictureInTurnAndItsCloseButtonRollsItAwayToTheMapButton) {
  const auto pictures = CluePictures();
  parts.map->Initialize(pictures);
  parts.controller->ShowMapButton();
  // Showing the button does not open the map; the first revealed picture does.
  EXPECT_FALSE(Map()->IsActiveSelf());
  for (int i = 0; i < 3; ++i) {
    parts.map->RevealNextClue();
    EXPECT_EQ(parts.map->clueImage->sprite, pictures.at(i));
    app.Step(1.2f);
    EXPECT_TRUE(Map()->IsActive());
    EXPECT_LT(Magnitude(MapPlace()), 0.01f);
  }
  // Each reveal rolls the map out with its sound, even the second and third, which find it open
  // already.
  EXPECT_EQ(Count(app.TakeJournal().sounds, RollOut), 3);

  // Showing an open map does nothing, not even a sound.
  parts.map->Show();
  app.Step(0.5f);
  EXPECT_EQ(Count(app.TakeJournal().sounds, RollOut), 0);

  app.Tap("Close");
  EXPECT_EQ(Count(app.TakeJournal().sounds, MapClose), 1);
  app.Step(0.6f);
  EXPECT_FALSE(Map()->IsActiveSelf());
  // It went to where the map button is.
  const auto mover = parts.map->GetNode()->Find("Mover");
  // The map and its button have different parents, so their places are compared on the screen and
  // not as local positions.
  const Vec2 button = parts.controller->mapButton->GetNode()->Get<UiRect>()->LocalToScreen({});
  EXPECT_LT(Distance(mover->Get<UiRect>()->LocalToScreen({}), button), 2);
  // Hiding a map that is already closed makes no sound.
  parts.map->Hide();
  EXPECT_EQ(Count(app.TakeJournal().sounds, MapClose), 0);

  // The map button's place is where it opens from, and it comes to the middle.
  parts.map->Show();
  EXPECT_EQ(Count(app.TakeJournal().sounds, RollOut), 1);
  // After 0.15 s it is still over 50 units from the middle, and at 0.45 s it has arrived. A map
  // that simply appeared in the middle would fail the first of these checks.
  app.Step(0.15f);
  const Vec2 halfway = MapPlace();
  EXPECT_GT(Magnitude(halfway), 50);
  app.Step(0.3f);
  EXPECT_LT(Magnitude(MapPlace()), 0.01f);
  EXPECT_TRUE(Map()->IsActive());

  // The reset goes back to the first picture but keeps the list, so no new Initialize is needed.
  parts.map->ResetClues();
  parts.map->RevealNextClue();
  EXPECT_EQ(parts.map->clueImage->sprite, pictures.at(0));
}

// The back button just after the close button, or a second close, lets it roll away to the map button, where it
// vanished at once half-way; and a picture revealed while it rolls away, as when a new hunt starts at once, keeps it
// open, where it vanished with the next thing to find.
TEST_F(HuntScreen, AMapRollingAwayGoesOnToTheMapButtonUnlessAPictureIsRevealed) {
  const auto pictures = CluePictures();
  parts.map->Initialize(pictures);
  parts.controller->ShowMapButton();
  parts.map->RevealNextClue();
  app.Step(1.2f);
  app.TakeJournal();

  app.Tap("Close");
  app.Step(0.05f);
  parts.map->Hide();
  // The journal has been left alone since before the tap, so a single sound covers both the close
  // button and the second Hide.
  EXPECT_EQ(Count(app.TakeJournal().sounds, MapClose), 1);
  // This is 0.15 s into the rolling away. A Hide that cut it short would have made the map
  // inactive by now.
  app.Step(0.1f);
  EXPECT_TRUE(Map()->IsActive());
  app.Step(0.5f);
  EXPECT_FALSE(Map()->IsActiveSelf());
  const Vec2 button = parts.controller->mapButton->GetNode()->Get<UiRect>()->LocalToScreen({});
  EXPECT_LT(Distance(Map()->Find("Mover")->Get<UiRect>()->LocalToScreen({}), button), 2);

  // Tells whether a map revealed this long after Hide ends up open: active, in the middle, opaque
  // and at full size. The 2 s outlast the whole closing, so a closing that was still running would
  // have hidden the map again by the time of the check.
  const auto revealedWhileClosing = [&](float closingFor) {
    parts.map->Show();
    app.Step(0.6f);
    parts.map->Hide();
    app.Step(closingFor);
    parts.map->RevealNextClue();
    app.Step(2);
    const Ref<Node> paper = Map()->Find("Mover/Paper");
    return Map()->IsActive() && Magnitude(MapPlace()) < 0.01f && paper->Get<UiImage>()->Alpha() > 0.99f &&
           paper->LocalScale().x > 0.99f;
  };
  EXPECT_TRUE(revealedWhileClosing(0.1f));
  EXPECT_EQ(parts.map->clueImage->sprite, pictures.at(1));
  // With 0 the reveal comes before any time has passed since Hide, the tightest case. The pictures
  // still advance by one for each reveal, from index 1 to index 2.
  EXPECT_TRUE(revealedWhileClosing(0));
  EXPECT_EQ(parts.map->clueImage->sprite, pictures.at(2));
}

TEST_F(HuntScreen, TheMoverBlendsInAStraightLineAndEndsExactlyThere) {
  const auto mover = parts.map->GetNode()->Find("Mover")->Get<TreasureHuntMapOpenCloseAnimator>();
  // The map starts hidden. It is made active by hand and not with Show, so that no opening
  // movement mixes with the one being measured.
  Map()->SetActive(true);
  mover->MoveMapToMiddleInstant();
  mover->targetPosition = {300, -120};
  mover->StartRoutine(mover->MoveRectToPos(mover->GetNode(), 1));
  app.Step(0.5f);
  const Vec2 halfway = MapPlace();
  // On a straight line both axes have covered the same share of the way, such as 150 of 300 and 60
  // of 120. Half the time also brings half the distance, within 10 units.
  EXPECT_NEAR(halfway.x / 300, -halfway.y / 120, 0.02f);
  EXPECT_NEAR(halfway.x, 150, 10);
  app.Step(0.6f);
  EXPECT_LT(Distance(MapPlace(), {300, -120}), 0.01f);
  EXPECT_EQ(mover->GetNode()->LocalPosition().z, 0);
}

TEST_F(HuntScreen, MarkersFloatOverTheirMoundsAndClickWithThePressBeforeTheirCallback) {
  const auto clue = parts.controller->InstantiateTreasureHuntUIObject(mound);
  // A second marker over another node, to show that calls made with one id leave the other marker
  // alone.
  const auto other = parts.controller->InstantiateTreasureHuntUIObject(Node::Create("Elsewhere"));
  ASSERT_TRUE(clue);
  std::vector<std::string> heardAtClick;
  const auto owner = Node::Create("Owner");
  // The callback takes the journal at the moment of the click, so it holds the press sound alone.
  // The release, which comes afterwards, is left for the next take.
  clue->Initialize(4, {owner, [&] { heardAtClick = app.TakeJournal().sounds; }});
  other->Initialize(5, {});
  parts.controller->ShowInGameUI();
  app.Step(0.1f);

  app.Tap(clue);
  EXPECT_THAT(heardAtClick, ElementsAre("sfx_emb_global_ui_button_press"));
  EXPECT_THAT(app.TakeJournal().sounds, ElementsAre("sfx_emb_global_ui_button_release"));

  // A clue with no marker changes nothing; one with a marker shows or hides its picture.
  parts.controller->SetActiveClueObjectById(9, false);
  EXPECT_EQ(clue->ClueImage()->Alpha(), 1);
  parts.controller->SetActiveClueObjectById(4, false);
  EXPECT_EQ(clue->ClueImage()->Alpha(), 0);
  EXPECT_EQ(other->ClueImage()->Alpha(), 1);

  int picked = 0;
  const auto item = parts.controller->InstantiateTreasureHuntTappableClueAssetUIObject(mound);
  item->Initialize({owner, [&] { ++picked; }});
  app.Step(0.1f);
  app.Tap(item);
  EXPECT_EQ(picked, 1);

  // Removes the marker itself, unlike SetActiveClueObjectById, which hides its picture and keeps
  // it. After a short step the reference reads as empty, and the other marker is the one still
  // listed.
  parts.controller->DeactivateClueObjectById(4);
  app.Step(0.1f);
  EXPECT_FALSE(clue);
  EXPECT_THAT(parts.controller->treasureHuntActiveUIObjects, ElementsAre(other));
  // Markers and tappable items are cleared by separate calls, so both are needed to empty the
  // screen.
  parts.controller->ClearActiveTreasureHuntUIObjects();
  parts.controller->ClearActiveTreasureHuntTappableUIObjects();
  app.Step(0.1f);
  EXPECT_FALSE(other);
  EXPECT_FALSE(item);
  EXPECT_TRUE(parts.controller->treasureHuntActiveUIObjects.empty());
}

// From some places the item of a mound further back lies under the marker of a nearer one.
TEST_F(HuntScreen, AMarkerShowsNothingWhileItsPictureIsHiddenAndWinsOverTheItemUnderIt) {
  const auto clue = parts.controller->InstantiateTreasureHuntUIObject(mound);
  // Raised by 1.85 so that on the screen this item lands where the mound's marker floats.
  const auto under = Content::AddModel(mound, Models::Gem(), mound->Position() + Up * 1.85f);
  const auto item = parts.controller->InstantiateTreasureHuntTappableClueAssetUIObject(under);
  const auto owner = Node::Create("Owner");
  int clicked = 0, picked = 0;
  clue->Initialize(4, {owner, [&] { ++clicked; }});
  item->Initialize({owner, [&] { ++picked; }});
  parts.controller->ShowInGameUI();
  app.Step(0.1f);
  const Vec2 middle = Drive::Target(clue).Middle();
  // Without this overlap the tap below would miss the item anyway, and finding it not picked would
  // prove nothing.
  ASSERT_LT(Distance(middle, Drive::Target(item).Middle()), 40) << "the item under the marker";

  app.Tap(middle);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(picked, 0);

  // The group's alpha covers the whole marker, so hiding the picture leaves no empty bubble
  // behind.
  const auto bubble = clue->GetNode()->Get<UiGroup>();
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->alpha, 1);
  parts.controller->SetActiveClueObjectById(4, false);
  app.Step(0.1f);
  EXPECT_EQ(bubble->alpha, 0);
  parts.controller->SetActiveClueObjectById(4, true);
  app.Step(0.1f);
  EXPECT_EQ(bubble->alpha, 1);
}

// The gem needs time to grow to full size but is gone at once on Hide. The small burst has stopped
// by 0.6 s, while the celebration still plays at 4.5 s and is over by 5.5 s.
TEST_F(HuntScreen, TheGemTheConfettiAndTheVignetteComeAndGo) {
  parts.gem->Show();
  app.Step(1.5f);
  EXPECT_TRUE(parts.gem->GetNode()->IsActive());
  EXPECT_NEAR(parts.gem->GetNode()->Find("Gem")->LocalScale().x, 1, 0.01f);
  parts.gem->Hide();
  EXPECT_FALSE(parts.gem->GetNode()->IsActiveSelf());

  parts.controller->StartSmallConfetti();
  EXPECT_THAT(app.TakeJournal().sounds, ElementsAre("sfx_bd_common_small_confetti"));
  EXPECT_TRUE(parts.confetti->IsPlaying());
  app.Step(0.6f);
  EXPECT_FALSE(parts.confetti->IsPlaying());
  // Lets the last pieces of the small burst go before the large one starts in the same particle
  // system.
  app.Step(4);
  parts.controller->StartUIConfetti();
  EXPECT_THAT(app.TakeJournal().sounds, ElementsAre("sfx_bd_common_confetti_celebration"));
  app.Step(4.5f);
  EXPECT_TRUE(parts.confetti->IsPlaying());
  app.Step(1);
  EXPECT_FALSE(parts.confetti->IsPlaying());

  const Ref<Camera> eye = parts.vignette->vignetteCamera;
  // The vignette was given the model's root, but the layer is changed on the node that carries the
  // mesh, so that is the one to look at.
  const Ref<Node> meshNode = mound->GetInChildren<MeshRenderer>()->GetNode();
  parts.vignette->TurnOn();
  EXPECT_TRUE(eye->GetNode()->IsActive());
  EXPECT_TRUE(parts.vignette->vignetteUISceneObject->IsActive());
  EXPECT_EQ(eye->target->Width(), RoundToInt(Camera::Main()->Aspect() * eye->target->Height()));
  EXPECT_EQ(meshNode->Layer(), Layers::Index("Outlined"));
  parts.vignette->TurnOff();
  EXPECT_FALSE(eye->GetNode()->IsActiveSelf());
  EXPECT_FALSE(parts.vignette->vignetteUISceneObject->IsActiveSelf());
  // Back on the default layer, the mesh is no longer picked out for the outline.
  EXPECT_EQ(meshNode->Layer(), Layers::Default);
}

// The width is the main camera's aspect times the target's height, rounded with halves going to
// the even number. For 1280 by 720 and a height of 45 that is 80. The shape is read at the time of
// the call, so changing the screen size between calls is enough.
TEST(HuntFocusVignette, GivesItsPictureTheScreensShapeWithHalvesToTheEvenWidth) {
  Screen::SetSize(1280, 720);
  const auto stage = Node::CreateDormant("Stage");
  const auto eye = stage->AddChild("Main Camera");
  eye->SetTag(Camera::MainTag);
  eye->Add<Camera>();
  const auto vignetteCamera = stage->AddChild("Vignette")->Add<Camera>();
  stage->Wake();
  // 16:9 of 90 is 160 exactly; of 9 it is 16; of 27, 48; of 18 it is 32. 1280x720 of 45 is 80.
  for (const auto& [height, width] : {std::pair{90, 160}, {27, 48}, {45, 80}}) {
    // Starts at a width of 1, which matches none of the expected results, so a right answer has to
    // come from the fitting.
    vignetteCamera->target = RenderTexture::Create(1, height);
    KanvoVesko::Effects::FitTargetToScreen(vignetteCamera);
    EXPECT_EQ(vignetteCamera->target->Width(), width) << height;
  }
  // 4:3 by a height of 3 is 4; 1.5 by 5 is 7.5, which goes to 8.
  Screen::SetSize(300, 200);
  vignetteCamera->target = RenderTexture::Create(1, 5);
  KanvoVesko::Effects::FitTargetToScreen(vignetteCamera);
  EXPECT_EQ(vignetteCamera->target->Width(), 8);
  vignetteCamera->target = RenderTexture::Create(1, 3);
  KanvoVesko::Effects::FitTargetToScreen(vignetteCamera);
  EXPECT_EQ(vignetteCamera->target->Width(), 4);  // 4.5 to the even 4
}

// The hunt's stretch of the beach, with the camera brought to whatever is tapped.
class HuntScenery : public testing::Test {
 protected:
  HuntScenery()
      : app([this](Ref<Node> stage) {
          BeachScene day = AddDay(stage);
          AddTreasureHuntSceneryTaps(day);
          hunt = day.beach->Find("TreasureHunt");
        }) {
    app.Step(0.1f);
    app.TakeJournal();
  }

  // Places the camera 9 back from and 3 above a point over the target, looking at that point. The
  // step afterwards lets the new view take effect before a tap is aimed through it.
  void Face(Ref<Node> target, float height = 1) {
    const Vec3 at = target->Position() + Up * height;
    const Vec3 from = at + Vec3(0, 3, -9);
    Camera::Main()->GetNode()->SetPosition(from);
    Camera::Main()->GetNode()->SetRotation(LookRotation(at - from));
    app.StepOnce();
  }

  Ref<Node> hunt;
  Drive::Driver app;
};

// The flag is tapped four times because the number of turns may differ from spin to spin. The
// total may be about 720 or 1080 degrees either way round, and the yaw must come back to 0.
TEST_F(HuntScenery, TheFlagSpinsTwoOrThreeWholeTurnsAndATapInASpinFinishesItAndStartsAnother) {
  const Ref<Node> flag = hunt->Find("Flag");
  Face(flag, 2);
  // Follows the yaw through the spin, step by step.
  const auto spin = [&](float seconds) {
    // Two whole turns end at the yaw they began with, so the turning is summed in small steps.
    // DeltaAngle takes the shorter way round, which is right as long as the flag turns less than
    // 180 degrees in a sixtieth of a second.
    float turned = 0, last = flag->LocalEulerAngles().y;
    for (float t = 0; t < seconds; t += 1 / 60.f) {
      app.StepOnce();
      const float now = flag->LocalEulerAngles().y;
      turned += DeltaAngle(last, now);
      last = now;
    }
    return turned;
  };
  for (int i = 0; i < 4; ++i) {
    app.Tap(flag);
    const float turned = std::abs(spin(TreasureHuntTappableFlag::SpinSeconds + 0.2f));
    EXPECT_TRUE(std::abs(turned - 720) < 25 || std::abs(turned - 1080) < 25) << turned;
    EXPECT_NEAR(DeltaAngle(0, flag->LocalEulerAngles().y), 0, 0.5f);
  }
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_emb_flag_on_tap"), 4);

  app.Tap(flag);
  spin(0.5f);
  app.Tap(flag);  // the first spin ends at a whole turn at once, so the second ends at one too
  spin(TreasureHuntTappableFlag::SpinSeconds + 0.2f);
  EXPECT_NEAR(DeltaAngle(0, flag->LocalEulerAngles().y), 0, 0.5f);
}

TEST_F(HuntScenery, TheTreesLeavesSwingByTwentyDegreesNeighboursOppositeWays) {
  const Ref<Node> tree = hunt->Find("Tree");
  const auto tap = tree->Get<TreasureHuntTappableTree>();
  // The rest angles are looked up by leaf index further down, so both lists must have the same
  // length.
  ASSERT_EQ(tap->leaves.size(), Models::PalmLeafTurns().size());
  Face(tree, 3);
  app.Tap(tree);
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_tree_tap"), 1);
  // Keeps the sign of the widest swing, not just its size, so that the directions of neighbours
  // can be compared.
  std::vector<float> widest(tap->leaves.size());
  const auto rest = Models::PalmLeafTurns();
  for (float t = 0; t < TreasureHuntTappableTree::SwingSeconds; t += 1 / 60.f) {
    app.StepOnce();
    for (size_t i = 0; i < widest.size(); ++i) {
      const float yaw = DeltaAngle(EulerAngles(rest.at(i)).y, tap->leaves.at(i)->LocalEulerAngles().y);
      if (std::abs(yaw) > std::abs(widest.at(i))) widest.at(i) = yaw;
    }
  }
  for (size_t i = 0; i < widest.size(); ++i) {
    EXPECT_NEAR(std::abs(widest.at(i)), TreasureHuntTappableTree::SwingDegrees, 2) << i;
    // Opposite signs give a negative product, such as 20 times -20.
    if (i > 0) EXPECT_LT(widest.at(i) * widest.at(i - 1), 0) << i;
  }
  for (size_t i = 0; i < widest.size(); ++i) {
    // By the end of SwingSeconds the leaves are back at their rest angles, not left at some point
    // of the swing.
    EXPECT_TRUE(NearRotation(tap->leaves.at(i)->LocalRotation(), rest.at(i))) << i;
  }

  // One leaf swings the drawn way: the sound restarts, and the leaf's last swing is finished at once.
  tap->leaves.resize(1);
  app.Tap(tree);
  app.Step(0.2f);
  // The second tap comes while the leaf is away from rest. If the new swing began from there, its
  // widest angle would miss the expected one.
  app.Tap(tree);
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_tree_tap"), 2);
  // A single leaf may start either way, so the sign is dropped here.
  float widestOne = 0;
  for (float t = 0; t < TreasureHuntTappableTree::SwingSeconds; t += 1 / 60.f) {
    app.StepOnce();
    widestOne =
        std::max(widestOne, std::abs(DeltaAngle(EulerAngles(rest.at(0)).y, tap->leaves.at(0)->LocalEulerAngles().y)));
  }
  EXPECT_NEAR(widestOne, TreasureHuntTappableTree::SwingDegrees, 2);
}

TEST_F(HuntScenery, APippieSpurtsWhenTappedAndBySelfEightSecondsAfterItsLastSpurt) {
  const Ref<Node> pippie = hunt->Find("Pippies/Pippie2");
  const auto tap = pippie->Get<TreasureHuntAutomaticPippyTap>();
  Face(pippie, 0.2f);
  app.Tap(pippie);
  // A short burst may have stopped emitting while its drops are still in the air, so either state
  // counts as a spurt.
  EXPECT_TRUE(tap->particleSystem->IsPlaying() || tap->particleSystem->IsAlive());
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_pippie_spurt"), 1);

  // Tapped every 5 s, it never spurts by itself.
  for (int i = 0; i < 4; ++i) {
    app.Step(5);
    app.Tap(pippie);
  }
  // Twenty seconds with four taps give four sounds, so each tap put off the spurt that would have
  // come by itself.
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_pippie_spurt"), 4);
  // Silent at 7.8 s and heard by 8.2 s, which places the wait at about eight seconds.
  app.Step(7.8f);
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_pippie_spurt"), 0);
  app.Step(0.4f);
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_pippie_spurt"), 1);

  // Under the hunt's steering finger it spurts in the same way; its neighbours spurt only when tapped.
  static_cast<ITreasureHuntTappableUnderInterceptor&>(*tap).HandleTapped();
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_pippie_spurt"), 1);
  const Ref<Node> neighbour = hunt->Find("Pippies/Pippie1");
  app.Tap(neighbour);
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_pippie_spurt"), 1);
  EXPECT_TRUE(neighbour->Get<TreasureHuntPippyTap>()->particleSystem->IsAlive());
}

TEST(HuntAnimatorSound, PlaysItsSoundWhenItsAnimationSays) {
  // A small stage of its own, with a camera, and a shell whose animation is the only thing told to
  // make the sound.
  Drive::Driver app([](Ref<Node> stage) {
    stage->AddChild("Main Camera")->SetTag(Camera::MainTag);
    stage->Find("Main Camera")->Add<Camera>();
    const auto shell = stage->AddChild("Shell");
    shell->Add<TreasureHuntAnimatorSound>()->soundEventID = "sfx_bd_common_pippie_spurt";
    AnimationGraph graph;
    // The clip lasts 1 s and loops, with its event halfway. The 2 s below therefore pass the event
    // at 0.5 s and at 1.5 s, which makes two sounds.
    graph.Layer().Play(Clip("Spurt", 1, Clip::Loop).At(0.5f, &TreasureHuntAnimatorSound::PlaySound));
    shell->Add<Animator>()->SetGraph(graph);
  });
  app.TakeJournal();
  app.Step(2);
  EXPECT_EQ(Count(app.TakeJournal().sounds, "sfx_bd_common_pippie_spurt"), 2);
}

}  // namespace
}  // namespace Testing
