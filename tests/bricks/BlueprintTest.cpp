/*
 * Checks that a model written down as JSON can be matched against bricks on a plate and used to
 * place loose ones. The tests share one four-brick gate, whose text is derived from the same
 * placements by which bricks are seated. Bricks get onto the plate by touch, ready seated or
 * through a builder component, and the validator then judges them against that text or a spoilt
 * copy of it.
 */
#include "bricks/blueprints/BlueprintBuilder.h"
#include "bricks/utils/BrickUtils.h"
#include "tests/bricks/ToyTable.h"

namespace Testing {
namespace {

using BlueprintValidator::IsValid;

class Blueprints : public ToyTable {
 protected:
  // Keeps the gate's order, so bricks[i] is of the kind of gate[i]. The count is read before the
  // push, which gives x = -5, -1.8, 1.4 and 4.6.
  BrickList LooseBricks() const {
    BrickList bricks;
    for (const PlacedBrick& placed : gate)
      bricks.push_back(Loose(placed.kind, {-5 + 3.2f * CountOf(bricks), 0, -2.5f}));
    return bricks;
  }

  Ref<BlueprintBuilder> AddBuilder(const BrickList& bricks, BlueprintText text) const {
    return root->Add<BlueprintBuilder>([&](BlueprintBuilder& builder) {
      // Without this the build could start by itself, before a test has passed its callbacks.
      builder.autoBuildInStart = false;
      builder.SetNewBuild(std::array{plate}, bricks, text);
    });
  }

  // Works on a freshly parsed copy, so the fixture's text stays valid for the next alteration. An
  // element index out of range throws.
  std::string Altered(const std::function<void(BlueprintBrickElement&)>& alter, int element) const {
    Blueprint altered = *Blueprint::FromJson(json);
    alter(altered.BrickElements.at(element));
    return altered.ToJson();
  }

