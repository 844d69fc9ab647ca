#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaBricksController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaCharacterController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaFollowingObject.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaLevel.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaSceneController.h"
#include "Playpacks/AroundTheHouse/FloorIsLava/FloorIsLavaTappableProps.h"
#include "activity/scenery/BlobShadows.h"
#include "activity/sound/AudioPlayer.h"
#include "content/effects/Reactions.h"
#include "content/sounds/SoundAssets.h"
#include "content/toybox/ToyBricks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/figures/FigureStage.h"

namespace Testing {
namespace {

using namespace KanvoVesko::AroundTheHouse;
using Piece = Ref<FloorIsLavaDraggableBrick>;
namespace Palette = Content::Palette;
using testing::Contains;
using testing::Not;

constexpr int PlateWidth = 16;
constexpr char RedCircle[] = "sfx_ath_floorislava_red_circle";

// The lava's board from x -3.2 to 3.2, a platform at each end facing along it, and three pieces on the board 2 apart:
// from the start only the first is in reach. Zorbin and Tuvva stand side by side on the start platform's pegs 1 and 3,
// and a fourth piece lies in front of the board.
class FloorIsLava : public FigureStage {
 protected:
  FloorIsLava() {
    Content::RegisterSoundAssets();
    start->isPlatform = end->isPlatform = true;
    characters->tokkels = {zorbin, tuvva};
    characters->jumpingRadiusObject = circle;
    characters->bController = board;
    board->characters = characters;
    board->plinth = plate;
    board->startPlatform = start;
    board->endPlatform = end;
    board->bricksRoot = stage->AddChild("Furniture");
    board->bricks = {a, b, c, loose};
    Content::StartSeated(a->GetBrickConnectivity(), plate, PlatePeg(1));
    Content::StartSeated(b->GetBrickConnectivity(), plate, PlatePeg(6));
    Content::StartSeated(c->GetBrickConnectivity(), plate, PlatePeg(11));

    const Ref<Node> radius = circle->GetNode();
    circle->model = radius->AddChild("Model");
    circle->redCircle = circle->model->AddChild("Red")->Add<SpriteRenderer>();
    circle->redCircle->color.a = 0;
    circle->activeCharacterCircle = circle->model->AddChild("Picture")->Add<SpriteRenderer>();
    circle->zorbinSprite = std::make_shared<Sprite>();
    circle->tuvvaSprite = std::make_shared<Sprite>();
  }

  // As the level starts it.
  void Start() {
    FigureStage::Start();
    for (auto [figure, peg] : {std::pair{zorbin, 1}, {tuvva, 3}}) {
      const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
      body->Connect(start->GetBrickConnectivity()->pegs.at(peg), body->holes.at(0), true);
    }
    characters->SetJumpingRadiusModifier(1);
    characters->UpdateForNextLevel({a, b, c, loose, start, end});
    characters->onJumpingFinished.Add(Unowned, [this] { ++landings; });
    Step();
    TakeJournal(Journal::Kind::Sound);
    TakeJournal(Journal::Kind::Event);
  }

  static int PlatePeg(int x) { return x + PlateWidth; }  // on the second row from the front
  static Vec3 Top(Piece piece) { return piece->Position() + Up * 0.3f; }
  static Vec3 Head(Ref<Tokkel> figure) { return figure->Position() + Up * 0.6f; }
  static bool StandsOn(Ref<Tokkel> figure, Piece piece) {
    return figure->GetBrickConnectivity()->IsConnectedTo(piece->GetBrickConnectivity());
  }
  static int CountOf(const Strings& list, const std::string& name) { return int(std::ranges::count(list, name)); }
  void JumpTo(Piece piece) {
    finger.Tap(Top(piece));
    StepSeconds(1.5f);
  }

