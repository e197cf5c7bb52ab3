#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "foundation/preferences/preference_file.h"
#include "foundation/preferences/preference_serializer.h"

namespace Wexlor::UserPreferences {

/// Values of five kinds under text keys. Changes stay in memory until `Save`.
class IPreferenceRepository {
 public:
  virtual ~IPreferenceRepository() = default;

  virtual void Save() = 0;
  /// Deletes the file too, at once.
  virtual void DeleteAll() = 0;
  virtual bool Contains(std::string_view key) const = 0;
  virtual void Remove(std::string_view key) = 0;
  /// Kind by kind, in the order of `PreferenceValue`. A key that the file held in two kinds is listed twice.
  virtual std::vector<std::string> GetAllKeys() const = 0;

  /// Replaces what the key held, of whatever kind. A key or text that is not UTF-8 is an `ArgumentError`.
  virtual void Set(std::string key, PreferenceValue value) = 0;

  /// The stored value if it is a `T`, else null. Valid until the key is next set or removed.
  template <class T>
  const T* TryGet(std::string_view key) const {
    return Find(key, std::type_identity<T>());
  }

 private:
  virtual const bool* Find(std::string_view key, std::type_identity<bool>) const = 0;
  virtual const int32_t* Find(std::string_view key, std::type_identity<int32_t>) const = 0;
  virtual const float* Find(std::string_view key, std::type_identity<float>) const = 0;
  virtual const std::string* Find(std::string_view key, std::type_identity<std::string>) const = 0;
  virtual const ByteArray* Find(std::string_view key, std::type_identity<ByteArray>) const = 0;
};

/// Reads its file once, when it is made, and writes it whole. The errors of the file and of the serializer reach the
/// caller, so a file that does not parse leaves no repository to overwrite it.
class PreferenceRepository final : public IPreferenceRepository {
 public:
  PreferenceRepository(std::shared_ptr<IPreferenceSerializer> serializer, std::shared_ptr<IPreferenceFile> file);

  /// Over a `LocalPreferenceFile`, with a `PreferenceMessageSerializer`.
  explicit PreferenceRepository(const std::filesystem::path& file);

  void Save() override;
  void DeleteAll() override;
  bool Contains(std::string_view key) const override;
  void Remove(std::string_view key) override;
  std::vector<std::string> GetAllKeys() const override;
  void Set(std::string key, PreferenceValue value) override;

 private:
  const bool* Find(std::string_view key, std::type_identity<bool>) const override;
  const int32_t* Find(std::string_view key, std::type_identity<int32_t>) const override;
  const float* Find(std::string_view key, std::type_identity<float>) const override;
  const std::string* Find(std::string_view key, std::type_identity<std::string>) const override;
  const ByteArray* Find(std::string_view key, std::type_identity<ByteArray>) const override;

  std::shared_ptr<IPreferenceSerializer> _serializer;
  std::shared_ptr<IPreferenceFile> _file;
  DeserializedPreferenceDataTransferObject _data;
};

}  // namespace Wexlor::UserPreferences
