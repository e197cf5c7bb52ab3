/*
 * Checks a dependency injection container from registration to disposal. Descriptors are gathered
 * in a ServiceCollection; a ServiceLocator built from it makes or hands out instances on request,
 * may turn to a fallback locator, and disposes what it made. Part and Ticket write to a shared
 * Journal when they are made, injected or disposed, so one string shows which calls happened and
 * in what order. The Describe functions matter as much as the classes, as they tell the container
 * what a class implements and how to construct it.
 */
#include "foundation/di/service_locator.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Wexlor::DependencyInjection {
namespace {

using Engine::TypeBuilder;
using Engine::TypeOf;
using std::shared_ptr;
using testing::ElementsAre;

struct Journal {
  std::string text;
};

struct IClock {
  static void Describe(TypeBuilder<IClock>& type) { type.Interface(); }
  virtual ~IClock() = default;
};

struct Furniture {
  virtual ~Furniture() = default;
};

struct WallClock : Furniture, IClock {
  static void Describe(TypeBuilder<WallClock>& type) { type.Base<Furniture>().Implements<IClock>(); }
};

struct CuckooClock : WallClock {};

/// Notes when it is made and disposed.
template <char Name>
struct Part : Engine::IDisposable {
  // The annotation lists the constructor's parameter types, which lets the container build a Part
  // and pass it the registered journal.
  static void Describe(TypeBuilder<Part>& type) {
    type.template Implements<IDisposable>().Annotate(InjectAttribute::For<Part, shared_ptr<Journal>>());
  }

  explicit Part(shared_ptr<Journal> shared) : journal(std::move(shared)) { journal->text += {'+', Name}; }
  void Dispose() override {
    // Written before the throw, so a disposal that fails still leaves its mark.
    journal->text += {'-', Name};
    if (Name == '!') throw Engine::IoError("stuck");
  }

  shared_ptr<Journal> journal;
};

template <class T>
struct IStore {
  static void Describe(TypeBuilder<IStore>& type) { type.Interface().Generic(); }
};

template <class T>
struct Store : IStore<T> {
  static void Describe(TypeBuilder<Store>& type) { type.Generic().template Implements<IStore<T>>(); }
};

struct Ticket : IServiceInjectable<Journal, IClock>, IServiceInjectable<Journal> {
  // The larger interface is listed first on purpose of order: the tests expect the one with a
  // single service to be injected before it.
  static void Describe(TypeBuilder<Ticket>& type) {
    type.Implements<IServiceInjectable<Journal, IClock>, IServiceInjectable<Journal>>()
        .Annotate(InjectAttribute::For<Ticket>())
        .Annotate(InjectAttribute::For<Ticket, shared_ptr<Journal>, shared_ptr<IClock>, int>());
  }

