/*
 * Checks two module lists, one addressed by the module and one by handle, by comparing the hooks
 * they call with an expected line of words. Each Module writes its hooks to the fixture's Journal,
 * Frame runs the three update steps and takes the words, and the Add and Remove overloads let one
 * typed test drive both lists. An action hung on a word runs inside the hook that wrote it, which
 * is how lists are changed in mid-walk. Words pile up until taken, so a test empties the journal
 * before the part it checks.
 */
#include <gtest/gtest.h>

#include "framework/tasks/journal.h"
#include "framework/tasks/qn_module_list.h"
#include "support/allocation_counter.h"

namespace Quarn::Core {
namespace {

using Testing::Journal;

struct Module final : IQnHandleManagedModule, IQnTask, IQnHandleManaged, IQnLinkedListNode<Module> {
  Module(Journal& journal, std::string name, int order) : journal(journal), name(std::move(name)), order(order) {}

  int UpdateOrder() const override { return order; }
  void OnAwake() override { journal.Write(name + ".awake"); }
  void OnStart() override { journal.Write(name + ".start"); }
  void OnEnd() override { journal.Write(name + ".end"); }
  void OnDelete() override { journal.Write(name + ".delete"); }
  bool OnBeginUpdate() override { return goesOn; }
  // The word is written before goesOn is read, so an action hung on the module's name can still
  // change the answer of the same call.
  bool OnUpdate() override { return journal.Write(name), goesOn; }
  bool OnEndUpdate() override { return goesOn; }

  QnTaskState TaskState() const override { return state; }
  void SetTaskState(QnTaskState value) override { state = value; }
  QnHandle ThisHandle() const override { return handle; }
  void SetThisHandle(QnHandle value) override { handle = value; }
  QnLinkedListNode<Module>& NodeInfo() override { return node; }

  Journal& journal;
  std::string name;
  int order;
  bool goesOn = true;
  QnTaskState state = QnTaskState::New;
  QnHandle handle;
  QnLinkedListNode<Module> node;
};

using ModulePtr = std::shared_ptr<Module>;
using PlainList = QnModuleList<Module>;
using HandleList = QnHandleManagedModuleList<Module>;

bool Add(PlainList& list, const ModulePtr& module) { return list.Add(module); }
bool Add(HandleList& list, const ModulePtr& module) { return list.Add(module).IsValid(); }
bool Remove(PlainList& list, const ModulePtr& module) { return list.Remove(module); }
bool Remove(HandleList& list, const ModulePtr& module) { return list.Remove(module->handle); }

class ModuleTest : public testing::Test {
 protected:
  std::string Frame(auto& list) {
    list.OnBeginUpdate();
    list.OnUpdate();
    list.OnEndUpdate();
    return journal.Take();
  }

  void AddAll(auto& list) {
    for (const ModulePtr& module : {a, b, c}) EXPECT_TRUE(Add(list, module));
    EXPECT_EQ(journal.Take(), "a.awake b.awake c.awake");
  }

  Journal journal;
  ModulePtr a = std::make_shared<Module>(journal, "a", 3);
  ModulePtr b = std::make_shared<Module>(journal, "b", 1);
  ModulePtr c = std::make_shared<Module>(journal, "c", 2);
  std::shared_ptr<QnHandleManager<Module>> manager = std::make_shared<QnHandleManager<Module>>(1, 8);
};

template <class List>
class ModuleListTest : public ModuleTest {
 protected:
  List Make(bool isSorted = false) {
    if constexpr (std::same_as<List, PlainList>) {
      return List(isSorted);
    } else {
      // Lists made by one test share the manager, so a handle given by one is also known to the
      // manager of the other. The last argument limits the active modules, and 0 sets no limit.
      return List(manager, isSorted, 0);
    }
  }

  void WatchEvents() {
    list.OnAdd += [this](const ModulePtr& module) { journal.Write("+" + module->name); };
    list.OnRemove += [this](const ModulePtr& module) { journal.Write("-" + module->name); };
  }

