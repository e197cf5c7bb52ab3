#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

namespace Quarn::Core::Detail {

/// One reading or writing of a graph of records, and the bytes that it is stored as. Records are numbered as they are
/// first met, and one that is met again is written as its number.
class BinaryGraph final : public Engine::RecordGraph {
 public:
  static std::vector<uint8_t> Encode(const Engine::Json& document);
  static Engine::Json Decode(std::span<const uint8_t> bytes);

  Engine::Json Write(const Engine::Type& type, const void* record) override;
  std::shared_ptr<void> Read(const Engine::Type& base, const Engine::JsonReader& json) override;

 private:
  struct Record {
    const Engine::Type* type;
    std::shared_ptr<void> object;
  };

  Record Find(const Engine::JsonReader& number) const;
  Record Build(const Engine::Type& base, const Engine::JsonReader& json);

  // A record and its first member have the same address.
  std::map<std::pair<const void*, const Engine::Type*>, int> _written;
  std::vector<Record> _read;
  int _depth = 0;
};

}  // namespace Quarn::Core::Detail
