/*
 * Checks a container that keeps objects by id and finds them by their class, bases or interfaces.
 * Entries sit in slots, one list for each class and one for the registry, and removal leaves gaps
 * that later entries fill. The helpers join ids in slot order, so a string shows where each entry
 * went.
 */
#include "game/core/registry/game_container.h"

#include <gmock/gmock.h>

namespace Kesto::Brackle {
namespace {

struct IEdible {
  virtual ~IEdible() = default;
};

struct Thing : IEntity<char> {
  static void Describe(TypeBuilder<Thing>& type) { type.Implements<IEntity<char>>(); }
  explicit Thing(char id) : id(id) {}
  char Id() const override { return id; }
  char id;
};

struct Stone : Thing {
  using Thing::Thing;
};

struct Fruit : IEdible, Thing {
  static void Describe(TypeBuilder<Fruit>& type) { type.Base<Thing>().Implements<IEdible>(); }
  using Thing::Thing;
};

struct Plum : Fruit {
  using Fruit::Fruit;
};

struct GameContainerTest : testing::Test {
  template <class T>
  void Add(std::string_view ids) {
    for (const char id : ids) EXPECT_TRUE(things.TryAdd(std::make_shared<T>(id)));
  }

  void Remove(std::string_view ids) {
    for (const char id : ids) EXPECT_TRUE(things.TryRemove(id));
  }

  template <class T>
  std::string IdsOf() const {
    std::string ids;
    for (const auto& thing : things.GetMulti<T>()) ids += thing->id;
    return ids;
  }

  std::string RegisteredIds() const {
    std::string ids;
    for (const auto& registration : things.Registrations()) ids += registration.Id;
    return ids;
  }

  GameContainer<char, Thing> things;
};

TEST_F(GameContainerTest, FindsAnObjectByItsOwnClassItsBasesAndItsInterfaces) {
  TypeOf<Plum>();
  const auto plum = std::make_shared<Plum>('p');
  // The call names only Thing, so finding the object as a Plum depends on its own class.
  things.TryAdd<Thing>(plum);

  EXPECT_EQ(things.TryGet<Plum>(), plum);
  EXPECT_EQ(things.TryGet<Fruit>('p'), plum);
  EXPECT_EQ(things.TryGet<IEdible>(), plum);
  EXPECT_EQ(things.TryGet<IEntity<char>>(), plum);
  EXPECT_EQ(things.TryGet('p'), plum);
  EXPECT_FALSE(things.TryGet<Stone>());
  EXPECT_FALSE(things.TryGet<Stone>('p'));
}

TEST_F(GameContainerTest, TheFirstRegistrationOfAnIdWinsUntilItIsCleared) {
  Add<Plum>("a");
  // The refused Stone must leave no trace under its class either, which the empty list below
  // shows.
  EXPECT_FALSE(things.TryAdd(std::make_shared<Stone>('a')));
  EXPECT_EQ(IdsOf<Plum>(), "a");
  EXPECT_EQ(IdsOf<Stone>(), "");

  things.Clear();
  EXPECT_FALSE(things.TryGet<Thing>());
  EXPECT_FALSE(things.TryRemove('a'));
  Add<Stone>("a");
  EXPECT_EQ(IdsOf<Stone>(), "a");
}

TEST_F(GameContainerTest, NewEntriesFillTheGapsThatWereLeftLast) {
  Add<Plum>("abcd");
  Remove("ac");
  EXPECT_EQ(things.TryGet<Plum>()->id, 'b');
  // Removing a and then c frees slots 0 and 2. The last gap is filled first, so x takes 2, y takes
  // 0 and z goes to the end.
  Add<Plum>("xyz");
  EXPECT_EQ(IdsOf<Plum>(), "ybxdz");
  EXPECT_EQ(RegisteredIds(), "ybxdz");
}

TEST_F(GameContainerTest, AnEmptiedClassStartsFromItsFirstSlotButTheRegistryDoesNot) {
  Add<Plum>("abc");
  Remove("abc");
  Add<Plum>("xyz");
  EXPECT_EQ(IdsOf<Plum>(), "xyz");
  // The registry keeps its gaps when emptied: x takes slot 2, y slot 1 and z slot 0, whereas the
  // class list starts over.
  EXPECT_EQ(RegisteredIds(), "zyx");
}

}  // namespace
}  // namespace Kesto::Brackle