  // Carried flat over the floor, and rocking as a whole.
  Piece AddPiece(Vec3 position, Color color, Content::BrickSize size = {2, 2}) {
    const Piece piece =
        Content::AddToyBrick<FloorIsLavaDraggableBrick>(stage, {size, color}, position, {.falls = false});
    const auto drag = piece->Get<DragSettings>();
    drag->dragPlaneNormal = Up;
    drag->dragPlanePoint = Up * 0.6f;
    piece->model = piece->GetBrickConnectivity()->meshesParent;
    return piece;
  }
  static bool Rocks(Piece piece) { return Angle(piece->model->LocalRotation(), Identity) > 1; }
  void MoveTo(Ref<Tokkel> figure, Piece piece, int peg) {
    const Ref<BrickConnectivity> body = figure->GetBrickConnectivity();
    body->Disconnect(true);
    body->Connect(piece->GetBrickConnectivity()->pegs.at(peg), body->holes.at(0), true);
  }
  Piece AddPlatform(Vec3 position) {
    const Piece platform = AddPiece(position, Palette::Blue, {2, 4});
    platform->GetBrickConnectivity()->isGroundBrick = true;
    platform->SetDraggable(false);
    platform->GetNode()->SetRotation(Euler(0, 90, 0));
    return platform;
  }

  Ref<BrickConnectivity> plate = Content::AddBasePlate(stage, PlateWidth, 4, Palette::Red);
  Piece start = AddPlatform({-4.2f, 0, 0}), end = AddPlatform({4, 0, 0});
  Piece a = AddPiece({-2.4f, 0, 0}, Palette::Yellow), b = AddPiece({-0.4f, 0, 0}, Palette::Green),
        c = AddPiece({1.6f, 0, 0}, Palette::Orange), loose = AddPiece({0, 0, -2.5f}, Palette::Violet);
  Ref<KanvoZorbinTokkel> tuvva = Content::AddFigure(stage, Content::Bear::Tuvva, {-4, 0, 1});
  Ref<FloorIsLavaFollowingObject> circle = stage->AddChild("Radius")->Add<FloorIsLavaFollowingObject>();
  Ref<FloorIsLavaCharacterController> characters = stage->Add<FloorIsLavaCharacterController>();
  Ref<FloorIsLavaBricksController> board = stage->Add<FloorIsLavaBricksController>();
  int landings = 0;
};

TEST_F(FloorIsLava, TheActiveFigureJumpsPieceByPieceAndOnlyWithinItsReach) {
  Start();
  ASSERT_EQ(characters->ActiveCharacter(), zorbin);

  // Twice out of reach in quick succession: one warning.
  finger.Tap(Top(b));
  finger.Tap(Top(b));
  StepSeconds(0.5f);
  EXPECT_EQ(CountOf(TakeJournal(Journal::Kind::Sound), RedCircle), 1);
  EXPECT_TRUE(StandsOn(zorbin, start));

  finger.Tap(Top(a));
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), Contains(FloorIsLavaBricksController::stopRedCircleSFX));
  EXPECT_TRUE(characters->IsJumping() && characters->IsLocked());
  StepSeconds(1.5f);
  EXPECT_TRUE(StandsOn(zorbin, a));
  EXPECT_FALSE(characters->IsJumping() || characters->IsLocked());
  EXPECT_EQ(landings, 1);
  EXPECT_FALSE(a->IsDraggable());
  const Vec3 peg = characters->JumpTarget()->Position();
  EXPECT_TRUE(Near(circle->Position(), {peg.x, circle->yPositon, peg.z}, 0.01f));

  // On to the next; the piece left behind is free to move again.
  JumpTo(b);
  EXPECT_TRUE(StandsOn(zorbin, b));
  EXPECT_TRUE(a->IsDraggable());
  JumpTo(c);
  JumpTo(end);
  EXPECT_TRUE(StandsOn(zorbin, end));
  EXPECT_EQ(landings, 4);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Not(Contains(RedCircle)));
}

