/*
 * Checks the validation of whole scenes and of single fields. A validator looks over the loaded
 * scene and writes its complaints to the error log, while the field rules are called directly and
 * asked for their message. Both work on the same described Door, whose references start out
 * unassigned so that the rules have something to object to.
 */
#include "devtools/reflection/Describe.h"
#include "devtools/validation/AssetValidation.h"
#include "devtools/validation/InspectorAttributes.h"
#include "devtools/validation/RuntimeSceneValidator.h"
#include "engine/platform/LaunchOverrides.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace AssetValidation;

// Refuses without adding to the strings, which yields the complaint that no reason was given.
struct Grumpy : Component, IValidatable {
  bool IsValid(Strings&) override { return false; }
};

struct ComponentRule : RequiredAttribute {
  std::vector<const Type*> TargetTypes() const override { return {&TypeOf<Ref<Component>>()}; }
};

struct Door : Component, IValidatableSerializedFields {
  Ref<Node> hinge, frame, visitor;
  Ref<Grumpy> keeper;
  Ref<Component> lock;
  std::optional<std::vector<Ref<Node>>> keys;
  int knocks = 0;
  std::string sign;
};

// The scene validator judges the fields marked SerializeField: visitor and lock stay null without
// a complaint.
[[maybe_unused]] const auto members = Describe<Door>()
                                          .Field("hinge", &Door::hinge, SerializeField())
                                          .Field("frame", &Door::frame, SerializeField(), ComponentRule())
                                          .Field("visitor", &Door::visitor)
                                          .Field("keeper", &Door::keeper, SerializeField(), ComponentRule())
                                          .Field("lock", &Door::lock)
                                          .Field("keys", &Door::keys, SerializeField())
                                          .Field("knocks", &Door::knocks, SerializeField())
                                          .Field("sign", &Door::sign);

TEST(SceneValidator, ReportsEveryLoadedSceneInADevelopersRun) {
  LaunchOverrides::Set("Device.Editor", "true");
  const auto validator = RuntimeSceneValidator::Create();
  EXPECT_FALSE(RuntimeSceneValidator::Create()) << "a second one removes itself";
  Step();
  EXPECT_EQ(validator->LastValidationResult(), "Previous scene validation passed");

  Scenes::Register({"Hall", [](Ref<Node> stage) {
                      stage->AddChild("Front")->Add<Door>();
                      // Inactive, and reported all the same.
                      stage->AddChild("Porter")->Add<Grumpy>()->GetNode()->SetActive(false);
                    }});
  Scenes::Load("Hall");
  Step(2);
  // The hinge has no rule of its own, and its line lacks the name. The frame is of the wrong type,
  // which is reported in place of its being null; a Grumpy is a Component, so keeper gets as far
  // as being unassigned.
  EXPECT_THAT(TakeErrors(), ElementsAre("<b>Front:Door</b> has 3 error(s):\nField not assigned\n"
                                        "frame: Node must inherit from one of the following: Component\n"
                                        "keeper: Field not assigned\n",
                                        HasSubstr("Grumpy but no reason was given."),
                                        HasSubstr("2 error(s), see above logs above for details")));
  // Items are counted, not complaints: the door with its three errors is one, the porter the
  // other.
  EXPECT_EQ(validator->LastValidationResult(), "2 Invalid items");
}

TEST(InspectorAttributes, JudgeAFieldAndSayWhy) {
  const Ref<Node> node = Node::Create("Front");
  const auto door = node->Add<Door>();
  // Validate must run before ErrorMessage is asked, and the name must be one described above, as
  // the search result is dereferenced.
  const auto complaint = [&](auto rule, const std::string& name) -> std::string {
    const auto field = *std::ranges::find(Class::Of<Door>().members, name, &Member::name);
    if (rule.Validate(*field, door)) return "valid";
    const std::string start = "Property: " + name + "\non SceneObject: Front\n";
    EXPECT_THAT(rule.ErrorMessage(), testing::StartsWith(start));
    return rule.ErrorMessage().substr(start.size());
  };
  const Class& validatable = Class::Of<IValidatable>();
  EXPECT_EQ(complaint(NotNullAttribute(), "hinge"), "cannot be NULL");
  EXPECT_EQ(complaint(NotEmptyAttribute(), "keys"), "Must contain AT LEAST (1) item(s)");
  EXPECT_EQ(complaint(NotEmptyAttribute(), "knocks"), "Must be Array, List, or String to use attribute properly");
  // With knocks at 0, the field is not greater than 0, but it is greater than -1.
  EXPECT_EQ(complaint(IsGreaterThanAttribute(0), "knocks"), "must be greater than 0");
  EXPECT_EQ(complaint(IsGreaterThanAttribute(-1), "knocks"), "valid");
  EXPECT_EQ(complaint(IsGreaterThanAttribute(0), "sign"), "Must be float or int to use attribute properly");
  // A null passes unless the second argument forbids it.
  EXPECT_EQ(complaint(IsInterfaceAttribute(validatable), "lock"), "valid");
  EXPECT_EQ(complaint(IsInterfaceAttribute(validatable, false), "lock"), "cannot be NULL");

  door->keys = {node, nullptr, node};
  door->sign = "hi";
  door->lock = door;
  // Three items are enough, but the middle one is null.
  EXPECT_EQ(complaint(NotEmptyAttribute(), "keys"), "cannot contain NULL");
  // The two letters of the sign just reach the minimum.
  EXPECT_EQ(complaint(ContainsAtLeastAttribute(2), "sign"), "valid");
  EXPECT_EQ(complaint(IsInterfaceAttribute(validatable), "lock"), "Must be of TYPE (IValidatable)");
  // The rule finds a fitting component on the door's node and puts it in the field, so the refusal
  // had to be checked before the porter was added.
  const auto porter = node->Add<Grumpy>();
  EXPECT_EQ(complaint(IsInterfaceAttribute(validatable), "lock"), "valid");
  EXPECT_EQ(door->lock, porter);
  EXPECT_THROW(MinMaxRangeAttribute(1, 1), std::out_of_range);
}

}  // namespace
}  // namespace Testing
