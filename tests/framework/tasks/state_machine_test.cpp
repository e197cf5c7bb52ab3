/*
 * Checks a state machine, its list of transition rules and a switchable module list by the order
 * of the hooks they call. Recorder writes each hook as a word, with the neighbouring state after <
 * or >, and 1, 2 and 3 stand for the begin, update and end steps. Start brings a machine into
 * state A, Frame runs one frame and takes the words, and StateAfter reports where a request leads.
 * Actions hung on a word change the machine from inside that hook, to show that it keeps its order
 * when states vanish in mid-frame.
 */
#include <optional>

#include <gtest/gtest.h>

#include "framework/tasks/journal.h"
#include "framework/tasks/qn_fsm_state_machine.h"
#include "framework/tasks/qn_switchable_module_list.h"
#include "support/allocation_counter.h"

namespace Quarn::Core {
namespace {

using Request = QnFSMStateTransitionRequest;
using Testing::Journal;

// Unregistered is never added to a machine, so it stands for an id that looks ordinary but has no
// state behind it.
enum Id { A, B, C, Unregistered };

/// Serves as a state and as a switchable module, which have the same callbacks.
template <class Base, class Peer>
struct Recorder : Base {
  template <class... Arguments>
  Recorder(Journal& journal, std::string name, Arguments... arguments)
      : Base(arguments...), journal(journal), name(std::move(name)) {}

  // The cast is unchecked, so each peer handed to the hooks must itself be a Recorder of the same
  // kind. A null peer gives an empty name, as in A.enter< for a first state.
  static std::string NameOf(Peer* peer) { return peer ? static_cast<Recorder*>(peer)->name : ""; }

  void OnAwake() override { journal.Write(name + ".awake"); }
  void OnEnter(Peer* prev, bool reenter) override {
    journal.Write(name + (reenter ? ".reenter<" : ".enter<") + NameOf(prev));
  }
  void OnStart() override { journal.Write(name + ".start"); }
  void OnExit(Peer* next) override { journal.Write(name + ".exit>" + NameOf(next)); }
  void OnDelete() override { journal.Write(name + ".delete"); }
  void OnBeginUpdate() override { journal.Write(name + "1"); }
  void OnUpdate() override { journal.Write(name + "2"); }
  void OnEndUpdate() override { journal.Write(name + "3"); }

  Journal& journal;
  std::string name;
};

struct Payload final : Engine::IDisposable {
  void Dispose() override { ++disposals; }
  int disposals = 0;
};

void RunFrame(auto& owner) {
  owner.OnBeginUpdate();
  owner.OnUpdate();
  owner.OnEndUpdate();
}

class StateMachineTest : public testing::Test {
 protected:
  using State = Recorder<AQnFSMState, AQnFSMState>;

  /// A machine in state A, whose states let every request through and are owned by nobody else.
  void Start(bool isUseReenter = false, bool isManually = false) {
    // Emplacing destroys the machine of an earlier Start. The words expected below begin with
    // A.awake, so that destruction must call no hooks.
    machine.emplace(isUseReenter, isManually);
    for (auto [id, name] : {std::pair{A, "A"}, {B, "B"}, {C, "C"}}) {
      machine->Add(id, std::make_shared<State>(journal, name, true));
      machine->Get(id)->AddTransition(std::make_shared<QnFSMStateTransitionAlways>(0));
    }
    // Forcing the change and then exiting and entering by hand works for manual and automatic
    // machines alike. No state is current yet, so no exit is written.
    machine->ForceTransition(Request(A, first));
    machine->ExitState();
    machine->EnterState();
    EXPECT_EQ(Frame(), "A.awake B.awake C.awake A.enter< A.start A1 A2 A3");
  }

  std::string Frame() {
    RunFrame(*machine);
    return journal.Take();
  }

  int StateAfter(Request request) {
    // Two frames are needed: the first accepts the request, and the second begins with the change.
    machine->RequestTransition(std::move(request));
    Frame();
    Frame();
    return machine->CurrentStateId();
  }

  void Remove(Id id) { machine->Remove(id, machine->Get(id)); }

