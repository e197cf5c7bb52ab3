/*
 * Describes a small family of classes and checks what can be learnt from the descriptions at run
 * time, then uses them to read and write JSON. A static Describe lists the fields, bases and
 * interfaces of a class; the type tests query that list, and the record tests go through it to
 * convert a Drawing with its shapes. Reading shapes by class name needs ShapeTypes to be added
 * first.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/json_records.h"
#include "engine/core/type_table.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Marked generic, so that ISource<int> can be traced to the definition Open<ISource> and found
// again from it.
template <class T>
struct ISource {
  virtual ~ISource() = default;
  static void Describe(TypeBuilder<ISource>& type) { type.Interface().Generic(); }
};

struct Shape {
  Color color = Color::White();

  virtual ~Shape() = default;
  static void Describe(TypeBuilder<Shape>& type) { type.Field("color", &Shape::color); }
};

// ISource<int> stands before Shape, so the Shape part need not begin where the object does, and
// the address of an inherited field has to allow for that.
struct Disc : ISource<int>, Shape {
  float radius = 1;

  static void Describe(TypeBuilder<Disc>& type) {
    type.Base<Shape>().Implements<ISource<int>>().Field("radius", &Disc::radius);
  }
};

// Has no Describe of its own and inherits one written for Disc, yet must still count as a separate
// type with Disc as its base.
struct Coin : Disc {};

struct Drawing {
  int version = 1;
  Vector2 origin;
  std::vector<std::shared_ptr<Shape>> shapes;
  int savedCount = 0;
  // Left out of Describe, so it is neither read nor written and only counts calls of the AfterLoad
  // hook.
  int loadCount = 0;

  static void Describe(TypeBuilder<Drawing>& type) {
    type.Field("version", &Drawing::version)
        .Field("origin", &Drawing::origin)
        .Field("shapes", &Drawing::shapes)
        .Field("savedCount", &Drawing::savedCount)
        .BeforeSave([](Drawing& drawing) { drawing.savedCount = static_cast<int>(drawing.shapes.size()); })
        .AfterLoad([](Drawing& drawing) { ++drawing.loadCount; });
  }
};

const TypeTable ShapeTypes = TypeTable::Of<Disc, Coin>("Shapes");

TEST(Type, AClassInheritsWhatItsBaseDescribes) {
  Coin coin;
  const Type& type = DynamicTypeOf<Shape>(coin);
  EXPECT_EQ(type.Name(), "Coin");
  EXPECT_EQ(type.Base(), &TypeOf<Disc>());
  EXPECT_THAT(std::vector(type.Interfaces().begin(), type.Interfaces().end()), ElementsAre(&TypeOf<ISource<int>>()));
  EXPECT_TRUE(TypeOf<Shape>().IsAssignableFrom(type));
  EXPECT_FALSE(type.IsAssignableFrom(TypeOf<Shape>()));
  EXPECT_EQ(type.AddressOf(*type.FindField("color"), &coin), &coin.color);
}

TEST(Type, AClosedGenericIsFoundFromItsDefinition) {
  const Type& closed = TypeOf<ISource<int>>();
  const Type& definition = TypeOf<Open<ISource>>();
  EXPECT_EQ(closed.GenericDefinition(), &definition);
  EXPECT_EQ(definition.FindClosedForm(std::vector{&TypeOf<int>()}), &closed);
  // Nothing here uses ISource<float>, and the search gives null instead of creating it.
  EXPECT_EQ(definition.FindClosedForm(std::vector{&TypeOf<float>()}), nullptr);
}

TEST(JsonRecords, WritesFieldsInOrderAndReadsDerivedClassesBack) {
  // Without this the name "Disc" in "$type" could not be turned into a class.
  TypeTables::Add(ShapeTypes);
  const auto drawing = FromJson<Drawing>(
      R"({"origin": [0.1, 2], "unknown": 1, "shapes": [{"$type": "Disc", "color": "#ff000000", "radius": 3}, null]})");
  EXPECT_EQ(drawing.loadCount, 1);
  // The origin may be read from an array but is written as an object. The null shape is kept and
  // counted, so the BeforeSave hook sets savedCount to 2.
  EXPECT_EQ(ToJson(drawing), R"({"version":1,"origin":{"x":0.1,"y":2.0},"shapes":[{"$type":"Disc",)"
                             R"("color":{"r":1.0,"g":0.0,"b":0.0,"a":0.0},"radius":3.0},null],"savedCount":2})");
}

TEST(JsonRecords, AnOverwriteKeepsWhatItDoesNotNameAndChangesNothingWhenItFails) {
  Drawing drawing{.origin = {1, 2}};
  OverwriteFromJson(R"({"version": 2})", drawing);
  EXPECT_EQ(drawing.origin, Vector2(1, 2));

  // Several cases give a valid version 3 before the faulty part, so a version still at 2 shows
  // that nothing is stored until the whole text has been accepted. 4294967296 is 2^32, which would
  // wrap to 0 in 32 bits, and 1e60 is beyond a float.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"version": 3, "origin": {"y": "up"}})", "/origin/y: expected a number"},
      {R"({"version": 3, "shapes": [{"$type": "Drawing"}]})", "/shapes/0/$type"},
      {R"({"version": 4294967296})", "/version: expected an integer from"},
      {R"({"version": 3, "origin": [1e60]})", "/origin/0"},
      {R"({"version": 3,)", "line 1"},
      {"[]", "expected an object"},
      {std::string(100000, '['), "nested"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { OverwriteFromJson(text, drawing); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    EXPECT_EQ(drawing.version, 2);
  }
}

}  // namespace
}  // namespace Engine
