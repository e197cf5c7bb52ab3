#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/kesto.h"
#include "engine/core/disposable.h"
#include "engine/core/json_records.h"
#include "engine/platform/preference_store.h"

namespace Kesto::Core {

/// Keys are equal by their text alone, whatever their types.
class IKsPlayerStorageKey {
 public:
  const std::string& Key() const { return _key; }
  bool operator==(const IKsPlayerStorageKey&) const = default;

 protected:
  explicit IKsPlayerStorageKey(std::string key) : _key(std::move(key)) {}

 private:
  std::string _key;
};

/// A key whose values are of type `T`: a native one, or a record stored as its JSON text.
template <class T>
class KsPlayerStorageKey final : public IKsPlayerStorageKey {
 public:
  static constexpr bool IsNative =
      std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string>;

  /// A record is shared with the cache, so a change to it is written by the next save.
  using Value = std::conditional_t<IsNative, T, std::shared_ptr<T>>;

  explicit KsPlayerStorageKey(std::string key) : IKsPlayerStorageKey(std::move(key)) {}
};

/// Typed, cached access to the preference store, which is written only by `Save`. Integers, floats, texts and flags are
/// stored as such, and a record as its JSON text; text that does not parse fails `Get` and `Set`. Under a key that is
/// cached with another type, `Get` gives the default and `Set` does nothing.
class KsPlayerStorage {
 public:
  /// Saves when it is disposed.
  struct SaveScope final : IDisposable {
    void Dispose() override { Save(); }
  };

  template <class T>
  static auto Get(const KsPlayerStorageKey<T>& key, typename KsPlayerStorageKey<T>::Value defaultValue = {}) {
    const bool exists = Containers().contains(key.Key()) || PreferenceStore::Current().HasKey(key.Key());
    const Container<T>* container = exists ? FindOrLoad(key) : nullptr;
    return container ? container->value : defaultValue;
  }

  template <class T>
  static void Set(const KsPlayerStorageKey<T>& key, typename KsPlayerStorageKey<T>::Value value) {
    if (Container<T>* container = FindOrLoad(key)) container->value = std::move(value);
  }

  static void Save();
  /// Takes effect in the file with the next save.
  static void Delete(const IKsPlayerStorageKey& key);
  static std::shared_ptr<SaveScope> GetSaveScope() { return std::make_shared<SaveScope>(); }

  static bool IntToBool(int value) { return value != 0; }

 private:
  struct IContainer {
    virtual ~IContainer() = default;
    virtual void Store(const std::string& key) const = 0;
  };

  template <class T>
  struct Container final : IContainer {
    typename KsPlayerStorageKey<T>::Value value;

    explicit Container(const std::string& key) { Read(key, value); }
    void Store(const std::string& key) const override { Write(key, value); }
  };

  using ContainerMap = std::map<std::string, std::unique_ptr<IContainer>>;

  static ContainerMap& Containers();
  static int BoolToInt(bool value) { return value ? 1 : 0; }

  template <class T>
  static Container<T>* FindOrLoad(const KsPlayerStorageKey<T>& key) {
    if (!Containers().contains(key.Key())) Containers().emplace(key.Key(), std::make_unique<Container<T>>(key.Key()));
    return dynamic_cast<Container<T>*>(Containers().at(key.Key()).get());
  }

  static void Read(const std::string& key, int& value) { value = PreferenceStore::Current().GetInt(key); }
  static void Read(const std::string& key, float& value) { value = PreferenceStore::Current().GetFloat(key); }
  static void Read(const std::string& key, bool& value) { value = IntToBool(PreferenceStore::Current().GetInt(key)); }
  static void Read(const std::string& key, std::string& value) { value = PreferenceStore::Current().GetString(key); }
  template <class T>
  static void Read(const std::string& key, std::shared_ptr<T>& record) {
    const std::string text = PreferenceStore::Current().GetString(key);
    record = std::make_shared<T>(FromJson<T>(text.empty() ? "{}" : text));
  }

  static void Write(const std::string& key, int value) { PreferenceStore::Current().SetInt(key, value); }
  static void Write(const std::string& key, float value) { PreferenceStore::Current().SetFloat(key, value); }
  static void Write(const std::string& key, bool value) { Write(key, BoolToInt(value)); }
  static void Write(const std::string& key, const std::string& value) {
    PreferenceStore::Current().SetString(key, value);
  }
  template <class T>
  static void Write(const std::string& key, const std::shared_ptr<T>& record) {
    Write(key, record ? ToJson(*record) : std::string());
  }
};

}  // namespace Kesto::Core
