/*
 * Checks small helpers that share little with each other: number and colour conversion, random
 * picks, a ring buffer, XML, tweens, interface geometry and logging. Several expectations record
 * habits that callers may rely on even where they look surprising, so a changed result here is a
 * changed contract. Helpers with an outside effect are observed through the journal and the
 * collected warnings, and those that take time through Step and StepSeconds.
 */
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "foundation/app/BuildUtils.h"
#include "foundation/app/ColorLogger.h"
#include "foundation/collections/NonAllocCollection.h"
#include "foundation/collections/RandomExtension.h"
#include "foundation/extensions/HierarchyExtensions.h"
#include "foundation/extensions/MiscExtensions.h"
#include "foundation/extensions/ReactiveExtensions.h"
#include "foundation/extensions/TweenUtilityExtensions.h"
#include "foundation/extensions/UIExtensions.h"
#include "foundation/extensions/XmlExtensions.h"
#include "foundation/utils/Utils.h"
#include "tests/support/FakeServices.h"

namespace Testing {
namespace {

using testing::UnorderedElementsAre;

TEST(Utils, KeepsItsOddConventions) {
  // A negative whole multiple lands on the upper end, 1, while a positive one lands on 0.
  EXPECT_TRUE(Near({Utils::Loop(-1, 1), Utils::Loop(1, 1), Utils::Loop(-0.25f, 1)}, {1, 0, 0.75f}));
  // The % of C++ would give -1 here. The result takes the sign of the divisor, so it can serve as
  // an index.
  EXPECT_EQ(Utils::Mod(-1, 3), 2);
  EXPECT_FLOAT_EQ(Utils::Sin(0.5f, 1, 2), 2);
  EXPECT_EQ(Utils::ColorFromHex("ff800A"), Color::Hex(0xff800a));
  // The hash sign is not skipped: it takes the place of a first digit 0, and only six characters
  // are read, so "#ff800" becomes 0ff800 and the last 0 is lost.
  EXPECT_EQ(Utils::ColorFromHex("#ff8000"), Color::Hex(0x0ff800));
  EXPECT_THROW(Utils::ColorFromHex("fff"), std::out_of_range);
  EXPECT_EQ(Utils::UnpackTwoFloats(Utils::PackTwoFloats(0.5f, 0.2f, 11), 11), std::pair(0.5f, 0.2f));
  // Fields left out of the braces stay as they are: y becomes 0, then x is 1 + 1 and z is 3 - 3.
  EXPECT_EQ(MiscExtensions::Add(With(Vec3{1, 2, 3}, {.y = 0}), {.x = 1, .z = -3}), Right * 2);
  Utils::SendEmail("help@example.com", "A & B+");
  EXPECT_THAT(TakeJournal(Journal::Kind::Event),
              ElementsAre(HasSubstr("mailto:help@example.com?subject=A%20%26%20B%2B")));
}

TEST(Utils, TimeStampsAreInUtc) {
  using namespace std::chrono;
  // The local time is 15:00:05 on the second day and two hours ahead of UTC, so UTC is 13:00:05,
  // or 24 + 13 = 37 hours and 5 seconds after the epoch.
  Clock::Set(local_days(year(1970) / 1 / 2) + 15h + 5s + 60ms, 2h);
  EXPECT_EQ(Utils::TimeStamp(), 37 * 3600 + 5);
  EXPECT_EQ(Utils::TimeStampString(), "19700102130005060");
}

TEST(Utils, LooksForGroundInAGrowingRadius) {
  const Ref<Node> floor = Node::Create("Floor");
  // Lowered by half its height, the slab has its top at y = 0 and reaches from -2 to 2.
  floor->AddChild("Slab", Down / 2)->Add<BoxCollider>()->size = {4, 1, 4};
  floor->Add<NavigationSurface>();
  // Only the second argument differs between the two calls. With 3 the search ends before it
  // bridges the gap of about 6.4 from x = 8 to the walkable edge near 1.6, and with 4 it gets
  // there.
  EXPECT_FALSE(Utils::TryFindNavMeshPosition(Right * 8, 3, 1, 2, ~0));
  EXPECT_TRUE(Near(Utils::TryFindNavMeshPosition(Right * 8, 4, 1, 2, ~0).value(), Right * 1.6f, 0.3f));
}

TEST(Utils, ResetsATriggerLater) {
  const auto animator = Node::Create("Figure")->Add<Animator>();
  // The graph declares the trigger but nothing that would use it up, so only the routine can reset
  // it.
  animator->SetGraph(AnimationGraph().Declare("Wave"));
  EXPECT_TRUE(Utils::HasParameter("Wave", animator) && !Utils::HasParameter("wave", animator));
  animator->SetTrigger("Wave");
  animator->StartRoutine(Utils::ResetTrigger(animator, "Wave", 1));
  StepSeconds(0.9f);
  EXPECT_TRUE(animator->GetBool("Wave"));
  StepSeconds(0.2f);
  EXPECT_FALSE(animator->GetBool("Wave"));
}

TEST(Collections, RandomPicksRepeatOnlyWhenTheyMust) {
  const auto numbers = RandomExtension::GetRandomNumbers(5, 3, false);
  // Five numbers from a range of three must repeat, but the first 5 - 2 = 3 have to be all
  // different.
  EXPECT_THAT(std::vector(numbers.begin(), numbers.end() - 2), UnorderedElementsAre(0, 1, 2));
  const auto picked = RandomExtension::PickRandomItems(std::vector{1, 2, 3}, 4);
  // The fourth item has to be a repeat, and it is the one that was picked first.
  EXPECT_THAT(picked, UnorderedElementsAre(1, 2, 3, picked.at(0)));
  EXPECT_EQ(RandomElement(std::vector<int>(), 7), 7);

  const std::vector list{1, 2, 3};
  // The result is a view that shuffles anew on each pass, not a list in a fixed order. A hundred
  // passes are plenty to meet all 3! = 6 orders.
  const auto shuffled = ShuffleCollection(list);
  std::set<std::vector<int>> orders;
  std::set<int> elements;
  for (int i = 0; i < 100; ++i) {
    orders.insert(IEnumerableExtensions::ToVector(shuffled));
    elements.insert(RandomElement(list));
    // Next walks round the list one element per call. The list is const, so the position is kept
    // outside it.
    ASSERT_EQ(CoreExtensions::Next(list), i % 3 + 1);
  }
  EXPECT_EQ(orders.size(), 6) << "each pass comes in another order";
  EXPECT_EQ(elements.size(), 3);
  EXPECT_THAT(IEnumerableExtensions::ToVector(ShuffleCollection(std::vector<int>())), IsEmpty());
}

TEST(Collections, ARangeIsShuffledWithBothItsEndsAndAddedOneByOne) {
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 50; ++i) {
    std::vector list{0, 1, 2, 3};
    // Both bounds are included, so indices 1 and 2 may swap while the first and last elements stay
    // put. Excluding the upper bound would leave a single order.
    RandomExtension::ShuffleRange(list, 1, 2);
    orders.insert(list);
  }
  EXPECT_THAT(orders, ElementsAre(ElementsAre(0, 1, 2, 3), ElementsAre(0, 2, 1, 3)));

