#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

/// The base of every error that the engine and the layers above it raise.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message = "") : std::runtime_error(message) {}
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct ArgumentNullError : ArgumentError { using ArgumentError::ArgumentError; };
struct OutOfRangeError : ArgumentError { using ArgumentError::ArgumentError; };
struct InvalidOperationError : Error { using Error::Error; };
struct ObjectDisposedError : InvalidOperationError { using InvalidOperationError::InvalidOperationError; };
struct InvalidCastError : Error { using Error::Error; };
struct KeyNotFoundError : Error { using Error::Error; };
struct NotSupportedError : Error { using Error::Error; };
struct NotImplementedError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct IoError : Error { using Error::Error; };

/// A reference was used that is empty, or whose object has been destroyed.
struct MissingReferenceError : Error { using Error::Error; };

/// Text that is not JSON, or JSON that does not fit what it is read into. The message names the place.
struct JsonError : FormatError { using FormatError::FormatError; };

/// An asset that cannot be used. The message names its file, the place in it and what was expected.
struct AssetError : Error { using Error::Error; };
// clang-format on

/// How cancelled work ends. It is never logged.
struct OperationCancelledError : Error {
  explicit OperationCancelledError(const std::string& message = "The operation was cancelled.") : Error(message) {}
};

struct TaskCancelledError : OperationCancelledError {
  TaskCancelledError() : OperationCancelledError("A task was cancelled.") {}
};

bool IsCancellation(const std::exception_ptr& error);

std::string MessageOf(const std::exception_ptr& error);

[[noreturn]] void ThrowMissingReference();

/// The object behind a pointer that a caller or data may have left empty.
template <class Pointer>
auto& Require(const Pointer& pointer) {
  if (!pointer) ThrowMissingReference();
  return *pointer;
}

}  // namespace Engine
