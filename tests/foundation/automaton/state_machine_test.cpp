/*
 * Exercises a hierarchical state machine whose context is a string that states, modules and
 * transitions append marks to. Each test changes state, updates or sends a message, then takes the
 * string and compares the whole sequence, so order, omissions and repeats all count. The fixture's
 * tree of four states is shared by most cases; handlers set on single states provoke nested
 * changes and disposal in mid-change.
 */
#include "foundation/automaton/state_machine.h"

#include <gmock/gmock.h>

#include "foundation/automaton/signal_transition.h"
#include "foundation/messaging/message_server.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace Wexlor::Automaton {
namespace {

using Machine = StateMachine<std::string>;
using Messaging::Message;
using Messaging::MessageSender;
using Messaging::SendMessage;
using enum ChangeStateTiming;

struct Ping : Messaging::ParameterlessMessage {};
// Derives from Ping to show that handlers and signals for Ping match the exact message type.
struct LoudPing : Ping {};

enum class Room { A, D, Unbuilt };

void Describe(Engine::TypeBuilder<Room>& type) {
  type.Values({{"A", Room::A}, {"D", Room::D}, {"Unbuilt", Room::Unbuilt}});
}

// Each writes into the machine's context: + for entering, ~ for an update, - for leaving and ? for a message.

struct Noting : Machine::NamedState<Room>, Messaging::IMessageReceiver, Engine::IDisposable {
  std::function<void()> onEnter = [] {};
  std::function<void()> onUpdate = [] {};
  bool handlesMessages = false;

  void Note(char mark) const { GetContext() += mark + GetName().Value(); }
  void OnEnter() override {
    Note('+');
    onEnter();
  }
  void OnUpdate() override {
    Note('~');
    onUpdate();
  }
  void OnExit() override { Note('-'); }
  void Dispose() override { Note('#'); }
  bool OnMessage(const MessageSender&, Message&) override {
    Note('?');
    return handlesMessages;
  }
};

struct NotingModule : Machine::StateModule, Messaging::IMessageReceiver {
  void OnEnter() override { GetContext() += "+m"; }
  void OnUpdate() override { GetContext() += "~m"; }
  void OnExit() override { GetContext() += "-m"; }
  // The string was just appended to, so this answers true every time. The states are still asked
  // afterwards, and LoudPing still counts as unhandled, so a module's answer does not settle the
  // message.
  bool OnMessage(const MessageSender&, Message&) override { return !(GetContext() += "?m").empty(); }
};

struct NotingTransition : Machine::Transition, TransitionWith::IEnterExitHandler, Messaging::IMessageReceiver {
  void OnEnter() override { GetContext() += "+t"; }
  void OnExit() override { GetContext() += "-t"; }
  bool OnMessage(const MessageSender&, Message&) override { return !(GetContext() += "?t").empty(); }
};

/// A holds B and D, and B holds C.
class StateMachineTest : public Testing::EngineTest {
 protected:
  // Sets the parents by pointer, by name and by id in turn, so all three forms are covered by the
  // tests that use the tree.
  StateMachineTest() {
    b->SetParent(a);
    c->SetParent("B");
    machine.SetParentState(Room::D, a->Id());
  }

  std::shared_ptr<Noting> Add(const StringId& name) { return machine.AddState(name, std::make_shared<Noting>()); }
  std::string Notes() { return std::exchange(machine.Context(), {}); }
  // Drops earlier notes first, so the result holds only what this change wrote.
  std::string ChangeTo(StateRef state) {
    Notes();
    machine.ChangeState(state);
    return Notes();
  }
  std::string Update() {
    machine.Update();
    return Notes();
  }

