#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Integers, floats and strings by key, kept in one JSON file. Nothing reaches the file before `Flush`. Reading a key
/// that is missing, or holds another kind of value, gives the default. A file has one store at a time in a process,
/// since the temporary file of a save is named after the process.
class PreferenceStore {
 public:
  enum class Flushing {
    /// `Flush` returns once the file is replaced.
    AtOnce,
    /// `Flush` hands the file to a thread of the store's own, so that a slow disk holds up no frame.
    InTheBackground,
  };

  /// Far more than settings take. A larger file is taken for damage: reading it would hold up the start, and writing it
  /// back every save.
  static constexpr size_t MaxFileBytes = 1 << 20;

  /// The store in the host's data folder, which flushes in the background.
  static PreferenceStore& Current();

  /// A file that cannot be read, or holds more than `MaxFileBytes` as it is or as it would be written back, is kept
  /// aside under another name, with a warning, and the store starts empty. The temporary files of saves that were
  /// killed before they finished are removed.
  explicit PreferenceStore(std::filesystem::path file, Flushing flushing = Flushing::AtOnce);
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  /// Waits for what was flushed to reach the file.
  ~PreferenceStore();

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  /// In the order of their texts.
  std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = "") const { return Get(key, std::move(fallback)); }

  void SetInt(std::string key, int value) { _values[std::move(key)] = value; }
  /// Refuses a value that is not finite, which the file could not hold.
  void SetFloat(std::string key, float value);
  void SetString(std::string key, std::string value) { _values[std::move(key)] = std::move(value); }

  void DeleteKey(const std::string& key) { _values.erase(key); }
  void DeleteAll() { _values.clear(); }

  /// Replaces the file atomically; one that would hold more than `MaxFileBytes` fails. A failure leaves the old file
  /// and the values as they are, and is logged once until a flush succeeds again, which is logged too. In the
  /// background a flush that has not begun gives way to the next, and how one ended is logged by the next call of
  /// `Flush` or `WaitForFlush`, or at the end.
  void Flush();
  /// Returns once what was flushed is in the file, or has failed.
  void WaitForFlush();

 private:
  class Writer;

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  void Read();
  /// What the file holds once it is written.
  std::string Contents() const;
  /// Logs the first failure of a run of them, and the success that ends it, unless a later flush was reported.
  /// `failure` is null for a success.
  void Report(uint64_t flush, const std::exception_ptr& failure);
  /// Returns the file's new name.
  std::filesystem::path KeepFileAside();

  std::filesystem::path _file;
  std::map<std::string, std::variant<int, float, std::string>, std::less<>> _values;
  bool _isFileUnreadable = false;
  bool _isFailing = false;
  /// The number of the last flush, and of the last one reported.
  uint64_t _flushes = 0;
  uint64_t _reportedFlush = 0;
  std::unique_ptr<Writer> _writer;
};

}  // namespace Engine
