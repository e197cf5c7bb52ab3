/*
 * Passes log entries to a shared list of writers, in the order they were added. The four levels
 * share Write, which takes the writer's method as a member pointer. Assert reaches the writers
 * only on failure, and Exception reports to them before it throws the error again.
 */
#include "framework/log/qn_log.h"

#include <algorithm>
#include <vector>

#include <cxxabi.h>

#include "engine/core/errors.h"
#include "engine/core/process_state.h"

namespace Quarn::Core::QnLog {
namespace {

struct State {
  std::vector<std::shared_ptr<IQnLogWriter>> mWriters;
};

auto& Writers() { return Engine::ProcessState<State>().mWriters; }

/// A writer may add or remove writers, itself too.
template <class Visit>
void ForEachWriter(Visit visit) {
  // Reading the size and element anew on each pass lets the list grow or empty during a visit, and
  // the copied pointer keeps a writer alive while it removes itself.
  for (size_t i = 0; i < Writers().size(); ++i) visit(*std::shared_ptr(Writers()[i]));
}

void Write(decltype(&IQnLogWriter::Info) entry, std::string_view message, const std::source_location& caller) {
  ForEachWriter([&](IQnLogWriter& writer) {
    (writer.*entry)(message, caller.file_name(), static_cast<int>(caller.line()), caller.function_name());
  });
}

std::string ClassNameOf(const std::exception_ptr& exception) {
  try {
    // Throwing it again makes it the current exception, so its type can be read even if it is no
    // std::exception; a thrown int gives "int".
    std::rethrow_exception(exception);
  } catch (...) {
    return Detail::FullNameOf(*abi::__cxa_current_exception_type());
  }
}

}  // namespace

void Add(std::shared_ptr<IQnLogWriter> writer) {
  const IQnLogWriter& added = Engine::Require(writer);
  const auto isOfSameClass = [&](const IQnLogWriter& other) { return typeid(other) == typeid(added); };
  // Only the exact class counts, so a writer derived from one in the list is still added.
  if (std::ranges::none_of(Writers(), [&](const auto& other) { return isOfSameClass(*other); })) {
    Writers().push_back(std::move(writer));
  }
}

void RemoveAll() {
  ForEachWriter([](IQnLogWriter& writer) { writer.Dispose(); });
  Writers().clear();
}

void Info(std::string_view message, std::source_location caller) { Write(&IQnLogWriter::Info, message, caller); }
void Debug(std::string_view message, std::source_location caller) { Write(&IQnLogWriter::Debug, message, caller); }
void Warn(std::string_view message, std::source_location caller) { Write(&IQnLogWriter::Warn, message, caller); }
void Error(std::string_view message, std::source_location caller) { Write(&IQnLogWriter::Error, message, caller); }

void Assert(bool actual, std::string_view message) {
  if (!actual) ForEachWriter([&](IQnLogWriter& writer) { writer.Assert(message); });
}

void Exception(const std::exception_ptr& exception) {
  // Rethrowing a null pointer is undefined, so it is refused before the writers are called.
  if (!exception) Engine::ThrowMissingReference();
  const std::string summary = ClassNameOf(exception) + ": " + Engine::MessageOf(exception);
  ForEachWriter([&](IQnLogWriter& writer) {
    writer.Exception(exception);
    writer.Exception(summary);
    writer.Exception(std::string_view());
  });
  std::rethrow_exception(exception);
}

}  // namespace Quarn::Core::QnLog
