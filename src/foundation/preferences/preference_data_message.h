#pragma once

#include <functional>
#include <string>

#include <PreferenceDataMessage.pb.h>

// What the generated `PreferenceDataMessage` lacks. Whoever includes this links `brackle_preference_message`.
namespace Wexlor::UserPreferences {

/// The wire form, with each map sorted by key: equal messages give equal bytes.
std::string Encode(const PreferenceDataMessage& message);

/// The JSON form, for diagnostics.
std::string ToString(const PreferenceDataMessage& message);

/// Fields of unknown numbers count, and floats are compared by their bits.
inline bool operator==(const PreferenceDataMessage& a, const PreferenceDataMessage& b) {
  return Encode(a) == Encode(b);
}

}  // namespace Wexlor::UserPreferences

template <>
struct std::hash<Wexlor::UserPreferences::PreferenceDataMessage> {
  size_t operator()(const Wexlor::UserPreferences::PreferenceDataMessage& message) const {
    return std::hash<std::string>()(Encode(message));
  }
};
