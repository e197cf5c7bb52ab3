#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"

// Authored data that is looked up by id and never changed.
//
// void FruitContainer::Describe(TypeBuilder<FruitContainer>& type) {
//   type.Base<MasterTableContainerBase>().Field("table", &FruitContainer::table);
//   type.AfterLoad([](FruitContainer& self) { self.SetupDictionary(self.table.Entries()); });
// }
namespace Quarn::Core {

/// The base of an entry of a master table, by whose stored "id" it is found.
class MasterEntryBase {
 public:
  static void Describe(Engine::TypeBuilder<MasterEntryBase>& type) { type.Field("id", &MasterEntryBase::id); }

  uint32_t Id() const { return id; }

 protected:
  uint32_t id = 0;
};

/// The stored form of a table.
template <class T>
class MasterTableBase {
 public:
  static void Describe(Engine::TypeBuilder<MasterTableBase>& type) { type.Field("entries", &MasterTableBase::entries); }

  const std::vector<T>& Entries() const { return entries; }

 protected:
  std::vector<T> entries;
};

/// An asset that serves a table. It is empty until its owner calls `SetupDictionary`.
template <class TEntry>
class MasterTableContainerBase : public Engine::Asset {
 public:
  /// Where such assets belong.
  static constexpr std::string_view MenuRoot = "Master/";

  static void Describe(Engine::TypeBuilder<MasterTableContainerBase>& type) { type.template Base<Asset>(); }

  /// Throws at an id that occurs twice. The entries before it can be looked up.
  void SetupDictionary(std::vector<TEntry> entries) {
    mEntryList = std::move(entries);
    mEntryMap.clear();
    mEntryMap.reserve(mEntryList.size());
    for (const TEntry& entry : mEntryList) {
      if (!mEntryMap.emplace(entry.Id(), &entry).second) {
        throw Engine::ArgumentError("Two entries have the id " + std::to_string(entry.Id()) + ".");
      }
    }
  }

  /// Null for an unknown id. Valid until the next `SetupDictionary`.
  const TEntry* Get(uint32_t id) const {
    const auto found = mEntryMap.find(id);
    return found == mEntryMap.end() ? nullptr : found->second;
  }

  const std::vector<TEntry>& GetAll() const { return mEntryList; }

 private:
  std::unordered_map<uint32_t, const TEntry*> mEntryMap;
  std::vector<TEntry> mEntryList;
};

/// Tells tools what a table holds: `type.Annotate(TableAttribute{&TypeOf<FruitEntry>()})`.
struct TableAttribute {
  const Engine::Type* EntryType = nullptr;
};

}  // namespace Quarn::Core
