/*
 * Checks parsing and writing of JSON at the edges: very wide objects, names that occur twice, and
 * errors in text that is not clean UTF-8. Objects keep their members in written order, and a
 * repeated name replaces the earlier value in place. ObjectBuilder is tested apart from the
 * parser, with a name type that counts comparisons.
 */
#include "engine/core/json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/object_builder.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// `{"0":0,"1":1,...}` with `width` members.
std::string WideObject(int width) {
  std::string text = "{";
  for (int member = 0; member < width; ++member) text += fmt::format("{}\"{}\":{}", member ? "," : "", member, member);
  return text + "}";
}

TEST(Json, AWideObjectIsReadAndWrittenWhole) {
  constexpr int width = 5'000;
  const std::string text = WideObject(width);
  const Json parsed = Json::Parse(text);
  const auto& members = *parsed.If<Json::Members>();
  ASSERT_EQ(members.size(), width);
  EXPECT_EQ(members.back().first, std::to_string(width - 1));
  EXPECT_EQ(members.back().second, Json(width - 1));
  EXPECT_EQ(parsed.ToString(), text);
}

/// A member's name that counts how often it is compared.
struct CountedName {
  CountedName(std::string text) : text(std::move(text)) {}
  operator const std::string&() const { return text; }
  bool operator==(const std::string& other) const {
    ++comparisons;
    return text == other;
  }

  std::string text;
  // Shared by all names, so each measurement has to set it back to zero first.
  static inline size_t comparisons = 0;
};

// Searching the members before each new one, as an ordered map does, would compare names 50 million times at the
// greater width.
TEST(ObjectBuilder, ComparesNamesAsOftenHoweverWideTheObject) {
  const auto comparisonsAt = [](int width) {
    CountedName::comparisons = 0;
    ObjectBuilder<std::vector<std::pair<CountedName, int>>> builder;
    for (int member = 0; member < width; ++member) builder.Add(std::to_string(member), member);
    // Names the first, middle and last member again with negated values; these must replace the
    // old values without adding members.
    for (const int again : {0, width / 2, width - 1}) builder.Add(std::to_string(again), -again);
    const auto members = builder.Take();
    EXPECT_EQ(members.size(), width);
    EXPECT_EQ(members[width / 2].first.text, std::to_string(width / 2));
    EXPECT_EQ(members[width / 2].second, -(width / 2));
    EXPECT_EQ(members.back().second, -(width - 1));
    return CountedName::comparisons;
  };
  // Both runs repeat three names, so the count may depend on the repeats but not on the width.
  EXPECT_EQ(comparisonsAt(10'000), comparisonsAt(1'000));
}

TEST(Json, AMemberNamedAgainTakesTheEarlierOnesPlace) {
  for (const int width : {3, 40}) {
    SCOPED_TRACE(width);
    std::string text = WideObject(width);
    // Inserted before the closing brace, so width 3 gives 0, 1, 2, then "1" and "0" again. The
    // result must still be in the order 0, 1, 2, with null and "again" as the first two values.
    text.insert(text.size() - 1, R"(,"1":"again","0":null)");
    Json::Members expected = *Json::Parse(WideObject(width)).If<Json::Members>();
    expected[0].second = Json();
    expected[1].second = "again";

    EXPECT_EQ(*Json::Parse(text).If<Json::Members>(), expected);
    // Members built by hand may hold a name twice; writing them must merge the repeats just as
    // parsing does.
    Json::Members repeated = expected;
    repeated.emplace_back("1", "written");
    expected[1].second = "written";
    EXPECT_EQ(Json(repeated).ToString(), Json(expected).ToString());
  }
}

TEST(Json, AnErrorNamesThePlaceAndEscapesWhatIsNotText) {
  // In the first case the second line is ` "b" 2}`, and column 6 is the 2 that stands where a
  // colon should. Bytes that are not UTF-8 appear as \xFF, control characters as <U+001B>, and
  // whole characters such as ロー unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"a\": 1,\n \"b\" 2}", "line 2, column 6"},
      {"[tru\xff\xfe]", R"(last read: '[tru\xFF')"},
      {"\"\xc3\"", R"(last read: '"\xC3"')"},
      {"[\"\x1b[2J\"]", "<U+001B>"},
      {"[nul\x7f]", "'[nul<U+007F>'"},
      {"[\"ロー\xe3\x83\"]", R"('"ロー\xE3\x83"')"},
      {std::string(200, '['), "nested more than 128 deep"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<JsonError>(HasSubstr(message))) << text;
  }
}

}  // namespace
}  // namespace Engine