  // Must be declared before the states, whose initializers add them to it. Ids follow that order
  // from 1, so C is 3.
  Machine machine{std::make_shared<std::string>()};
  std::shared_ptr<Noting> a = Add("A"), b = Add("B"), c = Add("C"), d = Add("D");
};

TEST_F(StateMachineTest, LeavesAndEntersOnlyWhereTheChainsDiffer) {
  EXPECT_EQ(Update(), "");
  EXPECT_FALSE(machine.IsRunning());
  EXPECT_THROW(machine.GetCurrentState<Noting>(), Engine::InvalidCastError);
  // Shared ancestors stay entered: from C to D, A is kept while C and B are left. Changing to A
  // itself only leaves D, and changing to the current state does nothing.
  for (const auto& [target, notes] : {std::pair{"C", "+A+B+C"}, {"C", ""}, {"D", "-C-B+D"}, {"A", "-D"}, {"B", "+B"}}) {
    EXPECT_EQ(ChangeTo(target), notes);
    EXPECT_TRUE(machine.CurrentStateName() == target);
  }
  EXPECT_EQ(machine.MaxDepth(), 2);
  EXPECT_TRUE(machine.IsActiveState("A") && !machine.IsActiveState(c) && c->IsOnceEntered());
  EXPECT_EQ(ChangeTo(StateId::Invalid), "-B-A");
}

TEST_F(StateMachineTest, LeavesAsTheMirrorOfEntering) {
  const auto module = a->AddModule(std::make_shared<NotingModule>());
  a->AddTransition(d, std::make_shared<NotingTransition>());
  EXPECT_EQ(ChangeTo(b), "+A+m+t+B");
  EXPECT_EQ(Update(), "~A~m~B");
  // Entering runs state, modules, transitions and then the child; leaving is the exact reverse.
  EXPECT_EQ(ChangeTo(nullptr), "-B-t-m-A");
  EXPECT_THAT(a->GetModules<NotingModule>(), testing::ElementsAre(module));
  EXPECT_EQ(b->GetModule<NotingModule>(), nullptr);
}

TEST_F(StateMachineTest, CarriesOutOnlyTheLastRequest) {
  machine.ChangeState(c, Later);
  machine.ChangeState(d, Later);
  EXPECT_EQ(Update(), "+A+D~A~D");
  machine.ChangeState(c, Later);
  machine.ChangeState(d, Immediately);
  // D is already current, so the immediate request changes nothing, but it still cancels the
  // pending change to C.
  EXPECT_EQ(Update(), "~A~D");

  b->onEnter = [&] { b->ChangeState(a, Later); };
  // The request made while B is entered waits until C has been entered too, then is carried out
  // within the same call.
  EXPECT_EQ(ChangeTo(c), "-D+B+C-C-B");
}

TEST_F(StateMachineTest, RefusesTheTenthNestedChangeAndRecovers) {
  int changesLeft = 0;
  for (const ChangeStateTiming timing : {Immediately, Later}) {
    b->onEnter = d->onEnter = [&] {
      // With 10 to go, the ninth entry asks for the tenth change, counting the outer one, and is
      // refused. With 9 to go, the ninth entry finds 0 left and asks for nothing more.
      if (--changesLeft > 0) machine.ChangeState(machine.IsActiveState(b) ? d : b, timing);
    };
    changesLeft = 10;
    EXPECT_THAT([&] { machine.ChangeState(b); },
                testing::ThrowsMessage<Engine::InvalidOperationError>("ChangeState request may be infinite looping."));
    // Goes back to A so that the next change to B really enters it; a change to the current state
    // would not run onEnter.
    machine.ChangeState(a);
    changesLeft = 9;
    machine.ChangeState(b);
    EXPECT_EQ(changesLeft, 0);
    machine.ChangeState(a);
  }
}

TEST_F(StateMachineTest, AChangeDuringAnUpdateSkipsOnlyTheStatesBelow) {
  b->AddModule(std::make_shared<NotingModule>());
  b->onUpdate = [&] { b->ChangeState(d); };
  d->AddTransition(a, [](auto&) { return true; });
  ChangeTo(c);
  // B's module still gets its update after B was left, C gets none, and D's transition is tried in
  // the same update although D itself was not updated.
  EXPECT_EQ(Update(), "~A~B-C-m-B+D~m-D");
}

TEST_F(StateMachineTest, TakesOneTransitionAnUpdateTheInnermostFirst) {
  const auto always = [](auto&) { return true; };
  a->AddTransition("D", always);
  c->AddTransition("A", [](auto&) { return false; });
  const auto taken = c->AddTransition("B", always);
  c->AddTransition("A", always);
  // The owning state's id is multiplied by 65536 and the transition's index within that state
  // added: C is 3 and this is its second, index 1.
  EXPECT_EQ(taken->Id(), 3 * 65536 + 1);
  EXPECT_EQ(taken->GetTransitionTo(), b->Id());
  EXPECT_EQ(taken->GetState(), c);
  ChangeTo(c);
  EXPECT_EQ(Update(), "~A~B~C-C");
  EXPECT_EQ(Update(), "~A~B-B+D");
}

TEST_F(StateMachineTest, OffersAMessageToTransitionsModulesStatesAndThenDispatchers) {
  a->AddModule(std::make_shared<NotingModule>());
  a->AddTransition(d, std::make_shared<NotingTransition>());
  ChangeTo(c);
  a->GetScopedDispatcher().On<Ping>([](Ping&, std::string& notes) { notes += "!A"; });
  c->GetScopedDispatcher().On<Ping>([](Ping&, std::string& notes) { notes += "!C"; });
  EXPECT_TRUE(SendMessage<Ping>(machine, nullptr));
  // States are asked from the innermost outwards, and dispatchers only after all of them. C's
  // handler ends the search, so A's is not reached.
  EXPECT_EQ(Notes(), "?t?m?C?B?A!C");
  EXPECT_FALSE(SendMessage<LoudPing>(machine, nullptr));

  ChangeTo(d);
  ChangeTo(c);
  // Leaving C dropped its scoped handler. A stayed entered throughout, so its own handler is still
  // there to answer.
  SendMessage<Ping>(machine, nullptr);
  EXPECT_EQ(Notes(), "?t?m?C?B?A!A");
  b->handlesMessages = true;
  EXPECT_TRUE(SendMessage<Ping>(machine, nullptr));
  EXPECT_EQ(Notes(), "?t?m?C?B");
}

TEST_F(StateMachineTest, SignalsAreArmedByTheirOwnMessageUntilTheStateIsEnteredAgain) {
  int asked = 0;
  const auto signal = b->AddTransition(d, std::make_shared<SignalTransition<Ping>>());
  d->AddTransition(b, std::make_shared<SignalTransitionWhen<Ping>>([&](Ping&) { return ++asked == 2; }));
  // The message types cannot be deduced from arguments, hence the explicit operator() calls below.
  const auto after = [&]<class... Messages>() {
    (SendMessage<Messages>(machine, nullptr), ...);
    machine.Update();
    return machine.CurrentStateName().Value();
  };
  ChangeTo(b);
  EXPECT_EQ(after.operator()<LoudPing>(), "B");
  EXPECT_EQ(after.operator()<Ping>(), "D");
  EXPECT_EQ(after.operator()<Ping>(), "D");
  // The first Ping is the second one asked about and arms the signal; the next is not asked about,
  // so the count stays at 2.
  EXPECT_EQ((after.operator()<Ping, Ping>()), "B");
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(signal->Signal);
}

TEST_F(StateMachineTest, LooksNamesUpStrictlyUnlessItSaysOtherwise) {
  EXPECT_THROW(machine.ChangeState(Room::Unbuilt), Engine::KeyNotFoundError);
  EXPECT_THROW(machine.ChangeState(StateId(5)), Engine::OutOfRangeError);
  EXPECT_EQ(machine.GetState("Z"), nullptr);
  b->SetParent("Z");
  EXPECT_FALSE(b->HasParent());

  EXPECT_THROW(Add("A"), Engine::ArgumentError);
  EXPECT_EQ(machine.GetState("A"), a);
  // The refused duplicate still took id 5 and its label, so the nameless state added next is 6 and
  // is labelled with its id.
  EXPECT_EQ(machine.GetStateLabel(StateId(5)), "A");
  EXPECT_EQ(machine.GetStateLabel(machine.AddState([](auto&) {})->Id()), "6");
  EXPECT_EQ(d->GetNameId(), Room::D);
  EXPECT_EQ(c->GetNameId(), std::nullopt);
}

TEST_F(StateMachineTest, CanBeDisposedFromAHandlerAndBuiltAgain) {
  b->onEnter = [&] {
    machine.ChangeState(d, Later);
    machine.Dispose();
  };
  // Disposal ends the change under way: C is not entered, nothing is exited and the pending change
  // to D is dropped.
  EXPECT_EQ(ChangeTo(c), "+A+B#A#B#C#D");
  EXPECT_FALSE(machine.IsRunning());
  EXPECT_THROW(b->ChangeState(a), Engine::MissingReferenceError);
  EXPECT_EQ(Add("A")->Id(), StateId(1));
  EXPECT_EQ(Update(), "");
}

TEST(StateMachine, AStateThatOutlivesItKnows) {
  const auto state = StateMachine<>().AddState("Lone");
  EXPECT_FALSE(state->HasOwnedStateMachine());
}

TEST(StateMachine, ChangesAndUpdatesWithoutAllocating) {
  StateMachine<> machine;
  // Names this long do not fit a string's inline buffer, so a copy made during the change or
  // update would show up as an allocation.
  const StringId outer = "an outer state with a name that is long";
  machine.AddState(outer);
  machine.AddState("an inner state with a name that is long")->SetParent(outer);
  machine.AddTransition(StateId(2), outer, [](auto&) { return true; });
  const Testing::AllocationCounter allocations;
  machine.ChangeState("an inner state with a name that is long");
  machine.Update();
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_TRUE(machine.CurrentStateName() == outer);
}

}  // namespace
}  // namespace Wexlor::Automaton