  WatchedList<int> watched;
  std::vector<int> counts;
  watched.CountChanges().Subscribe(Node::Create("Watcher"), [&](int count) { counts.push_back(count); });
  ReactiveCollectionExtensions::AddRange(watched, std::array{7, 8});
  // Watchers hear of each added element by itself, as 1 and then 2, and not once for the whole
  // range.
  EXPECT_THAT(counts, ElementsAre(1, 2));
}

TEST(Collections, TheRingWrapsAndKeepsItsBounds) {
  NonAllocCollection<int> ring(3);
  ring.Push(1);
  ring.Push(2);
  ring.Unshift(0);
  // The ring has a fixed capacity. When it is full, Push throws and overwrites nothing.
  EXPECT_THROW(ring.Push(9), std::out_of_range);
  // The element at the given index survives both PopTo and PopFrom: here the 0 before index 1
  // goes, and below the 3 behind it.
  ring.PopTo(1);
  // This takes up the place freed at the front, so the indices must still count from the oldest
  // element.
  ring.Push(3);
  EXPECT_THAT((std::array{ring[0], ring[1], ring[2]}), ElementsAre(1, 2, 3));
  ring.PopFrom(1);
  EXPECT_EQ(ring.Last(), 2);
  ring.Clear();
  EXPECT_THROW(ring.Shift(), std::out_of_range);
}

TEST(XmlExtensions, ReadsWhatItWrote) {
  using namespace XmlExtensions;
  const auto date = std::chrono::year(2024) / 3 / 9;
  DataStore written, read;
  // Characters with a meaning in XML and an empty value are the ones a writer or reader is most
  // likely to lose.
  written.Set("b", "<&\">");
  written.Set("a", "");
  XmlWriter writer;
  const auto content = [&] {
    WriteMeta(writer, written);
    WriteElement(writer, "Count", "x");
    WriteElement(writer, "Empty", "");
    WriteElement(writer, "Size", 0.1f);
    WriteElement(writer, "On", true);
    WriteElement(writer, "Day", date);
    WriteElement(writer, "Day", "2023/02/29");
  };
  WriteElement(writer, "Root", content, {});

  // The elements are read in the order they were written, so each read below depends on the ones
  // before it.
  XmlReader reader(writer.ToText());
  reader.Enter("Root");
  EXPECT_EQ(ReadMeta(reader, read).Items(), written.Items());
  // Text that is no number gives 0 instead of an error, unlike a bad date.
  EXPECT_EQ(ReadInt32(reader, "Count"), 0);
  // The element is called Empty but is asked for as Any, and the reader still goes on to Size.
  EXPECT_EQ(ReadElement(reader, "Any"), "");
  EXPECT_EQ(ReadSingle(reader, "Size"), 0.1f);
  EXPECT_TRUE(ReadBoolean(reader, "On"));
  EXPECT_TRUE(ReadDate(reader, "Day") == date);
  // 2023 had no 29 February, so the text must not turn into a neighbouring day.
  EXPECT_THROW(ReadDate(reader, "Day"), FormatError);
}

TEST(HierarchyExtensions, SearchesBreadthFirstAndEmptiesAtOnce) {
  const Ref<Node> box = Node::Create("Box");
  const Ref<Node> deep = box->AddChild("Bag")->AddChild("Toy"), shallow = box->AddChild("Toy");
  // A depth-first search would enter Bag first and return the deeper toy.
  EXPECT_EQ(HierarchyExtensions::FindChildByNameRecursively(box, "Toy"), shallow);
  HierarchyExtensions::DestroyAllChildren(box);
  // The children leave their parent at once but are destroyed only by the next step, so code may
  // refill the box straight away.
  EXPECT_EQ(box->ChildCount(), 0);
  Step();
  EXPECT_FALSE(deep || shallow);
}

TEST(TweenExtensions, AWobbleHopsRocksAndEndsWhereItBegan) {
  const Ref<Node> toy = Node::Create("Toy");
  TweenUtilityExtensions::Wobble(toy);
  float highest = 0, widest = 0;
  for (int i = 0; i < 40; ++i) {
    Step();
    highest = std::max(highest, toy->Position().y);
    widest = std::max(widest, Angle(toy->Rotation(), Identity));
  }
  EXPECT_NEAR(highest, 0.4f, 0.02f);
  EXPECT_NEAR(widest, 25, 3);
  EXPECT_TRUE(Near(toy->Position(), Zero));
  EXPECT_TRUE(NearRotation(toy->Rotation(), Identity));

  // The look of a brick that is put on a seat mid-hop lands on the brick, not where the brick was.
  const Ref<Node> look = toy->AddChild("Look");
  TweenUtilityExtensions::Wobble(look);
  Step(3);
  toy->SetPosition({2, 0, 5});
  StepSeconds(1);
  EXPECT_TRUE(Near(look->Position(), {2, 0, 5}));
}

TEST(TweenExtensions, AConditionOrADisposalKillsATween) {
  const Ref<Node> toy = Node::Create("Toy");
  const auto low = [&] { return toy->Position().y < 1; };
  int reports = 0;
  const auto watch = [&](TweenHandle tween) {
    return TweenReactiveExtensions::ToObservable(tween).Subscribe(toy, [&] { ++reports; });
  };
  watch(TweenUtilityExtensions::While(Tweens::MoveY(toy, 5, 1), toy, low));
  watch(Tweens::MoveX(toy, 5, 1)).Dispose();
  watch(Tweens::MoveZ(toy, 5, 1));
  StepSeconds(2);
  // Each axis shows one ending: x never starts moving as its subscription was disposed of, y stops
  // soon after the condition fails at 1, and z runs to its end at 5.
  EXPECT_TRUE(Near(toy->Position(), {0, 1, 5}, 0.2f));
  // The tween stopped by its condition and the finished one report. The disposed one stays silent.
  EXPECT_EQ(reports, 2);
}

TEST(UIExtensions, SplitsLinesAndConvertsPoints) {
  Screen::SetSize(2160, 1080);
  const auto canvas = Node::Create("Canvas")->Add<UiCanvas>();
  const auto label = canvas->GetNode()->AddChild("Label")->Add<UiText>();
  label->Get<UiRect>()->SetSize({500, 200});
  label->SetText("One\nTwo");
  Step();
  // Each line keeps its own line break, so joining the parts gives the text back.
  EXPECT_THAT(UIExtensions::SplitLines(label), ElementsAre("One\n", "Two"));
  // This point counts from the centre of the canvas: 1620 - 2160 / 2 = 540 and 540 - 1080 / 2 = 0.
  EXPECT_EQ(UIExtensions::ScreenToCanvasPoint(canvas, {1620, 540}), (Vec2{540, 0}));
}

TEST(UIExtensions, CountsTheCornersOnTheScreen) {
  Screen::SetSize(1440, 1080);
  const auto camera = Node::Create("Camera")->Add<Camera>();
  const auto canvas = Node::Create("Canvas")->Add<UiCanvas>();
  canvas->space = CanvasSpace::Camera;
  canvas->SetCamera(camera);
  const auto rect = canvas->GetNode()->AddChild("Card")->Add<UiRect>();
  rect->SetSize({100, 100});
  // The right edge of the screen is at 1440 / 2 = 720. The card reaches 50 to each side, so at 600
  // it ends at 650, at 720 only its left corners are in, and at 800 it begins at 750.
  for (const auto& [x, fully, partially] : {std::tuple{600, true, true}, {720, false, true}, {800, false, false}}) {
    rect->SetAnchoredPosition(Vec2(x, 0));
    Step();
    EXPECT_EQ(UIExtensions::IsFullyVisible(rect, camera), fully) << x;
    EXPECT_EQ(UIExtensions::IsPartiallyVisible(rect, camera), partially) << x;
  }
}

TEST(TweenExtensions, AFlatWobbleStartsTheWayItIsTold) {
  const auto rect = Node::Create("Card")->Add<UiRect>();
  for (const int direction : {1, -1}) {
    TweenUtilityExtensions::Wobble(rect, direction);
    Step(2);
    // A positive direction lifts the card's right side first. The product is positive for both
    // directions, and 0.1 means nearly six degrees.
    EXPECT_GT(rect->GetNode()->Right().y * direction, 0.1f);
    StepSeconds(0.7f);
    EXPECT_TRUE(NearRotation(rect->GetNode()->Rotation(), Identity));
  }
}

TEST(ColorLogger, NamesItsCallSite) {
  ColorLogger::LogWarning("Careful");
  [] { ColorLogger::LogWarning("Inside", ColorLogger::Color::DarkBlue); }();
  // The class part comes from the file name, since TestBody belongs to a class generated by the
  // test macro. A call within a lambda is reported under the enclosing function.
  EXPECT_THAT(TakeWarnings(), ElementsAre("<color=orange>[HelpersTest::TestBody] Careful</color>",
                                          "<color=darkblue>[HelpersTest::TestBody] Inside</color>"));
}

TEST(BuildUtils, AsksTheServices) {
  const auto configuration = Install<FakeConfiguration>();
  configuration->store.Set("App.AppStore", "GooglePlay");
  configuration->store.Set("App.PrivacyPolicyUrl", "https://example.com/privacy");
  Install<FakeSettings>()->StoreSetting(PlayerPrefKeys::ShouldShowCrossPromo, false);
  EXPECT_TRUE(BuildUtils::IsGooglePlayStore());
  EXPECT_FALSE(BuildUtils::IsAmazonStore() || BuildUtils::IsCrossPromoAllowed());
  BuildUtils::OpenPrivacyPolicy();
  // No address is configured for the terms, so nothing is opened and the journal holds a single
  // entry.
  BuildUtils::OpenTermsAndConditions();
  EXPECT_THAT(TakeJournal(Journal::Kind::Event), ElementsAre("open_link https://example.com/privacy"));
}

}  // namespace
}  // namespace Testing