// A drag takes a new action, which would drop the landing: the figure stayed jumping, and every tap on a piece was
// ignored from then on.
TEST_F(FloorIsLava, AFigureCannotBeGrabbedInMidAir) {
  Start();
  finger.Tap(Top(a));
  StepSeconds(0.15f);
  Finger second(1);
  second.Down(Head(zorbin));
  second.MoveBy({0, -150}, 0.2f);
  EXPECT_FALSE(zorbin->IsDragging());
  second.Up();
  StepSeconds(1.5f);
  EXPECT_TRUE(StandsOn(zorbin, a));
  EXPECT_FALSE(characters->IsJumping() || characters->IsLocked());
  EXPECT_TRUE(zorbin->IsDraggable() && tuvva->IsDraggable());

  // Held by a finger as the other jumps, Tuvva is put down; and a held figure is not sent.
  characters->SetActiveCharacter(tuvva);
  second.Down(Head(tuvva));
  second.MoveBy({0, -100}, 0.2f);
  ASSERT_TRUE(tuvva->IsDragging());
  characters->ActiveCharacterJumpTo(a);
  EXPECT_FALSE(characters->IsJumping());
  characters->SetActiveCharacter(zorbin);
  finger.Tap(Top(b));
  EXPECT_FALSE(tuvva->IsDragging());
  second.Up();
  StepSeconds(1.5f);
  EXPECT_TRUE(StandsOn(zorbin, b));
}

// Put down by the lock as the other jumps, a held figure may drop onto the very peg he is bound for: he landed in her
// place joined to nothing, and hung there inside her, where no finger could get at him.
TEST_F(FloorIsLava, AFigureWhosePegIsTakenInMidAirLandsOnAnother) {
  Start();
  finger.Tap(Top(a));
  StepSeconds(0.15f);
  ASSERT_TRUE(characters->IsJumping());
  const Ref<Peg> bound = characters->JumpTarget();
  const auto& pegs = a->GetBrickConnectivity()->pegs;
  MoveTo(tuvva, a, int(std::ranges::find(pegs, bound) - pegs.begin()));
  StepSeconds(3);
  const Ref<Peg> under = FloorIsLavaCharacterController::PegUnder(zorbin);
  ASSERT_TRUE(under);
  EXPECT_NE(under, bound);
  EXPECT_FALSE(Near(zorbin->Position(), tuvva->Position(), 0.1f));
  EXPECT_TRUE(Near(zorbin->Position(), under->Position(), 0.01f));
  EXPECT_FALSE(characters->IsJumping() || characters->IsLocked());
  EXPECT_EQ(landings, 1);
}

TEST_F(FloorIsLava, AJumpTakesThePegFacingAlongTheWayAndStaysOnAPieceOnlyAlongIt) {
  // The front right stud of the first piece faces along the route, towards +x; the others face the back.
  const auto pegs = a->GetBrickConnectivity()->pegs;
  pegs.at(1)->GetNode()->SetLocalRotation(Euler(0, 90, 0));
  Start();
  JumpTo(a);
  EXPECT_EQ(characters->JumpTarget(), pegs.at(1));
  EXPECT_EQ(pegs.at(1)->AttachedBrick(), zorbin->GetBrickConnectivity());

  // No other peg of it faces within 45 degrees of that: a tap on it does nothing, until one does. (Zorbin stands in
  // front of the rest of the piece.)
  board->HandleBrickTap(a, {});
  EXPECT_FALSE(characters->IsJumping());
  pegs.at(3)->GetNode()->SetLocalRotation(Euler(0, 60, 0));
  board->HandleBrickTap(a, {});
  StepSeconds(1.5f);
  EXPECT_EQ(landings, 2);
  EXPECT_NE(characters->JumpTarget(), pegs.at(1));
  EXPECT_TRUE(StandsOn(zorbin, a));
}