  Ticket() = default;
  Ticket(const shared_ptr<Journal>& journal, const shared_ptr<IClock>& clock, int number) {
    journal->text += "ticket " + std::to_string(number) + (clock ? " with" : " without") + " a clock";
  }
  // It throws after its note. The tests still find ", two" behind it, so one failed injection does
  // not stop the next.
  void InjectServices(shared_ptr<Journal> journal) override {
    journal->text += ", one";
    throw Engine::IoError();
  }
  void InjectServices(shared_ptr<Journal> journal, shared_ptr<IClock>) override { journal->text += ", two"; }
};

class ServiceLocatorTest : public Testing::EngineTest {
 protected:
  shared_ptr<Journal> journal = std::make_shared<Journal>();
  // The journal must be declared first, as it is registered here; the collections in these tests
  // therefore start with one descriptor.
  ServiceCollection services = ToServiceCollection(journal);
};

TEST_F(ServiceLocatorTest, UsesTheLastRegistrationAndKeepsOnlySingletons) {
  services.AddSingleton<Engine::IDisposable, Part<'a'>>()
      .AddSingleton<Engine::IDisposable, Part<'b'>>()
      .AddTransient(TypeOf<IClock>(), TypeOf<WallClock>())
      .TryAddSingleton<IClock, CuckooClock>();
  // The journal, two disposables and WallClock make four; CuckooClock is skipped because IClock is
  // already registered.
  EXPECT_EQ(services.Count(), 4);
  ServiceLocator locator(services);
  // The locator must not depend on the collection after construction, so emptying it changes
  // nothing below.
  services.Clear();
  EXPECT_EQ(locator.GetService<Engine::IDisposable>(), locator.GetService<Engine::IDisposable>());
  // Only the last registration is built, and only once for two requests.
  EXPECT_EQ(journal->text, "+b");
  const auto [first, second, missing] = locator.GetRequiredServices<IClock, IClock, Furniture>();
  EXPECT_NE(first, second);
  // An unregistered service comes back as null, even from GetRequiredServices.
  EXPECT_EQ(missing, nullptr);
}

TEST_F(ServiceLocatorTest, FindsAServiceUnderThoseOfItsClassesThatAreOfItsType) {
  constexpr auto ByClass = ServiceOptions::CanGetByImplementationType;
  ServiceLocator locator(services.AddSingleton<IClock, CuckooClock>(ByClass));
  const auto clock = locator.GetService<CuckooClock>();
  EXPECT_EQ(locator.GetService<WallClock>(), clock);
  // The option adds the implementation class and its bases, but only those that are an IClock
  // themselves. Furniture is a base of WallClock without being one.
  EXPECT_EQ(locator.GetService<Furniture>(), nullptr);
  // One singleton is registered under IClock, CuckooClock and WallClock, and is therefore found
  // three times.
  EXPECT_THAT(locator.FindServices<IClock>(), ElementsAre(clock, clock, clock));

  services.AddSingleton(TypeOf<Furniture>(), [&](IServiceLocator&) { return clock; }, ByClass);
  EXPECT_EQ(ServiceLocator(services).GetService<Furniture>(), clock) << "a factory that declares no class";
}

TEST_F(ServiceLocatorTest, AsksItsFallbackForWhatItCannotGive) {
  int asked = 0;
  const shared_ptr<IClock> spare = std::make_shared<WallClock>();
  ServiceCollection own;
  // The factory gives null twice and a clock on its third call.
  own.AddSingleton<IClock>([&](IServiceLocator&) { return ++asked < 3 ? nullptr : std::make_shared<WallClock>(); });
  ServiceLocator locator(own, BuildServiceLocator(services.AddSingleton(spare)));
  EXPECT_EQ(locator.GetService<Journal>(), journal);
  // While the own factory gives null, the fallback's spare is returned and nothing is remembered.
  // The third request makes a clock, and the fourth reuses it, so the factory is asked three times
  // in total.
  for (const bool isSpare : {true, true, false, false}) EXPECT_EQ(locator.GetService<IClock>() == spare, isSpare);
  EXPECT_EQ(asked, 3);
  // Nine fits three built-in entries in each locator: 3 + 1 of its own, followed by 3 + 2 from the
  // fallback. That puts the own IClock at index 3 and the fallback's Journal at 7.
  EXPECT_EQ(locator.GetAllService().size(), 9u);
  EXPECT_EQ(locator.GetServiceTypes()[3], &TypeOf<IClock>());
  EXPECT_EQ(locator.GetServiceTypes()[7], &TypeOf<Journal>());
}

TEST_F(ServiceLocatorTest, RemembersWhatItFoundEvenIfThatIsTransient) {
  ServiceLocator locator(services.AddTransient<WallClock>());
  // WallClock is registered under its own type only and is found because it implements IClock. The
  // second search returns the same instance although the registration is transient.
  const auto found = locator.FindServices<IClock>();
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(locator.FindServices<IClock>(), found);
}

TEST_F(ServiceLocatorTest, ClosesOpenRegistrationsUntilItIsDisposed) {
  // Naming the closed types here makes them known at run time; the locator cannot instantiate the
  // Store template itself when it closes the open registration.
  TypeOf<Store<int>>();
  TypeOf<Store<std::string>>();
  ServiceLocator locator(services.AddSingleton(TypeOf<Engine::Open<IStore>>(), TypeOf<Engine::Open<Store>>()));
  EXPECT_EQ(locator.GetService<IStore<int>>(), locator.GetService<IStore<int>>());
  EXPECT_EQ(locator.GetService(TypeOf<IStore<std::string>>()).Type(), &TypeOf<Store<std::string>>());
  locator.Dispose();
  // A disposed locator answers with null instead of throwing.
  EXPECT_EQ(locator.GetService<IStore<int>>(), nullptr);
  EXPECT_EQ(locator.GetService<Journal>(), nullptr);
}

TEST_F(ServiceLocatorTest, DisposesWhatItMadeNewestFirstDespiteAFailure) {
  services.AddTransient<Part<'c'>>().AddSingleton<Part<'!'>>().AddSingleton<Part<'a'>>();
  ServiceLocator locator(services.AddSingleton(std::make_shared<Part<'i'>>(journal)));
  locator.GetServices<Part<'a'>, Part<'!'>, Part<'i'>, Part<'c'>>();
  Testing::LogCapture log;
  locator.Dispose();
  locator.Dispose();
  // The singletons and the transient are disposed in reverse order of creation. "i" was passed in
  // ready-made and is left alone, the failure of "!" is logged without keeping "a" from its turn,
  // and the second Dispose adds nothing.
  EXPECT_EQ(journal->text, "+i+a+!+c-c-!-a");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("stuck")));
}

