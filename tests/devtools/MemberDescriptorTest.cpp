/*
 * Checks how described members are chosen, read, written and called by way of descriptors and data
 * providers. The two structs are described at namespace scope, so their member lists are ready
 * before a test runs. Refused reads and writes are expected in the error log and the results of
 * calls in the info log, so the tests compare those messages. The last test splits identifiers
 * into words.
 */
#include "devtools/reflection/Describe.h"
#include "devtools/window/members/DataProviders.h"
#include "devtools/window/members/ParseUtilities.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using namespace DebugWindow;
using namespace MemberDescriptorUtilities;

struct Machine : SharedObject {
  int serial = 0, secret = 0;
};

struct Robot : Machine {
  static void SetVolume(float value) { volume = value; }
  std::string Model() const { return "tin"; }
  int Add(int a, int b) const { return a + b; }
  void Rust() {}

  static inline float volume = 0;
  int turns = 1;
};

[[maybe_unused]] const auto machineMembers =
    Describe<Machine>().Field("serial", &Machine::serial).Field("secret", &Machine::secret, Private());
// The order of these calls fixes the indices used below: turns is members[0], Model 1, Volume 2
// and Add 3.
[[maybe_unused]] const auto robotMembers =
    Describe<Robot>()
        .Field("turns", &Robot::turns, SliderAttribute(0, 9))
        .Property("Model", &Robot::Model, nullptr, ShowInDebugWindowAttribute())
        .Property("Volume", nullptr, &Robot::SetVolume, ShowInDebugWindowAttribute())
        .Method("Add", &Robot::Add)
        .Method("Rust", &Robot::Rust, {}, Obsolete())
        .Inherit<Machine>();

Strings NamesOf(const MemberDescriptors& descriptors) {
  Strings names;
  for (const auto& descriptor : descriptors) names.push_back(descriptor->Name());
  return names;
}

TEST(MemberDescriptors, AreChosenByMarkAndStaticness) {
  using namespace MemberBindingFlags;
  const Class& robot = Class::Of<Robot>();
  // The slider on turns is no mark: only the two properties carry ShowInDebugWindowAttribute.
  EXPECT_THAT(NamesOf(GetDebugMemberDescriptors(robot, AllBindingFlags)), ElementsAre("Model", "Volume"));
  EXPECT_THAT(NamesOf(GetDebugMemberDescriptors(robot, StaticBindingFlags)), ElementsAre("Volume"))
      << "a property without a getter is as static as its setter";
  // A class's own members come before the inherited ones. Volume is static, and secret and Rust,
  // marked private and obsolete, are not listed.
  EXPECT_THAT(NamesOf(GetMembersDynamic(robot, InstanceBindingFlags, {})),
              ElementsAre("turns", "Model", "Add", "serial", "ToString", "Equals", "GetHashCode"));
  // A Machine is not a Robot, so the provider refuses to show it as one.
  EXPECT_THROW(InstanceDataProvider(std::make_shared<Machine>(), &robot), std::invalid_argument);
}

TEST(MemberDescriptors, RefuseMisuseWithAnError) {
  const auto robot = std::make_shared<Robot>();
  const auto& members = Class::Of<Robot>().members;
  const auto turns = CreateValueDescriptor(members[0]), model = CreateValueDescriptor(members[1]);
  const auto volume = CreateValueDescriptor(members[2]);
  // Five would fit in an int, but the value is held as a 64-bit integer and is not narrowed.
  turns->SetValue(Value::Of(std::int64_t{5}), robot);
  turns->SetValue({}, robot);
  turns->SetValue(Value::Of(5), nullptr);
  model->SetValue(Value::Of("brass"), robot);
  EXPECT_FALSE(volume->GetValue(nullptr));
  EXPECT_THAT(TakeErrors(), ElementsAre("Cannot convert from long to int", "Cannot set value type int to null.",
                                        "Attempted to set non-static field turns without an object instance",
                                        "Attempted to set read only property Model",
                                        "Attempted to set read non-readable property Volume"));
  EXPECT_EQ(robot->turns, 1);

  // The setter is static, so no object is needed; 0.5 is exact in a float and can be compared for
  // equality.
  volume->SetValue(Value::Of(0.5f), nullptr);
  EXPECT_EQ(Robot::volume, 0.5f);
  // The result goes to the info log in brackets: 2 + 3 gives [5].
  CreateMethodDescriptor(members[3])->Invoke({Value::Of(2), Value::Of(3)}, robot);
  EXPECT_THAT(TakeInfos(), ElementsAre(testing::EndsWith("Robot.Add() [5]")));
}

TEST(InstanceDataProvider, ListsTheGeneralOperationsOfAClassButNotOfAnInterface) {
  struct IPlain {
    virtual ~IPlain() = default;
  };
  struct Plain : SharedObject, IPlain {};
  const auto plain = std::make_shared<Plain>();
  EXPECT_THAT(InstanceDataProvider(plain, &Class::Of<IPlain>()).TryGetMembers().value(), IsEmpty());

  const MemberGroups groups = InstanceDataProvider(plain).TryGetMembers().value();
  // The methods all get the same argument list, so Equals compares the object with itself and
  // answers True.
  for (const auto& method : groups.at(0)->MemberInstances()) {
    MemberInstanceUtilities::Invoke(dynamic_cast<IMethodInstance&>(*method), {Value::Of(Ref<Object>(plain))});
  }
  EXPECT_THAT(TakeInfos(), ElementsAre(testing::EndsWith("Plain]"), testing::EndsWith("Equals() [True]"),
                                       testing::EndsWith(fmt::format("GetHashCode() [{}]", plain->Id().serial))));
}

TEST(ParseUtilities, SplitsNamesIntoWords) {
  // A run of capitals stays together up to the last one before a small letter, which starts the
  // next word: URLPath splits before the P.
  for (const auto& [code, words] : std::map<std::string, std::string>{{"targetFrameRate", "Target Frame Rate"},
                                                                      {"URLPath", "URL Path"},
                                                                      {"GPU", "GPU"},
                                                                      {"useGL", "Use GL"},
                                                                      {"", ""}}) {
    EXPECT_EQ(ParseUtilities::PretifyCamelCase(code), words);
  }
}

}  // namespace
}  // namespace Testing
