/*
 * Pins assertions that do nothing in this build, even when their condition is false, along with
 * the exact text of failure messages and float comparison at the edge of its tolerance.
 */
#include "foundation/assertions/assert.h"

#include <gtest/gtest.h>

#include "foundation/assertions/assertion_message_util.h"
#include "foundation/assertions/float_comparer.h"

namespace Wexlor::Assertions {
namespace {

TEST(Assert, NeitherFailsNorMakesItsMessage) {
  // Building the message would throw, so passing shows that the factory is not called.
  Assert::IsTrue(false, 7, [](int) -> std::string { throw AssertionException("evaluated"); });
  Assert::AreEqual(1, 2, "unequal");
  Assert::Fail("no");
}

TEST(AssertionMessageUtil, SaysWhatWasFoundAndWhatWasExpected) {
  using namespace AssertionMessageUtil;
  EXPECT_EQ(GetEqualityMessage(1, 2, true), "Assertion failure. Values are not equal.\nExpected:1 == 2");
  EXPECT_EQ(BooleanFailureMessage(true), "Assertion failure. Value was False\nExpected:True");
  EXPECT_EQ(GetLessThanMessage(5, 3), "Assertion failure. 5 is not less than 3\nExpected:less than 3\nBut was: 5");
}

TEST(FloatComparer, CountsADifferenceOfExactlyTheToleranceAsNone) {
  using namespace FloatComparer;
  // 1, 1.5 and 0.5 are exact in binary, so the difference equals the tolerance without rounding.
  EXPECT_TRUE(AreEqual(1, 1.5f, 0.5f) && LessThanOrEqual(1.5f, 1, 0.5f) && GreaterThanOrEqual(1, 1.5f, 0.5f));
  EXPECT_FALSE(LessThan(1, 1.5f, 0.5f) || GreaterThan(1.5f, 1, 0.5f));
  EXPECT_TRUE(LessThan(1, 2, 0.5f) && GreaterThan(2, 1, 0.5f));
}

}  // namespace
}  // namespace Wexlor::Assertions
