/*
 * Checks entities, their manager, behaviours and singletons inside a running test engine. Spawn
 * builds an entity whose handler writes its name into a Ping, so `heardBy` shows who received a
 * request and in what order. Requests go out at once or wait for a later frame, which RunFrames
 * supplies; it also completes destruction. Tests that look entities up first add a manager, since
 * entities do not get a valid handle without one.
 */
#include <gmock/gmock.h>

#include "engine/core/json_records.h"
#include "framework/entities/qn_entity_manager.h"
#include "framework/entities/qn_singleton.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Quarn::Core {
namespace {

using Engine::Handle;
using Engine::SceneObject;
using testing::ElementsAre;

struct Ping final : IQnRequest {
  QnRunTimeTypeId RttId() const override { return QnRunTimeTypeOf<Ping>::Id(); }
  std::string heardBy;
};

class Limb final : public QnBehaviour {
 public:
  std::vector<std::string> seen;

 private:
  void OnCreated() override { Note("created"); }
  void OnActiveChanged(bool active) override { Note(active ? "on" : "off"); }
  void OnDelete() override { Note("deleted"); }

  // Reads the object's name and the entity's type during the hook itself, so the record shows that
  // both are still reachable on deletion.
  void Note(const std::string& hook) {
    seen.push_back(hook + " " + SceneObject()->Name() + " " + ObjectType().ToString());
  }
};

struct EntityTest : Testing::EngineTest {
  static Handle<QnEntityManager> AddManager() { return SceneObject::Create("Manager").AddComponent<QnEntityManager>(); }

  /// An entity that writes its name into every ping.
  static Handle<QnEntity> Spawn(const std::string& name, const std::string& fields = "{}", bool isActive = true) {
    SceneObject& object = SceneObject::Create(name);
    // The object stays inactive until its fields and handler are in place, so its activation finds
    // the entity fully set up.
    object.SetActive(false);
    QnEntity& entity = object.AddComponent<QnEntity>();
    Engine::OverwriteFromJson(fields, entity);
    entity.On<Ping>([name](const std::shared_ptr<Ping>& ping) { ping->heardBy += name; });
    object.SetActive(isActive);
    return entity;
  }

