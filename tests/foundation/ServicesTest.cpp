/*
 * Checks the objects that live beyond a single scene: service providers, singletons, the updater,
 * the main-thread queue and the message bus. ChangeScene is the common tool, run twice where
 * something has to survive, or not survive, a change of scene. The remaining tests deal with
 * order: what happens when listeners or updatables are added or removed while they are being
 * called, and when a worker's jobs run compared with the routine that waits for it.
 */
#include <thread>

#include "foundation/messaging/EventSlot.h"
#include "foundation/messaging/MessagingManager.h"
#include "foundation/services/MainThreadDispatcher.h"
#include "foundation/services/ServiceUpdater.h"
#include "foundation/services/SingletonDataAsset.h"
#include "foundation/utils/ThreadWrapper.h"
#include "tests/support/FakeServices.h"

namespace Testing {
namespace {

using namespace Messaging;

void ChangeScene() {
  Scenes::Register({.address = "Next", .build = [](Ref<Node>) {}});
  const auto load = Scenes::Load("Next");
  // ASSERT_TRUE needs a function returning void and leaves only this helper, so a failed load does
  // not stop the calling test.
  ASSERT_TRUE(StepUntil([&] { return load->Succeeded(); }));
}

struct Counter : Singleton<Counter> {
  void OnInitialize() override { ++initialisations; }
  // Static, so it counts across all instances and not for each one.
  static inline int initialisations = 0;
};

TEST(ServiceContainer, KeepsReplacesAndRemovesProviders) {
  EXPECT_FALSE(ServiceContainer::GetService<SettingsService>());
  const Ref<FakeSettings> first = Install<FakeSettings>();
  EXPECT_TRUE(first && ServiceContainer::GetService<SettingsService>() == first);
  // Adding null takes the provider away and destroys it, which is why first turns false.
  ServiceContainer::AddService<SettingsService>(nullptr);
  EXPECT_FALSE(first || ServiceContainer::GetService<SettingsService>());

  ServiceContainer::AddServiceForActiveSceneDuration<Counter>(Counter::Instance());
  ChangeScene();
  ChangeScene();
  // The scene it was added for is gone and the service with it, so there is nothing to remove and
  // a warning follows.
  ServiceContainer::RemoveService<Counter>();
  // Two lookups of the settings came back empty, yet only one warning is expected.
  EXPECT_THAT(TakeWarnings(),
              ElementsAre("No service exists for type Wenmoor.Core.SettingsService", HasSubstr("Counter to remove")));
}

TEST(Singleton, InitialisesOnceAndSurvivesSceneLoads) {
  const Ref<Counter> counter = Counter::Instance();
  // Instance has initialised it already, so this second call must not raise the count.
  counter->Initialize();
  ChangeScene();
  ChangeScene();
  EXPECT_TRUE(counter && Counter::Instance() == counter);
  EXPECT_EQ(counter->Name(), "(Singleton) Counter");
  EXPECT_EQ(Counter::initialisations, 1);

  DestroyNow(Node::Create("Another")->Add<Counter>());
  EXPECT_TRUE(counter && Counter::Instance() != counter) << "destroying any of its kind forgets the instance";
}

TEST(Singleton, ADataAssetIsTriedAgainUntilItLoads) {
  struct Tuning : Tools::SingletonDataAsset<Tuning> {};
  // A failed load is not remembered, so the asset can be registered later and still be found.
  EXPECT_FALSE(Tuning::Instance());
  Assets::Register<Tuning>(TypeName(typeid(Tuning)), [] { return std::make_shared<Tuning>(); });
  const Ref<Tuning> loaded = Tuning::Instance();
  // The singleton keeps its own hold on the asset, so releasing it from the store changes nothing.
  Assets::Release(TypeName(typeid(Tuning)));
  EXPECT_TRUE(loaded && loaded == Tuning::Instance());
}

TEST(ServiceUpdater, UpdatesWhatIsAddedInTheSameFrame) {
  struct Rabbit : IUpdatable, std::enable_shared_from_this<Rabbit> {
    void Update() override {
      // The entry added during the update runs in the same frame, so the first step makes two
      // updates. It is a second entry for the same object.
      if (++updates == 1) ServiceUpdater::Instance()->Add(shared_from_this());
    }
    int updates = 0;
  };
  const auto rabbit = std::make_shared<Rabbit>();
  ServiceUpdater::Instance()->Add(rabbit);
  Step();
  // Removes one of the two entries, so the next step adds a single update: 2 + 1 = 3.
  ServiceUpdater::Instance()->Remove(rabbit);
  Step();
  EXPECT_EQ(rabbit->updates, 3);
}

TEST(Threads, AWorkerIsAwaitedAndItsWorkReachesTheMainThread) {
  Strings seen;
  std::future<bool> good, bad;
  MainThreadDispatcher::Instance()->StartRoutine([&]() -> Routine {
    co_await Utils::ThreadWrapper::CreateThread([&] {
      // A job that throws passes its exception to its own future, and the job queued after it
      // still runs.
      bad = MainThreadDispatcher::EnqueueAsync([] { throw std::range_error("no"); });
      good = MainThreadDispatcher::EnqueueAsync([&] { seen.push_back(Background::IsMainThread() ? "main" : "other"); });
    });
    seen.push_back("resumed");
  });
  ASSERT_TRUE(StepUntil([&] { return seen.size() == 2; }));
  // The worker's jobs run on the main thread before the waiting routine goes on.
  EXPECT_THAT(seen, ElementsAre("main", "resumed"));
  EXPECT_TRUE(good.get());
  EXPECT_THROW(bad.get(), std::range_error);
}

TEST(Messaging, QueuedMessagesSurviveASceneChange) {
  MessagingManager::Instance()->QueueMessage("Menu", {0, std::string("first")});
  // Queueing the first message created the channel, so this one gives no further warning.
  MessagingManager::Instance()->QueueMessage("Menu", {0, 2});
  EXPECT_THAT(TakeWarnings(), ElementsAre("Channel Menu not found. Maybe its missing registering."));
  ChangeScene();
  ChangeScene();
  const Ref<MessagingManager> bus = MessagingManager::Instance();
  // Messages come out in the order they went in, with their type intact.
  EXPECT_EQ(std::any_cast<std::string>(bus->DequeueMessage("Menu").m_Data), "first");
  EXPECT_TRUE(bus->HasQueueItems("Menu"));
  bus->ClearChannel("Menu");
  EXPECT_THROW(bus->DequeueMessage("Menu"), Error);
}

TEST(Messaging, ADispatchReachesTheListenersItBeganWith) {
  Channel& channel = MessagingManager::Instance()->CreateChannel("Toys");
  std::string heard;
  const EventListener late{Unowned, [&] { heard += 'L'; }};
  // RegisterSingleEvent makes late the only listener, replacing this one while it is being called.
  // The dispatch under way keeps to its old listeners, so L is first heard in the next one and E
  // is not heard again.
  channel.RegisterEvent("tap", {Unowned, [&] { heard += 'E', channel.RegisterSingleEvent("tap", late); }});
  SimpleEvent event;
  channel.DispatchEvent(MessagingManager::Hash("tap"), &event);
  EXPECT_EQ(event.m_Type, MessagingManager::Hash("tap"));
  EXPECT_EQ(heard, "E");
  channel.DispatchEvent("tap", nullptr);
  EXPECT_EQ(heard, "EL");
  channel.UnregisterEvent("tap", late);
  EXPECT_THAT(channel.EventList(), IsEmpty());
}

TEST(EventSlot, CallsPlainListenersFirstAndSkipsOneAfterARemoval) {
  Events::EventSlot<int> slot;
  std::string heard;
  // Declared before it is assigned so that the lambda can refer to it and remove this very
  // listener.
  Callback<> once;
  once = {Unowned, [&] { heard += 'a', slot.RemoveListener(once); }};
  slot.AddListener({Unowned, [&](int value) { heard += std::to_string(value); }});
  slot.AddListener(once);
  slot.AddListener(Callback<>{Unowned, [&] { heard += 'b'; }});
  // Plain callbacks run before those that take the value. a removes itself, b moves into its place
  // and is passed over, and then 5 follows. The second trigger finds b and gives b6.
  slot.Trigger(5);
  slot.Trigger(6);
  EXPECT_EQ(heard, "a5b6");
}

}  // namespace
}  // namespace Testing
