/*
 * Checks small value types and helpers, each test on its own: number conversion, rotations, number
 * and text formatting, UTF-8 decoding, gradients, identifiers and pooling. Most are tables of
 * inputs with expected results, chosen around the limits where a rule changes.
 */
#include <gmock/gmock.h>

#include "engine/core/gradient.h"
#include "engine/core/guid.h"
#include "engine/core/math.h"
#include "engine/core/number_format.h"
#include "engine/core/object_pool.h"
#include "engine/core/utf8.h"

namespace Engine {
namespace {

TEST(Math, SaturatingCastNeverOverflows) {
  constexpr int Max = std::numeric_limits<int>::max();
  // Converting a float outside the range of int is undefined in C++, so such values must be caught
  // beforehand. 0x1p31 is 2^31, one more than Max; -1.9 is cut towards zero.
  for (auto [value, expected] : {std::pair{-1.9f, -1}, {3.4e38f, Max}, {0x1p31f, Max}, {-3e10f, -Max - 1}, {NAN, 0}}) {
    EXPECT_EQ(SaturatingCast(value), expected) << value;
  }
}

TEST(Math, EulerAnglesComeBackAsTheSameRotation) {
  for (const Vector3& angles : {Vector3(0, 0, -30), {20, 200, 75}, {90, 40, 10}, {-90, 40, 10}, {135, 0, 0}}) {
    const Quaternion rotation = FromEulerAngles(angles);
    // The angles themselves may come back different, so rotations are compared. q and -q are the
    // same rotation, hence the absolute value of the dot product.
    EXPECT_NEAR(std::abs(glm::dot(FromEulerAngles(ToEulerAngles(rotation)), rotation)), 1, 1e-5) << angles.x;
  }
}

TEST(FormatNumber, FollowsThePicture) {
  // "00" pads to two digits but cuts nothing off, "#,0" groups by thousands, and an empty picture
  // writes the plain number.
  for (auto [value, picture, text] : {std::tuple{5, "00", "05"},
                                      {123, "00", "123"},
                                      {0, "#,0", "0"},
                                      {999, "#,0", "999"},
                                      {-1234567, "#,0", "-1,234,567"},
                                      {1234, "", "1234"}}) {
    EXPECT_EQ(FormatNumber(value, picture), text);
  }
}

TEST(Utf8, ReadsEachMalformedPieceAsOneReplacementCharacter) {
  // TakeCodePoint removes what it reads from the front of the text, and must do so for malformed
  // bytes too, or the loop would not end.
  const auto decode = [](std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
  };
  // A sequence cut short counts as one piece: E2 82 before x gives one replacement. Where the
  // second byte can't follow the first, as in overlong forms (E0 80), surrogates (ED A0) and codes
  // above U+10FFFF (F4 90), each byte is replaced by itself.
  for (auto [text, codes] : {std::pair{"a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", U"a\u00e9\u20ac\U0001f600"},
                             {"\xc3", U"\ufffd"},
                             {"\xe2\x82x", U"\ufffdx"},
                             {"\xc0\xaf", U"\ufffd\ufffd"},
                             {"\xe0\x80\xaf", U"\ufffd\ufffd\ufffd"},
                             {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
                             {"\xf4\x90\x80\x80", U"\ufffd\ufffd\ufffd\ufffd"},
                             {"\xf4\x8f\xbf\xbf", U"\U0010ffff"}}) {
    EXPECT_EQ(decode(text), codes) << text;
  }
}

TEST(Utf8, EscapesWhatCannotStandInAMessage) {
  // Backslashes and quotes are escaped only when a quote is given. The limit counts characters of
  // the input, not of the output: three line breaks fit a limit of 3 although they come out as 24
  // characters.
  for (auto [text, quote, maxCharacters, escaped] :
       {std::tuple{"caf\xc3\xa9 \xef\xbf\xbd", std::optional<char>(), SIZE_MAX, "caf\xc3\xa9 \xef\xbf\xbd"},
        {"a\nb\t\x1b\x7f\xc2\x9f\xc2\xa0", {}, SIZE_MAX, "a<U+000A>b<U+0009><U+001B><U+007F><U+009F>\xc2\xa0"},
        {"\xff\xe3\x83x\xc3", {}, SIZE_MAX, R"(\xFF\xE3\x83x\xC3)"},
        {R"(say "\x41")", {}, SIZE_MAX, R"(say "\x41")"},
        {R"(say "\x41")", '"', SIZE_MAX, R"("say \"\\x41\"")"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9", '\'', 2, "'\xc3\xa9\xc3\xa9'..."},
        {"\n\n\n", {}, 3, "<U+000A><U+000A><U+000A>"}}) {
    EXPECT_EQ(Escaped(text, quote, maxCharacters), escaped) << text;
  }
}

TEST(Gradient, BlendsBetweenKeysAndHoldsOutsideThem) {
  const Gradient gradient{{{0.25f, Color::Black()}, {0.75f, Color::White()}}};
  EXPECT_EQ(gradient.Evaluate(0), Color::Black());
  EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(gradient.Evaluate(2), Color::White());
}

TEST(Guid, IsARandomVersionFourIdentifier) {
  EXPECT_NE(Guid::New(), Guid::New());
  // The third group starts with the version, 4, and the fourth with 8, 9, a or b, whose top two
  // bits are 10.
  EXPECT_THAT(Guid::New().ToString(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(ObjectPool, ReusesUpToItsSizeAndRefusesASecondRelease) {
  int destroyed = 0;
  ObjectPool<int> pool(
      {.create = [] { return std::make_shared<int>(); }, .onDestroy = [&](int&) { ++destroyed; }, .maxSize = 1});
  const auto first = pool.Get();
  const auto second = pool.Get();
  pool.Release(first);
  EXPECT_THROW(pool.Release(first), InvalidOperationError);
  // The pool already holds its one spare object, so this one is destroyed instead of kept.
  pool.Release(second);
  EXPECT_EQ(destroyed, 1);
  // The rented object goes back at the end of this statement, so the next line counts it as
  // inactive again.
  EXPECT_EQ(&*pool.Rent(), first.get());
  EXPECT_EQ(pool.CountInactive(), 1);
}

}  // namespace
}  // namespace Engine
