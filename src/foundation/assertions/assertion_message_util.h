/*
 * Builds the multi-line texts for failed comparisons, null checks and truth checks. Each specific
 * function words the failure and the expectation, then passes both to the two-part `GetMessage`,
 * which joins them and lets the one-part overload add the common prefix.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

/// The texts of failed assertions. Values are anything that can be formatted.
namespace Wexlor::Assertions::AssertionMessageUtil {

inline std::string GetMessage(std::string_view failureMessage) {
  return fmt::format("Assertion failure. {}", failureMessage);
}

inline std::string GetMessage(std::string_view failureMessage, std::string_view expected) {
  return GetMessage(fmt::format("{}\nExpected:{}", failureMessage, expected));
}

// `expectEqual` is what was wanted, not what was found: 3, 4 and true give "Values are not equal."
// and then "Expected:3 == 4".
std::string GetEqualityMessage(const auto& actual, const auto& expected, bool expectEqual) {
  return expectEqual ? GetMessage("Values are not equal.", fmt::format("{0} == {1}", actual, expected))
                     : GetMessage("Values are equal.", fmt::format("{0} != {1}", actual, expected));
}

inline std::string NullFailureMessage(bool expectNull) {
  return expectNull ? GetMessage("Values was not Null", "Value was Null")
                    : GetMessage("Values was Null", "Value was not Null");
}

// The failure names the opposite of `expected`: true gives "Value was False", then
// "Expected:True".
inline std::string BooleanFailureMessage(bool expected) {
  return GetMessage(fmt::format("Value was {0}", expected ? "False" : "True"), expected ? "True" : "False");
}

// The values swap places in the second text: 3 and 5 give "3 is not greater than 5",
// "Expected:greater than 5" and "But was: 3".
std::string GetGreaterThanMessage(const auto& a, const auto& b) {
  return GetMessage(fmt::format("{0} is not greater than {1}", a, b),
                    fmt::format("greater than {0}\nBut was: {1}", b, a));
}

std::string GetGreaterThanOrEqualMessage(const auto& a, const auto& b) {
  return GetMessage(fmt::format("{0} is not greater than or equal {1}", a, b),
                    fmt::format("greater than  or equal {0}\nBut was: {1}", b, a));
}

std::string GetLessThanMessage(const auto& a, const auto& b) {
  return GetMessage(fmt::format("{0} is not less than {1}", a, b), fmt::format("less than {0}\nBut was: {1}", b, a));
}

std::string GetLessThanOrEqualMessage(const auto& a, const auto& b) {
  return GetMessage(fmt::format("{0} is not less than or equal {1}", a, b),
                    fmt::format("less than or equal {0}\nBut was: {1}", b, a));
}

}  // namespace Wexlor::Assertions::AssertionMessageUtil