  List list = Make();
};

using Lists = testing::Types<PlainList, HandleList>;
TYPED_TEST_SUITE(ModuleListTest, Lists);

TYPED_TEST(ModuleListTest, ChangesTakeEffectAtTheStartOfTheNextFrame) {
  this->WatchEvents();
  this->AddAll(this->list);
  EXPECT_FALSE(Add(this->list, this->a));
  EXPECT_TRUE(Remove(this->list, this->c));
  EXPECT_FALSE(Remove(this->list, this->c));
  // c is removed before it ever started, so it gets an end and a delete but no start. Leaving
  // modules are dealt with before the queued a and b start.
  EXPECT_EQ(this->Frame(this->list), "c.end -c c.delete a.start +a b.start +b a b");
  EXPECT_FALSE(Add(this->list, this->c)) << "until its owner makes it new again";

  this->c->state = QnTaskState::New;
  this->journal.On("b", [&] { Add(this->list, this->c); });
  // a answers false at the begin step, so a.end comes before its own update word. It still updates
  // in that frame, ends just once although all three steps answer false, and is deleted at the
  // start of the next frame.
  this->a->goesOn = false;
  EXPECT_EQ(this->Frame(this->list), "a.end a b c.awake");
  std::string names;
  for (const ModulePtr& module : this->list) names += module->name;
  // The walk gives the queued c ahead of the active modules, and still includes a, which has ended
  // but is not yet deleted.
  EXPECT_EQ(names, "cab");
  EXPECT_EQ(this->Frame(this->list), "-a a.delete c.start +c b c");
}

TYPED_TEST(ModuleListTest, SortsByUpdateOrderAndAllocatesNothingInASteadyFrame) {
  auto sorted = this->Make(true);
  this->AddAll(sorted);
  this->Frame(sorted);
  // Counting starts after the frame that starts the modules. The five characters of the steady
  // frame fit the buffer inside a std::string in the usual standard libraries, so the journal adds
  // no allocation.
  const Testing::AllocationCounter allocations;
  const std::string frame = this->Frame(sorted);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(frame, "b c a");
}

TYPED_TEST(ModuleListTest, ChangesMadeByHooksJoinTheSameWalk) {
  const auto d = std::make_shared<Module>(this->journal, "d", 0);
  this->AddAll(this->list);
  // The action runs before b has started, so b gets an end without a start, while d joins the pass
  // under way and starts after c. a has already started and still updates once.
  this->journal.On("a.start", [&] { Remove(this->list, this->a), Remove(this->list, this->b), Add(this->list, d); });
  EXPECT_EQ(this->Frame(this->list), "a.start a.end b.end d.awake c.start d.start a c d");
  this->journal.On("a.delete", [&] { Remove(this->list, d); });
  EXPECT_EQ(this->Frame(this->list), "a.delete d.end b.delete d.delete c");
}

TYPED_TEST(ModuleListTest, GoesOnAfterAnErrorWithoutRepeatingAnything) {
  this->AddAll(this->list);
  this->journal.On("b.start", [] { throw Engine::Error(); });
  // The journal writes b.start and uses up the action before the throw. The next begin step must
  // therefore go on with c.start and start neither a nor b again.
  EXPECT_THROW(this->list.OnBeginUpdate(), Engine::Error);
  EXPECT_EQ(this->Frame(this->list), "a.start b.start c.start a b c");

  Remove(this->list, this->a);
  Remove(this->list, this->b);
  this->journal.On("a.delete", [] { throw Engine::Error(); });
  EXPECT_THROW(this->list.OnBeginUpdate(), Engine::Error);
  EXPECT_EQ(this->Frame(this->list), "a.end b.end a.delete b.delete c");
}

TYPED_TEST(ModuleListTest, RefusesTheTaskOfAnotherList) {
  auto other = this->Make();
  Add(this->list, this->a);
  EXPECT_FALSE(Remove(other, this->a));
  this->Frame(this->list);
  // The first refusal met a while it was queued, and this one meets it active.
  EXPECT_FALSE(Remove(other, this->a));
  EXPECT_TRUE(Remove(this->list, this->a));
  EXPECT_FALSE(Add(other, this->a));
}

TYPED_TEST(ModuleListTest, DisposeEndsTheActiveThenTheQueuedWithoutEvents) {
  Add(this->list, this->a);
  Add(this->list, this->b);
  this->Frame(this->list);
  this->WatchEvents();
  Add(this->list, this->c);
  Remove(this->list, this->b);
  this->journal.Take();
  this->list.Dispose();
  this->list.Dispose();
  // b was already removed and c never started, yet both get an end and a delete. The second
  // Dispose and the frame after it add nothing.
  EXPECT_EQ(this->Frame(this->list), "a.end a.delete b.end b.delete c.end c.delete");
  EXPECT_EQ(this->a->state, QnTaskState::Added);
}

TYPED_TEST(ModuleListTest, ACallbackMayDisposeTheList) {
  // In the second case a.end appears twice: a stops at the begin step, then Dispose, called from
  // its update, ends it again. In the third, a.delete is already running in the second frame, so
  // Dispose goes straight on to b and c.
  for (auto [moment, expected] : {
           std::pair{"b.start", "a.start b.start a.end a.delete b.end b.delete c.end c.delete"},
           {"a", "a.start b.start c.start a.end a a.end a.delete b.end b.delete c.end c.delete"},
           {"a.delete", "a.start b.start c.start a.end a b c a.delete b.end b.delete c.end c.delete"},
       }) {
    auto list = this->Make();
    for (const char* name : {"a", "b", "c"}) {
      const auto module = std::make_shared<Module>(this->journal, name, 0);
      module->goesOn = module->name != "a";
      Add(list, module);
    }
    this->journal.Take();
    this->journal.On(moment, [&] { list.Dispose(); });
    std::string seen = this->Frame(list);
    if (const std::string second = this->Frame(list); !second.empty()) seen += " " + second;
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(std::ranges::count(this->manager->Buffers(), nullptr), 8) << moment;
  }
}

TEST_F(ModuleTest, AddingAgainCallsOffARemoval) {
  PlainList list(false);
  AddAll(list);
  EXPECT_TRUE(list.Remove(b) && list.Add(b));
  // The queued b moves to the back, giving a c b. The active a, treated the same way below, keeps
  // its place in front but starts anew.
  EXPECT_EQ(Frame(list), "b.end b.awake a.start c.start b.start a c b");
  EXPECT_TRUE(list.Remove(a) && list.Add(a));
  EXPECT_EQ(Frame(list), "a.end a.awake a.start a c b");
}

TEST_F(ModuleTest, TheOldestAboveTheLimitLeaveInTheSamePass) {
  HandleList list(1, 8, false, 1);
  AddAll(list);
  // With a limit of 1 and three started modules, the two oldest leave before the update step, so c
  // alone updates.
  EXPECT_EQ(Frame(list), "a.start b.start c.start a.end b.end a.delete b.delete c");
}

TEST_F(ModuleTest, ARemovedHandleFreesItsSlotAtOnce) {
  HandleList list(1, 2, false, 0);
  const QnHandle handle = list.Add(a);
  list.Add(b);
  EXPECT_FALSE(list.Add(c).IsValid());
  EXPECT_EQ(c->state, QnTaskState::New);
  EXPECT_EQ(list.Get<IQnModule>(handle), a);

  journal.On("a.end", [&] { EXPECT_EQ(a->handle, handle); });
  EXPECT_TRUE(list.Remove(handle));
  // A slot is free now, but a is refused because its state is not New. c then takes that slot
  // without waiting for a frame, and the old handle must not lead to it.
  EXPECT_FALSE(list.Add(a).IsValid());
  EXPECT_TRUE(list.Add(c).IsValid());
  EXPECT_EQ(list.Get(handle), nullptr);
  EXPECT_FALSE(list.Remove(handle));
}

TEST_F(ModuleTest, DisposingAListLeavesTheHandlesOfOthersThatShareItsManager) {
  HandleList list(manager, false, 0);
  HandleList other(manager, false, 0);
  const QnHandle own = list.Add(a);
  const QnHandle foreign = other.Add(b);
  list.Dispose();
  EXPECT_EQ(manager->Get(own), nullptr);
  EXPECT_EQ(list.Get(foreign), nullptr);
  EXPECT_EQ(other.Get(foreign), b);
  EXPECT_TRUE(other.Add(c).IsValid());
}

}  // namespace
}  // namespace Quarn::Core
