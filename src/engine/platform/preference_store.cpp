#include "engine/platform/preference_store.h"

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "engine/core/process_state.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

struct HostPreferences {
  PreferenceStore store{Application::GetHost().DataFolder() / "preferences.json",
                        PreferenceStore::Flushing::InTheBackground};
};

bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

}  // namespace

/// Replaces one file on a thread of its own, with the newest contents it has been handed. How each write ends is kept
/// for the store to report, since the log belongs to the main loop.
class PreferenceStore::Writer {
 public:
  /// How the write of the contents of one flush ended: what it threw, or null.
  struct Outcome {
    uint64_t flush;
    std::exception_ptr failure;
  };

  explicit Writer(std::filesystem::path file) : _file(std::move(file)) {}
  ~Writer() { Wait(); }

  /// `flush` numbers the contents for their outcome.
  void Hand(std::string contents, uint64_t flush) {
    const std::scoped_lock lock(_mutex);
    _waiting = {flush, std::move(contents)};
    if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    _changed.notify_all();
  }

  void Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_waiting && !_isWriting; });
  }

  /// How the writes since last asked ended, in order.
  std::vector<Outcome> TakeOutcomes() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_outcomes, {});
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [&] { return _waiting.has_value(); })) {
      const auto [flush, contents] = *std::exchange(_waiting, std::nullopt);
      _isWriting = true;
      lock.unlock();
      std::exception_ptr failure;
      try {
        Files::ReplaceAtomically(_file, contents);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      _outcomes.push_back({flush, failure});
      _isWriting = false;
      _changed.notify_all();
    }
  }

  const std::filesystem::path _file;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::optional<std::pair<uint64_t, std::string>> _waiting;
  bool _isWriting = false;
  std::vector<Outcome> _outcomes;
  // Last, so that the thread ends before what it uses goes.
  std::jthread _thread;
};

PreferenceStore& PreferenceStore::Current() { return ProcessState<HostPreferences>().store; }

PreferenceStore::PreferenceStore(std::filesystem::path file, Flushing flushing)
    : _file(std::move(file)),
      _writer(flushing == Flushing::InTheBackground ? std::make_unique<Writer>(_file) : nullptr) {
  Files::RemoveAbandonedTemporaries(_file);
  try {
    if (Exists(_file)) Read();
  } catch (const Error& unreadable) {
    _values.clear();
    _isFileUnreadable = true;
    std::string fate;
    try {
      fate = fmt::format("It is kept as {}.", KeepFileAside().filename().string());
    } catch (const IoError&) {
      fate = "It is left as it is.";
    }
    Console::Warning(fmt::format("{} cannot be read ({}). {}", _file.string(), unreadable.what(), fate));
  }
}

PreferenceStore::~PreferenceStore() { WaitForFlush(); }

std::vector<std::string> PreferenceStore::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (auto entry = _values.lower_bound(prefix); entry != _values.end() && entry->first.starts_with(prefix); ++entry)
    keys.push_back(entry->first);
  return keys;
}

void PreferenceStore::SetFloat(std::string key, float value) {
  if (!std::isfinite(value)) throw ArgumentError(fmt::format("The preference \"{}\" must be finite.", key));
  _values[std::move(key)] = value;
}

void PreferenceStore::Flush() {
  const uint64_t flush = ++_flushes;
  std::string contents = Contents();
  try {
    // The file would not be read again.
    if (contents.size() > MaxFileBytes) throw IoError(fmt::format("they take more than {} bytes", MaxFileBytes));
    if (_isFileUnreadable && Exists(_file)) KeepFileAside();
    _isFileUnreadable = false;
    if (!_writer) {
      Files::ReplaceAtomically(_file, contents);
      return Report(flush, nullptr);
    }
  } catch (const IoError&) {
    return Report(flush, std::current_exception());
  }
  _writer->Hand(std::move(contents), flush);
  for (const auto& [ended, failure] : _writer->TakeOutcomes()) Report(ended, failure);
}

void PreferenceStore::WaitForFlush() {
  if (!_writer) return;
  _writer->Wait();
  for (const auto& [ended, failure] : _writer->TakeOutcomes()) Report(ended, failure);
}

void PreferenceStore::Report(uint64_t flush, const std::exception_ptr& failure) {
  // A write that ends after a later flush has failed before it began says nothing of where saving stands.
  if (flush < _reportedFlush) return;
  _reportedFlush = flush;
  // On a full disk every save fails alike.
  if (failure) {
    if (!std::exchange(_isFailing, true))
      Console::Error(fmt::format("The preferences were not saved: {}", MessageOf(failure)));
  } else if (std::exchange(_isFailing, false)) {
    Console::Information("The preferences are saved again.");
  }
}

void PreferenceStore::Read() {
  const Json document = Json::Parse(Files::Read(_file, MaxFileBytes));
  for (const auto& [key, value] : JsonReader(document).Members()) {
    auto& stored = _values[std::string(key)];
    if (value.IsString()) {
      stored = value.String();
    } else if (value.Value().If<int64_t>()) {
      stored = static_cast<int>(value.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else {
      stored = value.Float();
    }
  }
  // A file that is read must fit once it is written back.
  if (Contents().size() > MaxFileBytes)
    throw FormatError(fmt::format("written back, it would take more than {} bytes", MaxFileBytes));
}

std::string PreferenceStore::Contents() const {
  Json::Members members;
  for (const auto& [key, value] : _values) {
    members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  return Json(std::move(members)).ToString(true) + "\n";
}

std::filesystem::path PreferenceStore::KeepFileAside() {
  std::filesystem::path aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", _file.string(), ++number);
  } while (Exists(aside));
  std::error_code error;
  std::filesystem::rename(_file, aside, error);
  if (error) throw IoError(fmt::format("cannot move {} aside: {}", _file.string(), error.message()));
  _isFileUnreadable = false;
  return aside;
}

}  // namespace Engine
