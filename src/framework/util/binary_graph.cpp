#include "framework/util/binary_graph.h"

#include <bit>
#include <string>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/scope_exit.h"

// A value is a tag, and then what the tag calls for. Numbers and lengths are eight bytes, the lowest first.
namespace Quarn::Core::Detail {
namespace {

using Engine::Json;

enum class Tag : uint8_t { Null = 1, False, True, Integer, Unsigned, Real, Text, Array, Members };

// Everything that walks a value is recursive.
constexpr int MaxDepth = 256;

void CheckDepth(int depth) {
  if (depth > MaxDepth) throw Engine::FormatError(fmt::format("The graph is nested more than {} deep.", MaxDepth));
}

class Encoder {
 public:
  std::vector<uint8_t> bytes;

  void Put(const Json& json, int depth) {
    CheckDepth(depth);
    if (const auto* flag = json.If<bool>()) {
      Put(*flag ? Tag::True : Tag::False);
    } else if (const auto* integer = json.If<int64_t>()) {
      Put(Tag::Integer, static_cast<uint64_t>(*integer));
    } else if (const auto* large = json.If<uint64_t>()) {
      Put(Tag::Unsigned, *large);
    } else if (const auto* real = json.If<double>()) {
      Put(Tag::Real, std::bit_cast<uint64_t>(*real));
    } else if (const auto* text = json.If<std::string>()) {
      PutText(*text);
    } else if (const auto* array = json.If<Json::Array>()) {
      Put(Tag::Array, array->size());
      for (const Json& element : *array) Put(element, depth + 1);
    } else if (const auto* members = json.If<Json::Members>()) {
      Put(Tag::Members, members->size());
      for (const auto& [name, value] : *members) {
        PutText(name);
        Put(value, depth + 1);
      }
    } else {
      Put(Tag::Null);
    }
  }

 private:
  void Put(Tag tag) { bytes.push_back(static_cast<uint8_t>(tag)); }

  void Put(Tag tag, uint64_t word) {
    Put(tag);
    for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
  }

  void PutText(const std::string& text) {
    Put(Tag::Text, text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
};

/// Reserves nothing on the word of a length: an element is stored only once its bytes have been found.
class Decoder {
 public:
  explicit Decoder(std::span<const uint8_t> bytes) : _rest(bytes) {}

  Json TakeValue(int depth) {
    CheckDepth(depth);
    switch (TakeTag()) {
      case Tag::Null:
        return {};
      case Tag::False:
        return false;
      case Tag::True:
        return true;
      case Tag::Integer:
        return static_cast<int64_t>(TakeWord());
      case Tag::Unsigned:
        return TakeWord();
      case Tag::Real:
        return std::bit_cast<double>(TakeWord());
      case Tag::Text:
        return TakeText();
      case Tag::Array:
        return TakeArray(depth);
      case Tag::Members:
        return TakeMembers(depth);
    }
    throw Engine::FormatError("The graph holds a value of no known kind.");
  }

 private:
  std::span<const uint8_t> Take(uint64_t count) {
    if (count > _rest.size()) throw Engine::FormatError("The graph is cut short.");
    return std::exchange(_rest, _rest.subspan(count)).first(count);
  }

  Tag TakeTag() { return static_cast<Tag>(Take(1)[0]); }

  uint64_t TakeWord() {
    uint64_t word = 0;
    for (int shift = 0; const uint8_t byte : Take(sizeof word))
      word |= uint64_t{byte} << std::exchange(shift, shift + 8);
    return word;
  }

  std::string TakeText() {
    const auto text = Take(TakeWord());
    return {text.begin(), text.end()};
  }

  Json::Array TakeArray(int depth) {
    Json::Array array;
    for (uint64_t count = TakeWord(); count > 0; --count) array.push_back(TakeValue(depth + 1));
    return array;
  }

  Json::Members TakeMembers(int depth) {
    Json::Members members;
    for (uint64_t count = TakeWord(); count > 0; --count) {
      if (TakeTag() != Tag::Text) throw Engine::FormatError("The graph holds a member without a name.");
      std::string name = TakeText();
      members.emplace_back(std::move(name), TakeValue(depth + 1));
    }
    return members;
  }

  std::span<const uint8_t> _rest;
};

}  // namespace

std::vector<uint8_t> BinaryGraph::Encode(const Json& document) {
  Encoder encoder;
  encoder.Put(document, 0);
  return std::move(encoder.bytes);
}

Json BinaryGraph::Decode(std::span<const uint8_t> bytes) { return Decoder(bytes).TakeValue(0); }

Json BinaryGraph::Write(const Engine::Type& type, const void* record) {
  const auto [entry, isNew] = _written.try_emplace({record, &type}, static_cast<int>(_written.size()));
  if (!isNew) return entry->second;

  const Engine::ScopeExit leave([this] { --_depth; });
  CheckDepth(++_depth);
  Json::Members members = Engine::WriteFields(type, record);
  members.insert(members.begin(), {"$type", type.Name()});
  return members;
}

std::shared_ptr<void> BinaryGraph::Read(const Engine::Type& base, const Engine::JsonReader& json) {
  const Record record = json.IsNumber() ? Find(json) : Build(base, json);
  void* address = record.type->Cast(record.object.get(), base);
  if (!address) json.Fail(fmt::format("expected a reference to a kind of {}", base.Name()));
  return {record.object, address};
}

BinaryGraph::Record BinaryGraph::Find(const Engine::JsonReader& number) const {
  if (_read.empty()) number.Fail("expected a record, not a reference to one");
  return _read[number.Integer(0, std::ssize(_read) - 1)];
}

BinaryGraph::Record BinaryGraph::Build(const Engine::Type& base, const Engine::JsonReader& json) {
  const Engine::Type& type = Engine::ReadTypeName(base, json);
  // Listed before its fields are read, which may point back to it.
  const Record record = _read.emplace_back(Record{&type, type.Construct()});
  Engine::ReadFields(type, record.object.get(), json);
  return record;
}

}  // namespace Quarn::Core::Detail
