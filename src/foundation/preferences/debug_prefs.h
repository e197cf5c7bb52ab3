#pragma once

#include "foundation/preferences/debug_prefs_impl.h"

/// The operations of `DebugPrefsImpl`, switched off so that a shipped program has no debug settings: nothing is read
/// or stored, and no callback is called.
namespace Wexlor::DebugPrefs {

template <class T>
using Result = UserPreferences::DebugPrefsImpl::Result<T>;

inline void Save() {}
inline void DeleteAll() {}
inline void DeleteKey(std::string_view /*key*/) {}
inline void GetAllKeys(const Result<std::vector<std::string>>&) {}
inline void HasKey(std::string_view /*key*/, const Result<bool>&) {}

inline void GetBool(std::string_view /*key*/, const Result<bool>&) {}
inline void GetInt(std::string_view /*key*/, const Result<int32_t>&) {}
inline void GetFloat(std::string_view /*key*/, const Result<float>&) {}
inline void GetString(std::string_view /*key*/, const Result<std::string>&) {}
inline void GetByteArray(std::string_view /*key*/, const Result<UserPreferences::ByteArray>&) {}

inline void SetBool(std::string_view /*key*/, bool) {}
inline void SetInt(std::string_view /*key*/, int32_t) {}
inline void SetFloat(std::string_view /*key*/, float) {}
inline void SetString(std::string_view /*key*/, std::string_view) {}
inline void SetByteArray(std::string_view /*key*/, const UserPreferences::ByteArray&) {}

}  // namespace Wexlor::DebugPrefs
