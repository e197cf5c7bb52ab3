#include "engine/core/json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

/// `{"0":0,"1":1,...}` with `width` members.
std::string WideObject(int width) {
  std::string text = "{";
  for (int member = 0; member < width; ++member) text += fmt::format("{}\"{}\":{}", member ? "," : "", member, member);
  return text + "}";
}

// Searching the members before each new one, as an ordered map does, would take 20 billion comparisons here.
TEST(Json, AWideObjectIsReadAndWrittenInTimeThatGrowsWithItsWidthAlone) {
  constexpr int width = 200'000;
  const std::string text = WideObject(width);
  const Json parsed = Json::Parse(text);
  const auto& members = *parsed.If<Json::Members>();
  ASSERT_EQ(members.size(), width);
  EXPECT_EQ(members.back().first, std::to_string(width - 1));
  EXPECT_EQ(members.back().second, Json(width - 1));
  EXPECT_EQ(parsed.ToString(), text);
}

TEST(Json, AMemberNamedAgainTakesTheEarlierOnesPlace) {
  for (const int width : {3, 40}) {
    SCOPED_TRACE(width);
    std::string text = WideObject(width);
    text.insert(text.size() - 1, R"(,"1":"again","0":null)");
    Json::Members expected = *Json::Parse(WideObject(width)).If<Json::Members>();
    expected[0].second = Json();
    expected[1].second = "again";

    EXPECT_EQ(*Json::Parse(text).If<Json::Members>(), expected);
    Json::Members repeated = expected;
    repeated.emplace_back("1", "written");
    expected[1].second = "written";
    EXPECT_EQ(Json(repeated).ToString(), Json(expected).ToString());
  }
}

}  // namespace
}  // namespace Engine
