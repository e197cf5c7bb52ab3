#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/platform/host.h"

/// The running program, as the layers above the engine see it.
namespace Engine::Application {

inline constexpr const char* ProductName = "Brackle";

/// Throws when no runtime exists.
Host& GetHost();
inline Screen GetScreen() { return GetHost().GetScreen(); }

/// Closes the program after this frame. The first status asked for stands.
void Quit(int exitStatus = 0);
/// Set once `Quit` has been called.
std::optional<int> ExitStatus();

/// Ends the program with an error that nobody is left to catch: `Runtime::RunFrame` throws it at the end of this frame,
/// as the runtime's constructor throws one met at the start. The first error stands.
void Fail(std::exception_ptr error);
/// The error given to `Fail`, once. For the runtime.
std::exception_ptr TakeFailure();
/// Reports an error that nobody is left to catch, from `origin`. An `AssetError` goes to `Fail`, as content that cannot
/// be used leaves nothing to play on with; any other is logged, and the frame goes on.
void Report(const std::exception_ptr& error, std::string_view origin);

/// Raised once when the program closes, while everything still exists.
Event<>& Quitting();

/// For the runtime.
void SetHost(Host& host);

}  // namespace Engine::Application