TEST_F(FloorIsLava, APieceWithoutAPegToLandOnShowsTheRedCircleOrIsLeftAlone) {
  Start();
  // Dragged back from where it jumped, its last peg is the only free one: no usable peg.
  JumpTo(a);
  const Ref<Peg> last = characters->JumpTarget();
  for (Ref<Peg> peg : a->GetBrickConnectivity()->pegs) {
    if (peg != last) peg->GetNode()->SetActive(false);
  }
  MoveTo(zorbin, start, 1);
  TakeJournal(Journal::Kind::Sound);
  finger.Tap(Top(a));
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Contains(RedCircle));
  EXPECT_FALSE(characters->IsJumping());

  // In reach with a free peg, but something stands in the way of a figure there: no jump, and nothing is locked.
  for (Ref<Peg> peg : a->GetBrickConnectivity()->pegs) peg->GetNode()->SetActive(true);
  characters->SetActiveCharacter(tuvva);
  const auto block = stage->AddChild("Block", a->Position() + Up * 0.6f)->Add<BoxCollider>();
  block->size = {0.9f, 0.6f, 0.9f};
  StepSeconds(1.5f);
  finger.Tap(Top(a));
  StepSeconds(1);
  EXPECT_TRUE(StandsOn(tuvva, start));
  EXPECT_FALSE(characters->IsJumping() || characters->IsLocked());
}

TEST_F(FloorIsLava, ATapOnTheOtherFigureMakesItActiveAndOneAtTheEndOnlyWaves) {
  Start();
  EXPECT_EQ(circle->activeCharacterCircle->sprite, circle->zorbinSprite);
  finger.Tap(Head(tuvva));
  EXPECT_EQ(characters->ActiveCharacter(), tuvva);
  EXPECT_EQ(circle->activeCharacterCircle->sprite, circle->tuvvaSprite);
  EXPECT_NEAR(circle->Position().x, tuvva->Position().x, 0.01f);
  finger.Tap(Head(tuvva));
  EXPECT_EQ(characters->ActiveCharacter(), tuvva);

  MoveTo(zorbin, end, 1);
  StepSeconds(0.5f);
  finger.Tap(Head(zorbin));
  EXPECT_EQ(characters->ActiveCharacter(), tuvva);
}

TEST_F(FloorIsLava, TheReachShrinksWithTheModifier) {
  Start();
  characters->SetJumpingRadiusModifier(0.5625f);
  EXPECT_FLOAT_EQ(characters->JumpingDistance(), 1.40625f);
  EXPECT_TRUE(Near(circle->Circle()->LocalScale(), One * 0.309375f));
  finger.Tap(Top(a));
  EXPECT_FALSE(characters->IsJumping());
  StepSeconds(0.2f);
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), Contains(RedCircle));
}

TEST_F(FloorIsLava, FurnitureLetGoAnywhereButOnTheBoardGoesBackAndOnlyLooseFurnitureWobbles) {
  Start();
  const Vec3 home = loose->Position();
  finger.Tap(Top(loose));
  StepSeconds(0.15f);
  EXPECT_TRUE(Rocks(loose));
  EXPECT_FALSE(characters->IsJumping());
  StepSeconds(1);

  finger.Drag(Top(loose), Vec3{-2, 0, -3});
  EXPECT_TRUE(Near(loose->Position(), home, 0.01f));
  finger.Drag(Top(loose), Top(b));
  StepSeconds(0.5f);
  EXPECT_FALSE(loose->GetBrickConnectivity()->IsAttached());
  EXPECT_TRUE(Near(loose->Position(), home, 0.01f));

  TakeJournal(Journal::Kind::Sound);
  board->Wobble();
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), ElementsAre("sfx_emb_prompt"));
  StepSeconds(0.15f);
  EXPECT_TRUE(Rocks(loose));
  EXPECT_FALSE(Rocks(a));
  StepSeconds(1);
  loose->GetBrickConnectivity()->Connect(plate->pegs.at(8), loose->GetBrickConnectivity()->holes.at(0));
  TakeJournal(Journal::Kind::Sound);
  board->Wobble();
  EXPECT_THAT(TakeJournal(Journal::Kind::Sound), IsEmpty());
}