TEST_F(ServiceLocatorTest, RefusesRegistrationsThatCannotWork) {
  struct Undescribed : Engine::IDisposable {
    void Dispose() override {}
  };
  const std::function<shared_ptr<IClock>(IServiceLocator&)> noFactory;
  // The class has no description, so it is refused at registration, before a locator exists.
  EXPECT_THROW(services.AddSingleton<Undescribed>(), Engine::ArgumentError);
  // The same empty function is reported in two ways: as a null argument by the descriptor's maker,
  // and as a lack of resolvers by the chain that adds and builds.
  EXPECT_THROW(ServiceDescriptor::Transient<IClock>(noFactory), Engine::ArgumentNullError);
  EXPECT_THAT([&] { BuildServiceLocator(ServiceCollection().AddTransient<IClock>(noFactory)); },
              testing::ThrowsMessage<Engine::InvalidOperationError>("No resolvers were registered."));
  EXPECT_THROW(BuildServiceLocator(ServiceCollection().Add({TypeOf<IClock>(), ServiceLifetime{7}})),
               Engine::NotImplementedError);

  // This factory asks for the very service it is making; the request must end in an exception and
  // not in endless recursion.
  services.AddSingleton<IClock>([](IServiceLocator& locator) { return locator.GetService<IClock>(); });
  // A journal is no Furniture, but the mismatch is accepted here and comes out only when the
  // service is requested.
  ServiceLocator locator(services.AddSingleton(TypeOf<Furniture>(), journal));
  EXPECT_THROW(locator.GetService<IClock>(), Engine::InvalidOperationError);
  EXPECT_THROW(locator.GetService<Furniture>(), Engine::InvalidCastError);
}

TEST_F(ServiceLocatorTest, InjectsByConstructorAndThenByInterfacesOfRisingSize) {
  auto locator = BuildServiceLocator(services);
  EXPECT_EQ(locator->GetService<IServiceLocator>(), locator);
  // The test's pointer to the locator is given up in this expression, so the activator must be
  // able to go on resolving services without it.
  const auto activator = std::exchange(locator, nullptr)->GetService<IActivator>();
  // The options name the types of the arguments passed by hand. Here 7 fills the int, the journal
  // comes from the container, and the unregistered clock arrives as null.
  activator->CreateInstance(IConstructorOptions<Ticket, int>(), 7);
  EXPECT_EQ(std::exchange(journal->text, {}), "ticket 7 without a clock, one, two");
  activator->CreateInstance(IConstructorOptions<Ticket, shared_ptr<WallClock>, int>(), std::make_shared<WallClock>(),
                            8);
  EXPECT_EQ(std::exchange(journal->text, {}), "ticket 8 with a clock, one, two");
  // WallClock has no constructor that takes an int; the surplus argument does not prevent its
  // creation.
  EXPECT_NE(activator->CreateInstance(IConstructorOptions<WallClock, int>(), 9), nullptr);
  // Arguments are not converted, so a float cannot fill the int parameter.
  EXPECT_THROW(activator->CreateInstance(IConstructorOptions<Ticket, float>(), 1), Engine::InvalidCastError);

  // The standard activator uses the default constructor and injects nothing, so the journal stays
  // empty.
  StandardActivator::Instance().CreateInstance<Ticket>();
  EXPECT_EQ(journal->text, "");
}

TEST_F(ServiceLocatorTest, InjectsAnInstanceOnceAndAFactorysResultNever) {
  services.AddSingleton(std::make_shared<Ticket>());
  services.AddTransient<IServiceInjectable<Journal>, Ticket>(
      [](IServiceLocator&) { return std::make_shared<Ticket>(); });
  // The registered instance is requested twice but injected once, and the ticket from the factory
  // adds no note.
  ServiceLocator(services).GetServices<Ticket, Ticket, IServiceInjectable<Journal>>();
  EXPECT_EQ(journal->text, ", one, two");
}

TEST_F(ServiceLocatorTest, ACollectionIsAListOfDescriptors) {
  const auto clock = ServiceDescriptor::Singleton<IClock>(std::make_shared<CuckooClock>());
  // The implementation type is taken from the instance given, not from the service type IClock.
  EXPECT_EQ(clock.GetImplementationType(), &RuntimeTypeOf<CuckooClock>::Value());
  services.Insert(0, clock);
  EXPECT_EQ(services.IndexOf(clock), 0);
  EXPECT_TRUE(services.Remove(clock) && !services.Remove(clock));
  EXPECT_TRUE(Is<Journal>(services[0].ServiceType()));
  // Only the journal is left, at index 0, so 1 is already out of range.
  EXPECT_THROW(services.RemoveAt(1), Engine::OutOfRangeError);
}

}  // namespace
}  // namespace Wexlor::DependencyInjection
