#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

namespace Quarn::Core {

/// The base of an entry of a player's table, by whose id it is found and replaced.
class PlayerDataEntryBase {
 public:
  static void Describe(Engine::TypeBuilder<PlayerDataEntryBase>& type) { type.Field("mId", &PlayerDataEntryBase::mId); }

  explicit PlayerDataEntryBase(uint32_t id = 0) : mId(id) {}

  uint32_t Id() const { return mId; }

 protected:
  uint32_t mId;
};

/// A player's records, in the order they were inserted. Lookups scan the list. An id that stored data repeats stands
/// for its first entry, except that `Gets` and `Delete` take them all. A null entry throws where it is met.
template <class TEntry>
class PlayerDataTableBase {
 public:
  using EntryList = std::vector<std::shared_ptr<TEntry>>;

  static void Describe(Engine::TypeBuilder<PlayerDataTableBase>& type) {
    type.Field("entries", &PlayerDataTableBase::entries);
  }

  EntryList& Entries() { return entries; }
  const EntryList& GetAll() const { return entries; }

  /// Null for an unknown id.
  std::shared_ptr<TEntry> Get(uint32_t id) const {
    const auto found = std::ranges::find(entries, id, IdOf);
    return found == entries.end() ? nullptr : *found;
  }

  /// In the table's order.
  EntryList Gets(const std::vector<uint32_t>& ids) const {
    const auto isWanted = [&](uint32_t id) { return std::ranges::find(ids, id) != ids.end(); };
    EntryList found;
    std::ranges::copy_if(entries, std::back_inserter(found), isWanted, IdOf);
    return found;
  }

  /// False if its id is taken.
  bool Insert(std::shared_ptr<TEntry> entry) {
    if (Get(IdOf(entry))) return false;
    entries.push_back(std::move(entry));
    return true;
  }

  /// Puts it in the place of the entry with its id. False if there is none.
  bool Update(std::shared_ptr<TEntry> entry) {
    const auto found = std::ranges::find(entries, IdOf(entry), IdOf);
    if (found == entries.end()) return false;
    *found = std::move(entry);
    return true;
  }

  void Upsert(std::shared_ptr<TEntry> entry) {
    if (!Update(entry)) entries.push_back(std::move(entry));
  }

  void Delete(uint32_t id) {
    std::erase_if(entries, [id](const auto& entry) { return entry && entry->Id() == id; });
  }

  void Insert(const EntryList& list) {
    for (const auto& entry : list) Insert(entry);
  }
  void Update(const EntryList& list) {
    for (const auto& entry : list) Update(entry);
  }
  void Upsert(const EntryList& list) {
    for (const auto& entry : list) Upsert(entry);
  }
  void Delete(const std::vector<uint32_t>& ids) {
    for (const uint32_t id : ids) Delete(id);
  }

  /// 0 for an empty table.
  uint32_t GetMaxId() const { return entries.empty() ? 0 : IdOf(*std::ranges::max_element(entries, {}, IdOf)); }

 protected:
  EntryList entries;

 private:
  static uint32_t IdOf(const std::shared_ptr<TEntry>& entry) { return Engine::Require(entry).Id(); }
};

}  // namespace Quarn::Core
