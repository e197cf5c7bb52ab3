#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/util/binary_graph.h"

namespace Quarn::Core::QnMisc {

/// Folds the hashes, each time multiplying by 33 and then taking the exclusive or, in 32 bits.
constexpr int32_t CombineHashCodes(int32_t first, std::same_as<int32_t> auto... others) {
  auto hash = static_cast<uint32_t>(first);
  ((hash = (hash * 33) ^ static_cast<uint32_t>(others)), ...);
  return static_cast<int32_t>(hash);
}

constexpr int NumOfBits(uint32_t bits) { return std::popcount(bits); }

/// The fewest insertions, deletions and substitutions of UTF-16 units that turn one UTF-8 text into the other.
int LevenshteinDistance(std::string_view source1, std::string_view source2);

template <class T>
void Swap(T& a, T& b) {
  std::ranges::swap(a, b);
}

/// Raw DEFLATE, without a header or a checksum.
std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
/// A `FormatError` for input that is corrupt or cut short.
std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes);

/// The described fields of a record and of all that it points to. A record that is reached twice is written once, so
/// sharing and circles survive.
template <class T>
std::vector<uint8_t> SerializeToBinary(const std::shared_ptr<T>& object) {
  // The records that the codecs meet while it lives are numbered by it.
  Detail::BinaryGraph graph;
  return Detail::BinaryGraph::Encode(Engine::Codec<std::shared_ptr<T>>::Write(object));
}

/// Builds only the classes that the fields call for, and those derived from them that are in a type table. Bytes that
/// are not such a graph are a `FormatError`; any that follow the graph are ignored.
template <class T>
std::shared_ptr<T> DeserializeFromBinary(std::span<const uint8_t> bytes) {
  const Engine::Json document = Detail::BinaryGraph::Decode(bytes);
  // The records that the codecs meet while it lives are numbered by it.
  Detail::BinaryGraph graph;
  std::shared_ptr<T> object;
  Engine::Codec<std::shared_ptr<T>>::Read(object, Engine::JsonReader(document));
  return object;
}

template <class T>
std::vector<uint8_t> SerializeAndCompress(const std::shared_ptr<T>& object) {
  return Compress(SerializeToBinary(object));
}

template <class T>
std::shared_ptr<T> DecompressAndDeserialize(std::span<const uint8_t> bytes) {
  return DeserializeFromBinary<T>(Decompress(bytes));
}

}  // namespace Quarn::Core::QnMisc