  std::shared_ptr<Ping> ping = std::make_shared<Ping>();
};

TEST_F(EntityTest, EntitiesAreListedByTypeAndFoundByHandleUntilTheyLeave) {
  AddManager();
  const auto a = Spawn("a", R"({"ObjectType": "enemy"})");
  const auto b = Spawn("b");
  const auto c = Spawn("c", R"({"ObjectType": "enemy"})");
  const QnHandle handle = a->ThisHandle();
  EXPECT_THAT(*QnEntityManager::GetByObjectType(QnString("enemy")), ElementsAre(a, c));
  EXPECT_THAT(*QnEntityManager::GetByObjectType(QnString("default")), ElementsAre(b));
  // A type that was never seen gives null, whereas one whose entities have left gives an empty
  // list, as at the end of this test.
  EXPECT_FALSE(QnEntityManager::GetByObjectType(QnString("ghost")));
  EXPECT_EQ(QnEntityManager::GetEntity(handle), a);

  a->Dispose();
  // Spawned before any frame runs, so disposal must free the slot at once. The heir takes the same
  // index, and the old handle still must not find it.
  const auto heir = Spawn("heir");
  Engine::Destroy(c->Owner());
  RunFrames();
  EXPECT_FALSE(a);
  EXPECT_EQ(heir->ThisHandle().Index, handle.Index);
  EXPECT_FALSE(QnEntityManager::GetEntity(handle));
  EXPECT_EQ(QnEntityManager::GetEntity(heir->ThisHandle()), heir);
  EXPECT_THAT(QnEntityManager::GetAllEntity(), ElementsAre(b, heir));
  EXPECT_THAT(*QnEntityManager::GetByObjectType(QnString("enemy")), testing::IsEmpty());
}

TEST_F(EntityTest, HandlesNeedAManagerWithAFreeSlot) {
  const auto early = Spawn("early");
  EXPECT_FALSE(early->ThisHandle().IsValid());
  EXPECT_THROW(QnEntityManager::GetAllEntity(), Engine::MissingReferenceError);

  const auto manager = AddManager();
  // The 257th entity finds no free slot and gets an invalid handle, but it is listed all the same.
  // The one spawned before the manager is not.
  for (int i = 0; i < 257; ++i) EXPECT_EQ(Spawn("crowd")->ThisHandle().IsValid(), i < 256);
  EXPECT_EQ(QnEntityManager::GetAllEntity().size(), 257);

  const auto survivor = QnEntityManager::GetAllEntity().front();
  Engine::Destroy(manager);
  RunFrames();
  EXPECT_FALSE(QnEntityManager::GetEntity(survivor->ThisHandle()));
  // Disposal must also work when the manager is already gone.
  survivor->Dispose();
}

TEST_F(EntityTest, RequestsReachOnlyActiveEntitiesNowOrInTheirNextFrame) {
  AddManager();
  Spawn("a");
  const auto b = Spawn("b", "{}", /*isActive=*/false);
  const auto c = Spawn("c");
  // Here the component is disabled, whereas b's whole object is inactive; either keeps a request
  // away.
  c->SetEnabled(false);
  EXPECT_FALSE(b->Request(ping, false));
  QnEntityManager::Request(ping, false);
  EXPECT_EQ(ping->heardBy, "a");

  b->Owner().SetActive(true);
  // The request is held back, so `heardBy` does not change until frames run.
  QnEntityManager::Request(ping, true);
  EXPECT_EQ(ping->heardBy, "a");
  // Two frames show that the request is delivered once: a and b add one letter each.
  RunFrames(2);
  EXPECT_EQ(ping->heardBy, "aab");
}

TEST_F(EntityTest, AReceiverMayDisposeAndSpawnDuringABroadcast) {
  AddManager();
  const auto a = Spawn("a");
  const auto b = Spawn("b");
  Spawn("c");
  // This waits for a later frame, and b is disposed before then, so it must be dropped.
  b->Request(ping, true);
  // This handler joins the one from Spawn, which has already written "a". It removes b before its
  // turn and adds entities while the broadcast is under way; c is still reached, the new ones are
  // not.
  a->On<Ping>([&](const std::shared_ptr<Ping>&) {
    a->Dispose();
    b->Dispose();
    for (int i = 0; i < 20; ++i) Spawn("n");
  });
  QnEntityManager::Request(ping, false);
  // Registering on a disposed entity is tolerated, but the handler must not run.
  b->On<Ping>([](const std::shared_ptr<Ping>&) { ADD_FAILURE(); });
  EXPECT_FALSE(b->Request(ping, false));
  RunFrames();
  EXPECT_EQ(ping->heardBy, "ac");
}

TEST_F(EntityTest, ABehaviourKnowsItsNearestEntityInEveryHook) {
  const auto outer = Spawn("outer");
  const auto inner = Spawn("inner", R"({"ObjectType": "tree"})");
  inner->GetTransform().SetParent(outer->GetTransform());
  // The shared pointer keeps the behaviour readable after its destruction, so the hooks of its
  // last frame can be checked.
  const auto limb = Handle(SceneObject::Create("arm", inner->GetTransform()).AddComponent<Limb>()).Share();
  EXPECT_EQ(limb->Entity(), inner);
  Engine::Destroy(*limb);
  RunFrames();
  EXPECT_THAT(limb->seen, ElementsAre("created arm tree", "on arm tree", "off arm tree", "deleted arm tree"));
  EXPECT_FALSE(limb->Transform());
  // With no entity above it, a behaviour has a null type.
  EXPECT_TRUE(SceneObject::Create("stray").AddComponent<Limb>().ObjectType().IsNull());
}

TEST_F(EntityTest, DestroyingAnyComponentSingletonLeavesNone) {
  const auto older = AddManager();
  const auto newer = AddManager();
  EXPECT_EQ(QnEntityManager::Instance(), newer);
  // The newer manager is the instance, yet destroying the older one clears it and nothing takes
  // its place.
  Engine::Destroy(older);
  RunFrames();
  EXPECT_FALSE(QnEntityManager::HasInstance());

  // It names QnEntityManager as the singleton type without being one, so it is reported as an
  // error and not registered.
  struct Impostor final : QnComponentSingleton<QnEntityManager> {};
  Testing::LogCapture log;
  SceneObject::Create("Impostor").AddComponent<Impostor>();
  EXPECT_EQ(log.TakeErrors().size(), 1);
  EXPECT_FALSE(QnEntityManager::HasInstance());
}

TEST(PlainSingleton, OnlyItsCreatorCanEndIt) {
  struct Counter final : QnSingleton<Counter> {
    // The sum records whether the instance was visible in each hook: 1 on creation and 10 on
    // destruction. A hook that ran twice would push the total past 11.
    void OnSingletonCreated() override { value += HasInstance() ? 1 : 0; }
    void OnSingletonDestroy() override { value += HasInstance() ? 10 : 0; }
    int value = 0;
  };
  const auto creator = Counter::CreateInstance();
  const auto counter = Counter::Instance();
  // A second call does not replace the instance, and disposing of what it returns does not end it.
  Counter::CreateInstance()->Dispose();
  EXPECT_EQ(Counter::Instance(), counter);
  creator->Dispose();
  // Repeating the disposal must not run the destroy hook again.
  creator->Dispose();
  EXPECT_FALSE(Counter::HasInstance());
  EXPECT_EQ(counter->value, 11);
}

}  // namespace
}  // namespace Quarn::Core