  // Two posts alike, a lintel on both, and a slope.
  const BrickModel gate{{{{2, 2}, Palette::Red}, 5, 0},
                        {{{2, 2}, Palette::Red}, 1, 0},
                        {{{4, 2}, Palette::Yellow}, 2, 1},
                        {{{3, 2}, Palette::Blue, BrickShape::SlopeLeft}, 2, 2}};
  // Has to stay below gate: members are initialised in order of declaration, and this one reads
  // it.
  const std::string json = BlueprintOf(gate, PlateWidth, PlateDepth);
};

TEST_F(Blueprints, BuiltByTouchItIsValidOnlyWithTheLastBrickInItsPlace) {
  const BrickList bricks = LooseBricks();
  const auto isBuilt = [&] {
    BrickList built = BrickUtils::GetAllAttachedBricksIncludingRooted(bricks[0]);
    std::erase(built, plate);
    return IsValid(built, json);
  };
  // The posts go first because the lintel rests on both. The group built so far is judged, and so
  // is the full list, which has the right count but still holds loose bricks.
  for (int i = 0; i < 3; ++i) {
    Put(bricks[i], PlaceOf(gate[i]));
    ASSERT_TRUE(Near(bricks[i]->Position(), PlaceOf(gate[i]))) << i;
    EXPECT_FALSE(isBuilt() || IsValid(bricks, json)) << i;
  }
  Put(bricks[3], PlaceOf(gate[3]) + Right * StudPitch);
  // Shows that the refusal below comes from the wrong stud and not from a brick that failed to
  // attach.
  ASSERT_TRUE(bricks[3]->IsAttached());
  EXPECT_FALSE(isBuilt());
  Put(bricks[3], PlaceOf(gate[3]));
  EXPECT_TRUE(isBuilt());
}

TEST_F(Blueprints, EveryFieldOfAnElementCounts) {
  const BrickList bricks = AddSeatedModel(plate, gate);
  // The unaltered text must pass first, or the refusals below would prove nothing about the
  // altered fields.
  ASSERT_TRUE(IsValid(bricks, json));
  EXPECT_EQ(BlueprintOf(bricks, {plate}), json);

  const std::function<void(BlueprintBrickElement&)> faults[] = {
      [](auto& e) { e.BrickId += "!"; },
      [](auto& e) { e.ColorId = ""; },
      [](auto& e) { e.DecalId = "eye"; },
      [](auto& e) { e.ConnectedHoleIndex = 1; },
      [](auto& e) { e.ConnectedHoleIndex = 99; },
      [](auto& e) { e.AttachedToPegIndex = 0; },
      [](auto& e) { e.AttachedToPegIndex = -1; },
      [](auto& e) { e.AttachedToBrickIndex = 1; },
      [](auto& e) { e.AttachedToBrickIndex = 99; },
      [](auto& e) { e.NumberOfBricksAttachedTo = 1; },
      [](auto& e) { e.IsAttachedToPlinth = true; },
  };
  for (int i = 0; i < CountOf(faults); ++i) EXPECT_FALSE(IsValid(bricks, Altered(faults[i], 2))) << "fault " << i;
  // Element 0 stands on the plinth, where the peg index is not compared, so even 99 passes.
  EXPECT_TRUE(IsValid(bricks, Altered([](auto& e) { e.AttachedToPegIndex = 99; }, 0))) << "anywhere on the plinth";
  EXPECT_FALSE(IsValid(bricks, std::nullopt));
}

TEST_F(Blueprints, AMalformedFileIsALoggedError) {
  const BrickList bricks = AddSeatedModel(plate, gate);
  Heard heard;
  for (const std::string& text :
       {json.substr(0, json.size() / 2), std::string(), std::string("[1]"), std::string(R"({"BrickElements": 1})")}) {
    EXPECT_FALSE(IsValid(bricks, text));
    AddBuilder(bricks, text)->BuildWithDelay(0, {}, {Unowned, [&] { heard.Add("done"); }});
    // One error comes from the validator and one from the builder. They are taken per text, so one
    // text cannot make up for another's silence.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("malformed"), HasSubstr("malformed")));
  }
  EXPECT_THAT(heard.Take(), IsEmpty());
  EXPECT_FALSE(IsValid(bricks, R"({"BrickElements": [1, null, "x", {"BrickId": 7}]})"));
}

TEST_F(Blueprints, TheBuilderPlacesOneBrickAtATimeAndSilently) {
  const BrickList bricks = LooseBricks();
  Heard heard;
  heard.Note(plate->onOtherBrickConnected, "event");
  AddBuilder(bricks, json)->BuildWithDelay(0.5f, {Unowned, [&] { heard.Add("brick"); }}, {Unowned, [&] {
                                                                                            heard.Add("done");
                                                                                          }});
  // The first brick is placed within the call, the others at 0.5, 1 and 1.5 seconds. The end is
  // reported one more delay later, at 2 seconds, between the checks at 1.9 and 2.1.
  EXPECT_THAT(heard.Take(), ElementsAre("brick"));
  // The two posts are alike and thus interchangeable: the first loose one takes the place of
  // gate[1], not of gate[0].
  EXPECT_TRUE(Near(bricks[0]->Position(), PlaceOf(gate[1])));
  StepSeconds(1.9f);
  EXPECT_THAT(heard.Take(), ElementsAre("brick", "brick", "brick"));
  StepSeconds(0.2f);
  EXPECT_THAT(heard.Take(), ElementsAre("done"));
  EXPECT_TRUE(IsValid(bricks, json));
}

TEST_F(Blueprints, TheBuilderStopsAtABrickThatItCannotPlace) {
  const BrickList bricks = LooseBricks();
  // A peg index of 99 on element 2 stops the build there. What was placed before it stays.
  AddBuilder(bricks, Altered([](auto& e) { e.AttachedToPegIndex = 99; }, 2))->Build();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("brick 2")));
  EXPECT_TRUE(bricks[1]->IsAttached());
  EXPECT_FALSE(bricks[2]->HasConnections());
}

}  // namespace
}  // namespace Testing
