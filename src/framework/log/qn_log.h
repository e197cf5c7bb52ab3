#pragma once

#include <memory>
#include <source_location>

#include "framework/log/qn_log_format.h"
#include "framework/log/qn_log_writer.h"

// QnLog::Add(std::make_shared<QnEngineLogWriter>());
// QN_LOG_WARN(QnLog::Format("{0} has {1} lives left", name, lives));
//
// Log through the macros at the end of this file. Each is compiled, arguments and all, only into code that is built
// with its switch or with QUARN_DEBUG; the switches are options in cmake/settings.cmake.
namespace Quarn::Core::QnLog {

inline constexpr std::string_view ConditionalDebug = "QUARN_DEBUG";
inline constexpr std::string_view EnableInfoLog = "QUARN_ENABLE_INFO_LOG";
inline constexpr std::string_view EnableDebugLog = "QUARN_ENABLE_DEBUG_LOG";
inline constexpr std::string_view EnableWarnLog = "QUARN_ENABLE_WARN_LOG";
inline constexpr std::string_view EnableErrorLog = "QUARN_ENABLE_ERROR_LOG";
inline constexpr std::string_view EnableAssertLog = "QUARN_ENABLE_ASSERT_LOG";
inline constexpr std::string_view EnableExceptionLog = "QUARN_ENABLE_EXCEPTION_LOG";

/// Does nothing if there is a writer of the same class. Writers get each entry in the order they were added.
void Add(std::shared_ptr<IQnLogWriter> writer);
/// Disposes the writers.
void RemoveAll();

void Info(std::string_view message, std::source_location caller = std::source_location::current());
void Debug(std::string_view message, std::source_location caller = std::source_location::current());
void Warn(std::string_view message, std::source_location caller = std::source_location::current());
void Error(std::string_view message, std::source_location caller = std::source_location::current());

/// A message that is not a text is accepted and not written.
template <class T>
concept NotText = !std::convertible_to<const T&, std::string_view>;
void Info(const NotText auto&, std::source_location = {}) {}
void Debug(const NotText auto&, std::source_location = {}) {}
void Warn(const NotText auto&, std::source_location = {}) {}
void Error(const NotText auto&, std::source_location = {}) {}

void Assert(bool actual, std::string_view message);

/// The message is formatted only if the assertion fails.
template <class First, class... Rest>
void Assert(bool actual, std::string_view message, First&& first, const Rest&... rest) {
  if (!actual) Assert(false, Format(message, first, rest...));
}

/// Gives every writer the error, then its class and message, then its stack trace, and throws it again. An error
/// carries no trace in C++, so that text is empty.
[[noreturn]] void Exception(const std::exception_ptr& exception);

}  // namespace Quarn::Core::QnLog

// A call that is switched off is still checked by the compiler, so it cannot rot.
#define QN_CALL_IF(isOn, ...)        \
  do {                               \
    if constexpr (isOn) __VA_ARGS__; \
  } while (false)

#if defined(QUARN_DEBUG) || defined(QUARN_ENABLE_INFO_LOG)
#define QN_LOG_INFO(...) QN_CALL_IF(true, ::Quarn::Core::QnLog::Info(__VA_ARGS__))
#else
#define QN_LOG_INFO(...) QN_CALL_IF(false, ::Quarn::Core::QnLog::Info(__VA_ARGS__))
#endif

#if defined(QUARN_DEBUG) || defined(QUARN_ENABLE_DEBUG_LOG)
#define QN_LOG_DEBUG(...) QN_CALL_IF(true, ::Quarn::Core::QnLog::Debug(__VA_ARGS__))
#else
#define QN_LOG_DEBUG(...) QN_CALL_IF(false, ::Quarn::Core::QnLog::Debug(__VA_ARGS__))
#endif

#if defined(QUARN_DEBUG) || defined(QUARN_ENABLE_WARN_LOG)
#define QN_LOG_WARN(...) QN_CALL_IF(true, ::Quarn::Core::QnLog::Warn(__VA_ARGS__))
#else
#define QN_LOG_WARN(...) QN_CALL_IF(false, ::Quarn::Core::QnLog::Warn(__VA_ARGS__))
#endif

#if defined(QUARN_DEBUG) || defined(QUARN_ENABLE_ERROR_LOG)
#define QN_LOG_ERROR(...) QN_CALL_IF(true, ::Quarn::Core::QnLog::Error(__VA_ARGS__))
#else
#define QN_LOG_ERROR(...) QN_CALL_IF(false, ::Quarn::Core::QnLog::Error(__VA_ARGS__))
#endif

#if defined(QUARN_DEBUG) || defined(QUARN_ENABLE_ASSERT_LOG)
#define QN_LOG_ASSERT(...) QN_CALL_IF(true, ::Quarn::Core::QnLog::Assert(__VA_ARGS__))
#else
#define QN_LOG_ASSERT(...) QN_CALL_IF(false, ::Quarn::Core::QnLog::Assert(__VA_ARGS__))
#endif

#if defined(QUARN_DEBUG) || defined(QUARN_ENABLE_EXCEPTION_LOG)
#define QN_LOG_EXCEPTION(...) QN_CALL_IF(true, ::Quarn::Core::QnLog::Exception(__VA_ARGS__))
#else
#define QN_LOG_EXCEPTION(...) QN_CALL_IF(false, ::Quarn::Core::QnLog::Exception(__VA_ARGS__))
#endif