// Let go over other furniture, at rest or still easing onto its studs, a piece goes back to its place on its own: bound
// to nothing, so that neither drags the other along later, nor leaves it hanging under the floor.
TEST_F(FloorIsLava, FurnitureLetGoOnOtherFurnitureGoesBackFreeOfIt) {
  const Piece other = AddPiece({2, 0, -2.5f}, Palette::Teal);
  board->bricks.push_back(other);
  Start();
  const Vec3 home = loose->Position(), otherHome = other->Position();
  for (const float rest : {0.5f, 0.0f}) {
    SCOPED_TRACE(rest);
    finger.Down(Top(loose));
    finger.MoveTo(Top(other), 0.4f);
    finger.Hold(rest);
    finger.Up();
    StepSeconds(0.5f);
    EXPECT_FALSE(loose->GetBrickConnectivity()->HasConnections());
    EXPECT_FALSE(other->GetBrickConnectivity()->HasConnections());
    EXPECT_TRUE(Near(loose->Position(), home, 0.01f));
    EXPECT_TRUE(Near(other->Position(), otherHome, 0.01f));

    // Carrying the one does not take the other.
    finger.Drag(Top(other), Top(b));
    EXPECT_TRUE(Near(loose->Position(), home, 0.01f));
    EXPECT_TRUE(Near(other->Position(), otherHome, 0.01f));
  }
}

// The active figure put on a piece that another finger carries: the piece was made fast in that hold, heard nothing of
// the release and stayed in the air where the finger had been, before the view or far beyond the room's walls.
TEST_F(FloorIsLava, APieceThatTheActiveFigureIsPutOnWhileCarriedGoesBackWithIt) {
  Start();
  const Vec3 home = loose->Position();
  finger.Down(Top(loose));
  finger.MoveTo(Vec3{2, 0.6f, -4}, 0.3f);
  ASSERT_TRUE(loose->IsDragging());
  MoveTo(zorbin, loose, 0);
  finger.MoveBy({300, 200}, 0.3f);
  finger.Up();
  StepSeconds(0.5f);
  EXPECT_FALSE(loose->IsDragging());
  EXPECT_TRUE(Near(loose->Position(), home, 0.01f));
  EXPECT_TRUE(StandsOn(zorbin, loose));

  // Once the figure is off, it is carried and put back as ever.
  MoveTo(zorbin, start, 1);
  finger.Drag(Top(loose), Vec3{-2, 0, -3});
  EXPECT_TRUE(Near(loose->Position(), home, 0.01f));
}

TEST_F(FloorIsLava, ATutorialPieceGoesOnItsSeatByItselfWhenTapped) {
  const Piece tutorial = AddPiece({-2, 0, -2.5f}, Palette::Pink), placed = AddPiece({2, 0, -2.5f}, Palette::Pink);
  board->bricks.push_back(tutorial);
  board->bricks.push_back(placed);
  for (auto [piece, cell, skipped] : {std::tuple{tutorial, 3, true}, {placed, 14, false}}) {
    piece->isTutorialBrick = true;
    const auto seat = piece->GetNode()->Add<FloorIsLavaTutorialBrickConnection>();
    seat->peg = plate->pegs.at(PlatePeg(cell));
    seat->hole = piece->GetBrickConnectivity()->holes.at(0);
    seat->brick = piece->GetBrickConnectivity();
    seat->isSkippedOnStart = skipped;
  }
  Start();
  EXPECT_TRUE(placed->GetBrickConnectivity()->IsConnectedTo(plate));
  EXPECT_FALSE(tutorial->GetBrickConnectivity()->IsAttached());
  finger.Tap(Top(tutorial));
  StepSeconds(1);
  EXPECT_EQ(tutorial->GetBrickConnectivity()->holes.at(0)->attachedPeg, plate->pegs.at(PlatePeg(3)));
  EXPECT_FALSE(characters->IsJumping());
}