  Journal journal;
  std::optional<QnFSMStateMachine> machine;
  std::shared_ptr<Payload> first = std::make_shared<Payload>();
  std::shared_ptr<Payload> second = std::make_shared<Payload>();
};

TEST_F(StateMachineTest, CarriesOutTheLatestRequestAtTheNextFrameAndHandsOverItsData) {
  Start();
  const auto replaced = std::make_shared<Payload>();
  machine->RequestTransition(Request(C, replaced));
  machine->RequestTransition(Request(B, second));
  EXPECT_EQ(Frame(), "A1 A2 A3");
  // The old data is disposed between the two hooks: its count is still 0 in A's exit and already 1
  // in B's enter.
  journal.On("A.exit>B", [&] { EXPECT_EQ(first->disposals, 0); });
  journal.On("B.enter<A", [&] {
    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(machine->CurrentState()->UserData(), second);
  });
  EXPECT_EQ(Frame(), "A.exit>B B.enter<A B.start B1 B2 B3");
  EXPECT_EQ(machine->PrevStateId(), A);
  EXPECT_EQ(machine->PrevState()->UserData(), nullptr);

  machine->Dispose();
  machine->Dispose();
  EXPECT_EQ(Frame(), "B.exit> A.delete B.delete C.delete");
  // The counters never fall, so a sum of 0 means that neither was disposed: not the data of the
  // replaced request, nor what B held when the machine was disposed.
  EXPECT_EQ(second->disposals + replaced->disposals, 0);
}

TEST_F(StateMachineTest, RefusesBadIdsAndDropsRequestsWithoutAState) {
  machine.emplace(false, false);
  const auto state = std::make_shared<State>(journal, "A", false);
  EXPECT_FALSE(machine->Add(QnFSMStateMachine::InvalidId, state));
  EXPECT_TRUE(machine->Add(A, state));
  EXPECT_FALSE(machine->Add(A, state));
  EXPECT_FALSE(machine->Remove(QnFSMStateMachine::InvalidId, state));
  EXPECT_FALSE(machine->ForceTransition(Request(Unregistered)));
  EXPECT_TRUE(machine->RequestTransition(Request(A)));
  // With no current state, the request is accepted and then dropped. One of the frames is silent,
  // so the joined text is the same whichever is evaluated first.
  EXPECT_EQ(Frame() + Frame(), "A.awake");
  EXPECT_EQ(machine->Get<State>(A), state);
}

TEST_F(StateMachineTest, OnlyAValidForcedChangeReplacesAForcedOne) {
  Start();
  // The forced C replaces the forced B, the two bad ids leave C in place, and the ordinary request
  // for B cannot displace it. The protection ends with the change, as B can be requested
  // afterwards.
  journal.On("A2", [&] {
    EXPECT_TRUE(machine->ForceTransition(Request(B)));
    EXPECT_TRUE(machine->ForceTransition(Request(C)));
    EXPECT_FALSE(machine->ForceTransition(Request(Unregistered)));
    EXPECT_FALSE(machine->ForceTransition(Request(QnFSMStateMachine::InvalidId)));
    machine->RequestTransition(Request(B));
  });
  Frame();
  EXPECT_TRUE(machine->HasNextStateWriteProtect());
  EXPECT_EQ(Frame(), "A.exit>C C.enter<A C.start C1 C2 C3");
  EXPECT_EQ(StateAfter(Request(B)), B);
}

TEST_F(StateMachineTest, AReentryDisposesTheOldDataUnlessItIsHandedOverAgain) {
  Start(true);
  machine->ForceTransition(Request(A, first));
  // Re-entry calls neither exit nor start. Handing over the same data must not dispose it, since
  // the state goes on using it.
  EXPECT_EQ(Frame(), "A.reenter<A A1 A2 A3");
  EXPECT_EQ(Frame(), "A1 A2 A3");
  EXPECT_EQ(first->disposals, 0);
  StateAfter(Request(A, second));
  EXPECT_EQ(first->disposals, 1);
  // Re-entry makes A its own predecessor, so the previous state holds the new data here.
  EXPECT_EQ(machine->PrevState()->UserData(), second);

  Start(false);
  machine->ForceTransition(Request(A));
  // Without the re-entry option, the same change is an ordinary exit, enter and start.
  EXPECT_EQ(Frame(), "A.exit>A A.enter<A A.start A1 A2 A3");
}

TEST_F(StateMachineTest, ARequestLeftOnAStateDoesNotFireOnALaterVisit) {
  Start();
  machine->ForceTransition(Request(B));
  // The request for C is made while A is being left for B. Had it stayed on A, the frame that
  // enters A again would accept it, and the last frame would open with an exit to C.
  journal.On("A.exit>B", [&] { machine->RequestTransition(Request(C)); });
  Frame();
  ASSERT_EQ(StateAfter(Request(A)), A);
  EXPECT_EQ(Frame(), "A1 A2 A3");
}

TEST_F(StateMachineTest, AChangeForcedDuringAnExitKeepsItsOwnData) {
  Start();
  const auto third = std::make_shared<Payload>();
  machine->ForceTransition(Request(B, second));
  // B is already being entered with its own data when C is forced, so both pairs of target and
  // data must be kept apart: the first frame ends in B with second, the next in C with third.
  journal.On("A.exit>B", [&] { machine->ForceTransition(Request(C, third)); });
  Frame();
  EXPECT_EQ(machine->CurrentState()->UserData(), second);
  Frame();
  EXPECT_EQ(machine->CurrentState()->UserData(), third);
  EXPECT_EQ(third->disposals, 0);
}

TEST_F(StateMachineTest, AManualMachineWaitsForItsOwner) {
  Start(false, true);
  // A manual machine does not judge requests in its frames. The owner calls JudgeTransition, which
  // uses up the request and so answers true once, then ExitState and EnterState.
  EXPECT_EQ(StateAfter(Request(B)), A);
  EXPECT_FALSE(machine->CanExitState());
  EXPECT_TRUE(machine->JudgeTransition());
  EXPECT_FALSE(machine->JudgeTransition());
  EXPECT_EQ(Frame(), "A1 A2 A3");
  ASSERT_TRUE(machine->CanExitState());
  machine->ExitState();
  EXPECT_EQ(journal.Take(), "A.exit>B");
  machine->EnterState();
  EXPECT_EQ(Frame(), "B.enter<A B.start B1 B2 B3");

  Start();
  machine->RequestTransition(Request(B));
  // An automatic machine judges by itself, so the call made by hand answers false even with a
  // request waiting.
  EXPECT_FALSE(machine->JudgeTransition() || machine->CanEnterState());
}

TEST_F(StateMachineTest, AStateThatIsRemovedOrDisposedInMidFrameIsNotCalledAgain) {
  const std::function<void()> removeB = [&] { Remove(B); };
  const std::function<void()> dispose = [&] { machine->Dispose(); };
  // Removing B deletes it without an exit, and the rest of its steps are skipped: after B1 come
  // neither B2 nor B3. Disposal exits the current state first, except where A's exit is already
  // running. In each case no state is current afterwards, so the second frame is silent.
  const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
      {"A.exit>B", removeB, "A.exit>B B.delete"},
      {"B.enter<A", removeB, "A.exit>B B.enter<A B.delete"},
      {"B.start", removeB, "A.exit>B B.enter<A B.start B.delete"},
      {"B1", removeB, "A.exit>B B.enter<A B.start B1 B.delete"},
      {"A.exit>B", dispose, "A.exit>B A.delete B.delete C.delete"},
      {"B2", dispose, "A.exit>B B.enter<A B.start B1 B2 B.exit> A.delete B.delete C.delete"},
  };
  for (const auto& [moment, action, expected] : cases) {
    Start();
    machine->ForceTransition(Request(B));
    journal.On(moment, action);
    EXPECT_EQ(Frame(), expected) << moment;
    EXPECT_EQ(Frame(), "") << moment;
  }
}

TEST_F(StateMachineTest, EachStateIsDeletedOnceWhateverItsDeletionDoes) {
  Start();
  // The calls nest: removing B disposes the machine, which deletes A, which removes C. Neither B
  // nor C may be deleted again as the outer calls finish.
  journal.On("B.delete", [&] { machine->Dispose(); });
  journal.On("A.delete", [&] { Remove(C); });
  Remove(B);
  EXPECT_EQ(Frame(), "B.delete A.exit> A.delete C.delete");
}

TEST_F(StateMachineTest, RulesDecideWhereAStateMayGo) {
  Start();
  const auto state = machine->Get(A);
  state->OnDispose();
  EXPECT_EQ(StateAfter(Request(B)), A) << "without rules";

  int checks = 0;
  const auto hasData = [&](const Request& request) { return ++checks, request.NextUserData != nullptr; };
  state->AddTransition(std::make_shared<QnFSMStateTransitionMatch>(Unregistered, 0));
  state->AddTransition(std::make_shared<QnFSMStateTransitionWhere>(C, hasData, 0));
  // Each target fails for its own reason: B has no rule, Unregistered has a rule but no state, and
  // C has a rule that finds no data. StateAfter runs two frames, yet the check for C runs once.
  for (Id refused : {B, Unregistered, C}) EXPECT_EQ(StateAfter(Request(refused)), A) << refused;
  EXPECT_EQ(checks, 1) << "a request is judged once, and only by the rule for its target";
  EXPECT_EQ(StateAfter(Request(C, second)), C);
}

TEST(QnTransitionList, AsksItsRulesInOrderUntilOneAccepts) {
  // The rules are added in the order 5, 1, 3, 4. Sorted, 1 refuses and 3 accepts; unsorted, 5 is
  // asked first. Rule 4 would accept too but is never reached.
  for (auto [isSorted, expected] : {std::pair{true, "no1 yes3"}, {false, "no5 no1 yes3"}}) {
    Journal journal;
    QnFSMTransitionList list(isSorted);
    for (auto [order, accepts] : {std::pair{5, false}, {1, false}, {3, true}, {4, true}}) {
      const auto check = [&journal, order, accepts](const Request&) {
        journal.Write((accepts ? "yes" : "no") + std::to_string(order));
        return accepts;
      };
      list.Add(std::make_shared<QnFSMStateTransitionWhere>(B, check, order));
    }
    EXPECT_TRUE(list.CanTransition(Request(B)));
    EXPECT_EQ(journal.Take(), expected);

    const Testing::AllocationCounter allocations;
    EXPECT_FALSE(list.CanTransition(Request(C)));
    EXPECT_EQ(allocations.Count(), 0u);

    // Rule 3 would have accepted, but rule 1 disposes the list while being asked, so the walk must
    // end with a refusal.
    journal.On("no1", [&] { list.Dispose(); });
    EXPECT_FALSE(list.CanTransition(Request(B))) << "disposed rules accept nothing";
  }
}

TEST(QnTransitionList, DoesNotDisposeTheRulesThatItDrops) {
  QnFSMTransitionList list(false);
  const auto rule = std::make_shared<QnFSMStateTransitionWhere>(B, [](const Request&) { return true; }, 0);
  list.Add(rule);
  list.Add(rule);
  list.Remove(rule);
  // The rule was added twice and removed once, so one entry is left to accept the request.
  EXPECT_TRUE(list.CanTransition(Request(B)));
  list.RemoveAll();
  EXPECT_FALSE(list.CanTransition(Request(B)));
  list.Dispose();
  EXPECT_TRUE(rule->CanTransition(Request(B)));
}

struct Page final : Recorder<IQnSwitchableModule<Page>, Page> {
  using Recorder::Recorder;
};

TEST(QnSwitchableModuleList, ChangesAtTheBeginStepAndStopsWithItsModule) {
  Journal journal;
  QnSwitchableModuleList<std::string, Page> list("", true);
  for (const char* name : {"A", "B"}) list.Add(name, std::make_shared<Page>(journal, name));
  const auto frame = [&] { return RunFrame(list), journal.Take(); };
  EXPECT_FALSE(list.Change("C"));
  EXPECT_EQ(frame(), "A.awake B.awake");

  EXPECT_TRUE(list.Change("B") && list.Change("A"));
  // This change is made after the begin step has dealt with switching, so it shows up as a
  // re-entry in the next frame.
  journal.On("A1", [&] { list.Change("A"); });
  EXPECT_EQ(frame(), "A.enter< A.start A1 A2 A3");
  journal.On("A1", [&] { list.Change("B"); });
  EXPECT_EQ(frame(), "A.reenter<A A1 A2 A3");
  journal.On("B1", [&] { list.Remove("B", list.Get("B")); });
  EXPECT_EQ(frame(), "A.exit>B B.enter<A B.start B1 B.delete");

  // Pages are removed during the walk itself, so iteration must survive the loss of the element it
  // stands on. B is gone already, which leaves A alone to be deleted.
  for (const auto& page : list) list.Remove(page->name, page);
  EXPECT_EQ(frame(), "A.delete");
}

}  // namespace
}  // namespace Quarn::Core
