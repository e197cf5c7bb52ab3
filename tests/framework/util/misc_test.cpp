/*
 * Covers the small helpers: nullable strings, time and hash conversions, edit distance,
 * compression, and the binary serialization of object graphs. The serialization tests use Place
 * and Town, whose pointers can share objects and form circles. They either make a round trip
 * through real objects or encode hand-written JSON, which can describe graphs that no valid object
 * could produce.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/type_table.h"
#include "framework/util/qn_misc.h"
#include "framework/util/qn_string.h"
#include "framework/util/qn_ternary.h"
#include "framework/util/qn_time.h"

namespace Quarn::Core {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(QnString, TellsNoTextFromTheEmptyText) {
  const QnString none(std::nullopt);
  EXPECT_TRUE(none.IsNull() && none.IsNullOrEmpty() && !none.IsEmpty());
  EXPECT_EQ(none.GetHashCode(), 0);
  EXPECT_EQ(none, QnString::Null);
  EXPECT_EQ(QnStringHelper::ToQnString(""), QnString::Empty);
  // No text sorts before the empty text, although both count as null or empty.
  EXPECT_LT(none.CompareTo(QnString::Empty), 0);
  // The order goes by character code: "a" is 97 and "B" is 66, so the capital comes first.
  EXPECT_GT(QnString("a").CompareTo(QnString("B")), 0);
  EXPECT_EQ(std::string_view(QnString("key")), "key");
}

TEST(QnMisc, SmallConversions) {
  EXPECT_EQ(QnTernaryHelper::ToTernary(std::optional(false)), QnTernary::False);
  EXPECT_EQ(QnTernaryHelper::ToTernary(std::nullopt), QnTernary::Null);
  EXPECT_EQ(QnTime::ToFrame(1), 30);
  // At 30 frames a second this is 15.3, which is rounded up; the length below is 29.7 and is
  // rounded down.
  EXPECT_EQ(QnTime::ToFrame(0.51f), 16);
  EXPECT_EQ(QnTime::ToFrameLength(30, 0.99f), 29);
  EXPECT_EQ(QnMisc::NumOfBits(-1), 32);
  // Each step multiplies by 33 and applies an exclusive or with the next hash. The first two give
  // (1 * 33) ^ 2 = 35, where the expected expression starts.
  EXPECT_EQ(QnMisc::CombineHashCodes(1, 2, 3, 4), (((35 * 33) ^ 3) * 33) ^ 4);
  // The product overflows and must wrap to 32 bits: 33 * (2^31 - 1) leaves 2^31 - 33, which is
  // 0x7fffffdf.
  EXPECT_EQ(QnMisc::CombineHashCodes(0x7fffffff, 0), 0x7fffffdf);
}

TEST(QnMisc, EditDistanceCountsSixteenBitUnits) {
  // The unit is a UTF-16 code unit. The kana differ in one unit though each takes three bytes in
  // UTF-8, and the emoji is a surrogate pair, so removing it costs 2.
  for (auto [from, to, distance] : {std::tuple{"saturday", "sunday", 3},
                                    {"a", "abc", 2},
                                    {"", "", 0},
                                    {"", "ab", 2},
                                    {"a", "aa", 1},
                                    {"a", "ba", 1},
                                    {"kitten", "sitting", 3},
                                    {"あい", "あう", 1},
                                    {"😀", "", 2}}) {
    EXPECT_EQ(QnMisc::LevenshteinDistance(from, to), distance) << from << " " << to;
    EXPECT_EQ(QnMisc::LevenshteinDistance(to, from), distance) << to << " " << from;
  }
}

TEST(QnMisc, CompressesAsRawDeflate) {
  const std::string_view text = "brackle brackle brackle";
  // From Python: zlib.compressobj(wbits=-15).
  const Bytes packed{0x4b, 0x2a, 0x4a, 0x4c, 0xce, 0xce, 0x49, 0x55, 0x48, 0x42, 0xa5, 0x01};
  // Comparing exact bytes fixes the compression settings too, not just that the output can be read
  // back.
  EXPECT_EQ(QnMisc::Compress(Bytes(text.begin(), text.end())), packed);
  EXPECT_THAT(QnMisc::Decompress(packed), testing::ElementsAreArray(text));
  // The first five bytes stop in the middle of the stream, which must be an error and not a
  // shorter text.
  EXPECT_THROW(QnMisc::Decompress(std::span(packed).first(5)), Engine::FormatError);
  EXPECT_THROW(QnMisc::Decompress(Bytes{0xff, 0xff}), Engine::FormatError);

  // A fixed seed gives the same noise on every run.
  Engine::RandomGenerator random(1);
  Bytes noise(100'000);
  for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random.Next64());
  // Noise hardly shrinks and a mebibyte of one value shrinks enormously, so neither direction can
  // rely on the input's size to guess the output's.
  for (const Bytes& bytes : {Bytes(), noise, Bytes(1 << 20, 7)}) {
    EXPECT_TRUE(QnMisc::Decompress(QnMisc::Compress(bytes)) == bytes) << bytes.size();
  }
}

struct Place {
  virtual ~Place() = default;

  static void Describe(Engine::TypeBuilder<Place>& type) {
    type.Field("name", &Place::name).Field("height", &Place::height).Field("roads", &Place::roads);
  }

  std::string name;
  float height = 0;
  std::vector<std::shared_ptr<Place>> roads;
};

struct Town final : Place {
  static void Describe(Engine::TypeBuilder<Town>& type) { type.Base<Place>().Field("twin", &Town::twin); }

  std::shared_ptr<Town> twin;
};

// Only Town is listed; Place is the type that the reads ask for, and it serves where an object
// names no type.
const Engine::TypeTable PlaceTypes = Engine::TypeTable::Of<Town>("Places");

class SerializationTest : public testing::Test {
 protected:
  SerializationTest() { Engine::TypeTables::Add(PlaceTypes); }

  // Encodes the JSON without going through real objects, so a test can state types and references
  // that are wrong.
  static std::shared_ptr<Place> Read(std::string_view json) {
    return QnMisc::DeserializeFromBinary<Place>(Detail::BinaryGraph::Encode(Engine::Json::Parse(json)));
  }
};

TEST_F(SerializationTest, KeepsClassesSharingAndCircles) {
  const auto town = std::make_shared<Town>();
  const auto hill = std::make_shared<Place>();
  // The zero byte and the 0xff, which is never valid in UTF-8, check that text travels as plain
  // bytes of known length.
  hill->name = std::string("a\0\xff", 3);
  hill->height = 0.1f;
  // One list holds a shared object, a null and a circle back to its owner.
  town->roads = {hill, nullptr, hill, town};

  const auto copy = QnMisc::DecompressAndDeserialize<Place>(QnMisc::SerializeAndCompress(town));
  EXPECT_NE(dynamic_cast<Town*>(copy.get()), nullptr);
  // The third road must be the same object as the first, and the fourth the copy itself; equal
  // duplicates would not pass.
  EXPECT_THAT(copy->roads, testing::ElementsAre(testing::NotNull(), nullptr, copy->roads.at(0), copy));
  EXPECT_EQ(copy->roads[0]->name, hill->name);
  EXPECT_EQ(copy->roads[0]->height, 0.1f);
  // Each town owns itself through its roads, so without clearing them the shared pointers would
  // never free either circle.
  town->roads.clear();
  copy->roads.clear();
}

TEST_F(SerializationTest, IgnoresATailButRefusesEveryShorterOrDamagedForm) {
  const auto town = std::make_shared<Town>();
  town->roads = {std::make_shared<Place>()};
  Bytes bytes = QnMisc::SerializeToBinary(town);
  // Every proper prefix is tried, from no bytes up to one byte short.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(QnMisc::DeserializeFromBinary<Place>(std::span(bytes).first(size)), Engine::FormatError) << size;
  }
  bytes.resize(bytes.size() + 64);
  EXPECT_EQ(QnMisc::DeserializeFromBinary<Town>(bytes)->roads.size(), 1u);

  // The top byte of the root's count of members.
  bytes[8] = 0x7f;
  // The damaged count promises far more members than the remaining bytes could hold.
  EXPECT_THROW(QnMisc::DeserializeFromBinary<Town>(bytes), Engine::FormatError);
}

TEST_F(SerializationTest, ChecksTypesReferencesAndDepth) {
  // A number refers to an object by its order of appearance, with the root as 0. Here 1 is the
  // first road, a Town, and so fits twin.
  EXPECT_NO_THROW(Read(R"({"roads": [{"$type": "Town"}, {"$type": "Town", "twin": 1}]})"));
  // The bad references point at nothing, at an object that does not exist, at a negative index,
  // and in the last case at a Place where twin needs a Town.
  for (const char* json : {"0", R"({"roads": [1]})", R"({"roads": [-1]})", R"({"$type": "SceneObject"})",
                           R"({"roads": [{}, {"$type": "Town", "twin": 1}]})"}) {
    EXPECT_THROW(Read(json), Engine::FormatError) << json;
  }

  Bytes nested;
  const Bytes arrayOfOne = Detail::BinaryGraph::Encode(Engine::Json::Array{Engine::Json()});
  // Leaving off the last byte, the null item, makes each copy the item of the one before it, which
  // nests the arrays 100,000 deep. Reading must stop with an error before the stack runs out.
  for (int i = 0; i < 100'000; ++i) nested.insert(nested.end(), arrayOfOne.begin(), arrayOfOne.end() - 1);
  EXPECT_THROW(QnMisc::DeserializeFromBinary<Place>(nested), Engine::FormatError);

  auto chain = std::make_shared<Town>();
  for (int i = 0; i < 300; ++i) {
    const auto next = std::make_shared<Town>();
    // The new town points to the old chain and then becomes its head, which ends in 301 towns
    // linked in a row.
    next->twin = std::exchange(chain, next);
  }
  // Writing has a depth limit as well, so a chain this long is refused when it is saved and not
  // only when it is read.
  EXPECT_THROW(QnMisc::SerializeToBinary(chain), Engine::FormatError);
}

}  // namespace
}  // namespace Quarn::Core