TEST_F(FloorIsLava, TheHooverTakesEveryPieceAndItsShadowAway) {
  const Ref<Node> shadow = stage->AddChild("Shadow");
  shadow->Add<SpriteRenderer>();
  a->shadow = shadow->Add<ScalingShadow>();
  Start();
  board->SetBoardInteractive(false);
  EXPECT_FALSE(plate->pegs.at(0)->GetNode()->IsActive());
  EXPECT_FALSE(a->IsTouchable() || loose->IsTouchable());
  board->SetBoardInteractive(true);

  const Piece first = a;
  board->HooverUp();
  EXPECT_THAT(board->Bricks(), IsEmpty());
  StepSeconds(2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(shadow);
  EXPECT_TRUE(start && end && StandsOn(zorbin, start));
}

TEST_F(FloorIsLava, TheFirstAtTheEndIsEncouragedOnItsPeg) {
  Start();
  MoveTo(zorbin, end, 5);
  const Ref<Peg> spot = end->GetBrickConnectivity()->pegs.at(5);
  characters->Encourage(zorbin);
  StepSeconds(2);
  EXPECT_TRUE(StandsOn(zorbin, end));
  EXPECT_TRUE(Near(zorbin->Position(), spot->Position(), 0.01f));
  EXPECT_LT(Angle(zorbin->GetNode()->Rotation(), Inverse(spot->GetNode()->Rotation())), 1);

  // A figure taken up meanwhile is left where it is put.
  characters->Encourage(zorbin);
  MoveTo(zorbin, start, 1);
  zorbin->InterruptCurrentAction();
  StepSeconds(2);
  EXPECT_TRUE(StandsOn(zorbin, start));
}

TEST_F(FloorIsLava, ACelebrationHoldsBothFiguresAndCallsBackAfterTheSecondCheer) {
  Start();
  Finger second(1);
  second.Down(Head(tuvva));
  second.MoveBy({0, -100}, 0.2f);
  characters->Celebrate(FigureStage::Count());
  EXPECT_TRUE(characters->IsLocked());
  EXPECT_FALSE(tuvva->IsDragging() || tuvva->IsDraggable() || zorbin->IsDraggable());
  EXPECT_FALSE(circle->Circle()->IsActive());
  second.Up();
  StepSeconds(2);
  EXPECT_EQ(calls, 1);
  characters->SetLocked(false);
  EXPECT_TRUE(tuvva->IsDraggable() && zorbin->IsDraggable());
}

// The whole activity on the same stage: the scene controller and the levels, whose furniture sets each hold one piece
// that slides in from the front.
class FloorIsLavaLevels : public FloorIsLava {
 protected:
  FloorIsLavaLevels() {
    scene->characters = characters;
    scene->level = level;
    level->bController = board;
    level->bricksSpawnRoot = stage->AddChild("Spawn", {0, 0, -2.5f});
  }

  void SetPresets(int count) {
    level->furnitureBrickPresets.clear();
    for (int i = 0; i < count; ++i) {
      level->furnitureBrickPresets.emplace_back("Set" + std::to_string(i), [](Ref<Node> root) {
        root->SetLocalPosition({0, 0, -3});
        Content::AddToyBrick<FloorIsLavaDraggableBrick>(root, {{2, 2}, Palette::Lime}, {-2.4f, 0, 0}, {.falls = false});
      });
    }
  }

  void StartLevel() {
    FigureStage::Start();
    Step();
    TakeJournal(Journal::Kind::Sound);
  }

  // Both at the end: the first hands the turn over, the second ends the level.
  void ReachTheEnd() {
    MoveTo(zorbin, end, 5);
    level->CheckEndReached();
    EXPECT_EQ(characters->ActiveCharacter(), tuvva);
    MoveTo(tuvva, end, 7);
    level->CheckEndReached();
  }

  // Each set spawned in turn, straight after the last has arrived.
  void ExpectReach(const std::vector<float>& reach) {
    for (const float expected : reach) {
      level->SpawnNewBricks();
      StepSeconds(1);
      EXPECT_FLOAT_EQ(characters->JumpingDistance(), expected);
    }
    EXPECT_TRUE(level->IsHardModeOn());
  }

  Ref<FloorIsLavaSceneController> scene = stage->Add<FloorIsLavaSceneController>();
  Ref<FloorIsLavaLevel> level = stage->Add<FloorIsLavaLevel>();
};

TEST_F(FloorIsLavaLevels, ALevelEndsWithBothAtTheEndAndTheNextSlidesInWhileNoFingerCanCarryThemOff) {
  SetPresets(2);
  StartLevel();
  const auto pegs = start->GetBrickConnectivity()->pegs;
  EXPECT_EQ(FloorIsLavaCharacterController::PegUnder(zorbin), pegs.at(1));
  EXPECT_EQ(FloorIsLavaCharacterController::PegUnder(tuvva), pegs.at(3));
  // Standing up there, not pulled down onto the floor's paths.
  StepSeconds(0.5f);
  EXPECT_TRUE(Near(zorbin->Position(), pegs.at(1)->Position(), 0.01f));
  EXPECT_TRUE(Near(tuvva->Position(), pegs.at(3)->Position(), 0.01f));
  EXPECT_FLOAT_EQ(characters->JumpingDistance(), 2.5f);

  ReachTheEnd();
  EXPECT_TRUE(characters->IsLocked());
  // A finger at a figure while it cheers, and again on its way back, takes nothing: dropped, it would never get back
  // to its peg, and no furniture would come.
  Finger second(1);
  for (float wait : {1.f, 2.5f}) {
    StepSeconds(wait);
    second.Down(Head(tuvva));
    second.MoveBy({0, -150}, 0.2f);
    EXPECT_FALSE(tuvva->IsDragging());
    second.Up();
  }
  const Piece old = a;
  StepSeconds(12);
  const Strings sounds = TakeJournal(Journal::Kind::Sound);
  EXPECT_THAT(sounds, Contains("sfx_ath_common_large_confetti"));
  EXPECT_THAT(sounds, Contains("sfx_emb_hoover_oneshot"));
  EXPECT_EQ(CountOf(sounds, "sfx_ath_floorislava_new_furniture"), 1);
  EXPECT_FALSE(old);
  EXPECT_EQ(FloorIsLavaCharacterController::PegUnder(zorbin), pegs.at(1));
  EXPECT_EQ(FloorIsLavaCharacterController::PegUnder(tuvva), pegs.at(3));
  ASSERT_EQ(board->Bricks().size(), 1u);
  const Piece fresh = board->Bricks().front();
  EXPECT_TRUE(fresh->IsTouchable());
  EXPECT_TRUE(fresh->GetNode()->IsWithin(board->bricksRoot));
  EXPECT_FALSE(characters->IsLocked());
  EXPECT_TRUE(zorbin->IsDraggable() && tuvva->IsDraggable());
  EXPECT_FLOAT_EQ(characters->JumpingDistance(), 2.5f);
  EXPECT_EQ(level->CurrentPresetIndex(), 0);

  // And the new piece, put on the board, takes a jump of the figure whose turn it was.
  Content::StartSeated(fresh->GetBrickConnectivity(), plate, PlatePeg(1));
  ASSERT_EQ(characters->ActiveCharacter(), tuvva);
  JumpTo(fresh);
  EXPECT_TRUE(StandsOn(tuvva, fresh));
}

// Put down on the floor, far off to the side, a figure walks back and hops onto the peg it last stood on; and onto a
// free peg of the start when that one has been taken meanwhile, while it was held or on its way back.
TEST_F(FloorIsLavaLevels, AFigureLetGoOnTheFloorGoesBackOntoItsPeg) {
  StartLevel();
  // Put on a piece, it stays there.
  finger.Drag(Head(zorbin), Top(a));
  StepSeconds(3);
  ASSERT_TRUE(StandsOn(zorbin, a));
  const Ref<Peg> onA = FloorIsLavaCharacterController::PegUnder(zorbin);
  finger.Drag(Head(zorbin), Vec3{4.5f, 0, -3});
  StepSeconds(8);
  EXPECT_EQ(FloorIsLavaCharacterController::PegUnder(zorbin), onA);

  finger.Down(Head(tuvva));
  finger.MoveTo(Vec3{-3, 0, -3}, 0.5f);
  MoveTo(zorbin, start, 3);
  finger.Hold(0.3f);
  finger.Up();
  StepSeconds(8);
  EXPECT_TRUE(StandsOn(tuvva, start));
  EXPECT_NE(FloorIsLavaCharacterController::PegUnder(tuvva), FloorIsLavaCharacterController::PegUnder(zorbin));

  finger.Drag(Head(zorbin), Vec3{4.5f, 0, -3});
  StepSeconds(1);
  ASSERT_FALSE(FloorIsLavaCharacterController::PegUnder(zorbin));
  MoveTo(tuvva, start, 3);
  StepSeconds(8);
  EXPECT_TRUE(StandsOn(zorbin, start));
  EXPECT_NE(FloorIsLavaCharacterController::PegUnder(tuvva), FloorIsLavaCharacterController::PegUnder(zorbin));
}

TEST_F(FloorIsLavaLevels, TheReachShrinksSetBySetUntilTheLastAndStaysHardThereafter) {
  SetPresets(4);
  StartLevel();
  ExpectReach({2.5f, 2.1875f, 1.875f, 1.40625f, 1.40625f, 1.40625f});
  EXPECT_EQ(level->CurrentPresetIndex(), 1);
}

TEST_F(FloorIsLavaLevels, WithOneSetTheFirstNewLevelIsAlreadyHard) {
  SetPresets(1);
  StartLevel();
  ExpectReach({1.40625f, 1.40625f});
}

TEST_F(FloorIsLavaLevels, TheDrawerAndThePictureReactToATapOneMoveAtATime) {
  const Ref<Node> chest = stage->AddChild("Chest", {0, 1, 3});
  Content::MakeTappable(chest, One);
  const auto drawer = chest->Add<FloorIsLavaTappableDrawer>();
  drawer->box = chest->AddChild("Box");
  drawer->audioPlayer = chest->Add<KanvoVesko::Audio::AudioPlayer>();
  drawer->audioPlayer->oneshotSFX = "sfx_ath_floorislava_drawers_incidental";
  const Ref<Node> frame = stage->AddChild("Picture", {2, 1, 3});
  Content::MakeTappable(frame, One);
  const auto picture = frame->Add<FloorIsLavaTappablePicture>();
  StartLevel();

  drawer->HandleTap({});
  StepSeconds(0.5f);
  EXPECT_NEAR(drawer->box->LocalPosition().z, 0.35f, 0.01f);
  drawer->HandleTap({});
  StepSeconds(0.6f);
  EXPECT_NEAR(drawer->box->LocalPosition().z, 0, 0.01f);
  EXPECT_FALSE(drawer->IsMoving());

  picture->HandleTap({});
  StepSeconds(0.25f);
  EXPECT_NEAR(picture->GetNode()->EulerAngles().z, 45, 1);
  picture->HandleTap({});
  StepSeconds(1.5f);
  EXPECT_FALSE(picture->IsSwinging());
  EXPECT_LT(Angle(picture->GetNode()->Rotation(), Identity), 0.5f);
  const Strings sounds = TakeJournal(Journal::Kind::Sound);
  EXPECT_EQ(CountOf(sounds, "sfx_ath_floorislava_drawers_incidental"), 2);
  EXPECT_EQ(CountOf(sounds, "sfx_ath_floorislava_picture_frame_incidental"), 1);
}

}  // namespace
}  // namespace Testing
