#include "engine/platform/preference_store.h"

#include <cmath>
#include <limits>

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
  PreferenceStore store{Application::GetHost().DataFolder() / "preferences.json"};
};

bool Exists(const std::filesystem::path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

}  // namespace

PreferenceStore& PreferenceStore::Current() { return ProcessState<HostPreferences>().store; }

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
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

void PreferenceStore::SetFloat(std::string key, float value) {
  if (!std::isfinite(value)) throw ArgumentError(fmt::format("The preference \"{}\" must be finite.", key));
  _values[std::move(key)] = value;
}

void PreferenceStore::Flush() {
  Json::Members members;
  for (const auto& [key, value] : _values) {
    members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  try {
    if (_isFileUnreadable && Exists(_file)) KeepFileAside();
    _isFileUnreadable = false;
    Files::ReplaceAtomically(_file, Json(std::move(members)).ToString(true) + "\n");
  } catch (const IoError& error) {
    Console::Error(fmt::format("The preferences were not saved: {}", error.what()));
  }
}

void PreferenceStore::Read() {
  const Json document = Json::Parse(Files::Read(_file));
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
