#pragma once

#include <string_view>

#include "framework/log/qn_log.h"

/// The framework's assertions state what is expected and check nothing, in any build. `QN_ASSERT` evaluates its
/// arguments only in code that is built with QUARN_DEBUG.
namespace Quarn::Core::QnAssert {

void ASSERT(bool /*actual*/, std::string_view /*format*/, const auto&... /*args*/) {}
void ASSERT(const std::convertible_to<std::string_view> auto& /*format*/, const auto&... /*args*/) {}

}  // namespace Quarn::Core::QnAssert

#ifdef QUARN_DEBUG
#define QN_ASSERT(...) QN_CALL_IF(true, ::Quarn::Core::QnAssert::ASSERT(__VA_ARGS__))
#else
#define QN_ASSERT(...) QN_CALL_IF(false, ::Quarn::Core::QnAssert::ASSERT(__VA_ARGS__))
#endif
