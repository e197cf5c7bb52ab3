/*
 * Checks the run-time records that describe types and the accessors that read and write members
 * through them. The types at the top provide the material: a generic interface, a plain interface,
 * a base class with members and a class that derives from them. A type has one record, so the
 * tests compare records by address, and go on from numbering and lookup to relations between types
 * and member access.
 */
#include "foundation/core/runtime_type.h"

#include <thread>

#include <gmock/gmock.h>

#include "foundation/core/type_member_accessor.h"

namespace Wexlor {
namespace {

using Engine::TypeOf;
using testing::ElementsAre;

template <class T>
struct IHolder {
  static void Describe(Engine::TypeBuilder<IHolder>& type) { type.Interface().Generic(); }
};

struct IRound {
  static void Describe(Engine::TypeBuilder<IRound>& type) { type.Interface(); }
};

struct Shape {
  int corners = 0;

  static void Describe(Engine::TypeBuilder<Shape>& type) {
    // Twice gets only a getter and Reset only a setter, which gives the accessor test a read-only
    // and a write-only property.
    type.Field("corners", &Shape::corners)
        .Property<int>("Twice", [](const Shape& shape) { return 2 * shape.corners; })
        .Property<int>("Reset", nullptr, [](Shape& shape, int value) { shape.corners = value; });
  }
  virtual ~Shape() = default;
};

struct Ball : IRound, IHolder<int>, Shape {
  static void Describe(Engine::TypeBuilder<Ball>& type) { type.Base<Shape>().Implements<IRound, IHolder<int>>(); }
};

// Every N makes a distinct type, and no two tests share one, so a test sees the first request for
// its own.
template <int N>
struct Fresh {};

TEST(RuntimeType, IsNumberedOnceInOrderOfRequest) {
  const int first = RuntimeTypeOf<Fresh<1>>::Number();
  // Asking by another route for a type that already has a number must not use up a new one, or
  // Fresh<2> would not follow directly.
  EXPECT_EQ(RuntimeTypeManager::Get(TypeOf<Fresh<1>>()).Number(), first);
  EXPECT_EQ(RuntimeTypeOf<Fresh<2>>::Number(), first + 1);
  EXPECT_EQ(RuntimeType::Get(first), &RuntimeTypeOf<Fresh<1>>::Value());
  // The invalid id is an accepted input that gives null, unlike numbers that were not handed out,
  // which throw.
  EXPECT_EQ(RuntimeType::Get(RuntimeTypeId::Invalid), nullptr);
  for (const int unknown : {-1, 1'000'000}) EXPECT_THROW(RuntimeType::Get(unknown), Engine::OutOfRangeError);
}

TEST(RuntimeType, GivesThreadsOneRecord) {
  std::array<const RuntimeType*, 4> records{};
  {
    // The end of this block joins the threads, so the slots are written before they are compared.
    std::vector<std::jthread> threads;
    threads.reserve(records.size());
    // The loop variable is itself a reference, so the lambda refers to the array element and stays
    // valid after the iteration ends.
    for (auto& record : records) threads.emplace_back([&] { record = &RuntimeTypeManager::Get(TypeOf<Fresh<3>>()); });
  }
  EXPECT_THAT(records, testing::Each(&RuntimeTypeOf<Fresh<3>>::Value()));
}

TEST(RuntimeType, AnswersForAnObjectsOwnClass) {
  const RuntimeType& type = RuntimeTypeOf<Ball>::Value();
  const Ball ball;
  // The ball is passed as a Shape, yet the record is that of its own class.
  EXPECT_EQ(&GenerateRuntimeType(static_cast<const Shape&>(ball)), &type);
  // Is compares for the exact type, so a base class does not match.
  EXPECT_TRUE(Is<Ball>(type) && Is(type.Id(), TypeOf<Ball>()) && !Is<Shape>(type.Id()));
  EXPECT_EQ(type.BaseType(), &RuntimeTypeOf<Shape>::Value());
  EXPECT_TRUE(type.HasInterface<IRound>() && !type.BaseType()->HasInterface<IRound>());
  // Asking with the open form gives the closed forms that Ball implements.
  EXPECT_THAT(type.GetGenericInterfaceFromDefinitions(TypeOf<Engine::Open<IHolder>>()),
              ElementsAre(&TypeOf<IHolder<int>>()));
}

TEST(RuntimeType, RelatesClosedFormsToTheirDefinition) {
  const RuntimeType& closed = RuntimeTypeOf<IHolder<int>>::Value();
  const auto& open = dynamic_cast<const RuntimeGenericTypeDefinition&>(closed.GetGenericTypeDefinition());
  EXPECT_NE(open.Number(), closed.Number());
  // A definition counts as its own definition, so callers need not check which of the two they
  // hold.
  EXPECT_EQ(&open.GetGenericTypeDefinition(), &open);
  EXPECT_EQ(&open.MakeGenericType(closed.GetGenericTypeArguments()), &closed);
  // A template cannot be instantiated at run time, and this file does not use IHolder<Ball>, so
  // there is no closed form to return.
  EXPECT_THROW(open.MakeGenericType(std::array{&TypeOf<Ball>()}), Engine::ArgumentError);
  EXPECT_THAT([] { RuntimeTypeOf<Ball>::Value().GetGenericTypeDefinition(); },
              testing::ThrowsMessage<Engine::NotSupportedError>("Not generic type"));
}

TEST(TypeMemberAccessor, ReachesInheritedMembersThroughSharedAccessors) {
  const auto& members = RuntimeTypeOf<Ball>::Value().GetMemberAccessor();
  // Shape declares these members, but they are reached from Ball; the indexes follow the order in
  // Shape's description.
  const auto& corners = members.GetFieldAccessor(*members.GetFields()[0]);
  const auto& readOnly = members.GetPropertyAccessor(*members.GetProperties()[0]);
  const auto& writeOnly = members.GetPropertyAccessor(*members.GetProperties()[1]);
  EXPECT_EQ(&members.GetFieldAccessor(*members.GetFields()[0]), &corners);

  const auto ball = std::make_shared<Ball>();
  corners.SetValue(ball, 3);
  // Setting a property without a setter is ignored, so the getter still gives 2 * 3 = 6.
  readOnly.SetValue(ball, 100);
  EXPECT_EQ(std::any_cast<int>(readOnly.GetValue(ball)), 6);
  writeOnly.SetValue(ball, 5);
  EXPECT_EQ(ball->corners, 5);
  // A missing getter gives an empty result instead of an exception.
  EXPECT_FALSE(writeOnly.GetValue(ball).has_value());
  // Values are not converted: a float is refused for an int field, and so is an object of another
  // class.
  EXPECT_THROW(corners.SetValue(ball, 1.5f), Engine::InvalidCastError);
  EXPECT_THROW(corners.GetValue(AnyObject::Box(1)), Engine::InvalidCastError);
}

TEST(TypeMemberAccessor, IsCreatedOnRequestAndNeverForAnOpenType) {
  namespace Manager = MemberInfoCache::TypeMemberAccessorManager;
  // Get only looks up and gives null until GetOrCreate has made the accessor. A null type also
  // gives null, while an open type throws.
  EXPECT_EQ(Manager::Get(&TypeOf<Fresh<4>>()), nullptr);
  const auto* created = Manager::GetOrCreate(&TypeOf<Fresh<4>>());
  EXPECT_EQ(Manager::Get(&TypeOf<Fresh<4>>()), created);
  EXPECT_EQ(Manager::GetOrCreate(nullptr), nullptr);
  EXPECT_THROW(Manager::GetOrCreate(&TypeOf<Engine::Open<IHolder>>()), Engine::ArgumentError);
}

}  // namespace
}  // namespace Wexlor
