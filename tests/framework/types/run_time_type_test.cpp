/*
 * Checks the run-time records kept for described types: how they are numbered, what they say about
 * inheritance, and how their accessors read and write members through std::any. Most checks go
 * through Bee, which declares no members itself, so the accessors must reach those of its base
 * Animal.
 */
#include <gtest/gtest.h>

#include "framework/types/qn_run_time_type.h"
#include "support/engine_test.h"

namespace Quarn::Core {
namespace {

struct IFlying {
  virtual ~IFlying() = default;
  static void Describe(Engine::TypeBuilder<IFlying>& type) { type.Interface(); }
};

// Both properties are views of legs, one with only a getter and one with only a setter. Four legs
// read as two pairs, and setting three pairs stores six legs.
struct Animal {
  static void Describe(Engine::TypeBuilder<Animal>& type) {
    type.Field("legs", &Animal::legs, QnIgnoreMemberCheck())
        .Property<int>("Pairs", [](const Animal& self) { return self.legs / 2; })
        .Property<int>("SetPairs", nullptr, [](Animal& self, int pairs) { self.legs = 2 * pairs; });
  }

  int legs = 4;
};

// IFlying comes before Animal, so a reference to the interface does not refer to the Animal part;
// an accessor given one has to find the whole Bee first.
struct Bee final : IFlying, Animal {
  static void Describe(Engine::TypeBuilder<Bee>& type) { type.Base<Animal>().Implements<IFlying>(); }
};

using RunTimeTypeTest = Testing::EngineTest;

TEST_F(RunTimeTypeTest, NumbersTypesByFirstRequestInEachRun) {
  // Get only looks up and uses no number, which is why Bee still receives 1 below.
  EXPECT_EQ(QnRunTimeTypeManager::Get(&Engine::TypeOf<Animal>()), nullptr);
  EXPECT_EQ(QnRunTimeTypeManager::GetOrCreate(nullptr), nullptr);
  EXPECT_EQ(QnRunTimeTypeOf<Bee>::Number(), 1);
  const QnRunTimeType* animal = QnRunTimeTypeManager::GetOrCreate(&Engine::TypeOf<Animal>());
  EXPECT_EQ(animal->Number(), 2);
  EXPECT_EQ(animal, &QnRunTimeTypeOf<Animal>::Value());
  EXPECT_EQ(animal->Name(), QnString("Animal"));
  // Is compares exact types, so a Bee is not an Animal here although it derives from it.
  EXPECT_FALSE(QnRuntimeTypeHelper::Is<Animal>(QnRunTimeTypeOf<Bee>::Value()));
  EXPECT_FALSE(animal->HasInterface<IFlying>());
  EXPECT_TRUE(QnRunTimeTypeOf<Bee>::Value().HasInterface<IFlying>());

  Restart();
  // Animal had number 2 before the restart; the numbering begins again with each run.
  EXPECT_EQ(QnRunTimeTypeOf<Animal>::Number(), 1);
}

TEST_F(RunTimeTypeTest, AccessorsReachInheritedMembersAndCheckTheirTypes) {
  const QnRunTimeType& record = QnRunTimeTypeOf<Bee>::Value();
  const auto& legs = record.GetFieldAccessor(*record.GetFields()[0]);
  const auto& readOnly = record.GetPropertyAccessor(*record.GetProperties()[0]);
  const auto& writeOnly = record.GetPropertyAccessor(*record.GetProperties()[1]);
  EXPECT_EQ(&readOnly, &record.GetPropertyAccessor(*record.GetProperties()[0]));

  Bee bee;
  IFlying& flying = bee;
  writeOnly.SetValue(flying, 3);
  // Without a setter the write is ignored, so legs keeps the 2 * 3 = 6 stored by the line above.
  readOnly.SetValue(bee, 9);
  EXPECT_EQ(std::any_cast<int>(legs.GetValue(bee)), 6);
  legs.SetValue(flying, 8);
  EXPECT_EQ(std::any_cast<int>(readOnly.GetValue(bee)), 4);
  EXPECT_FALSE(writeOnly.GetValue(bee).has_value());

  Animal animal;
  // The record was asked for as Bee, so its accessors refuse a plain Animal even for a property
  // that Animal declares.
  EXPECT_THROW(readOnly.GetValue(animal), Engine::InvalidCastError);
  // The value must hold exactly an int; a double is not converted.
  EXPECT_THROW(writeOnly.SetValue(bee, 1.5), Engine::InvalidCastError);
}

}  // namespace
}  // namespace Quarn::Core
