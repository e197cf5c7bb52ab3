#include "framework/util/qn_misc.h"

#include <algorithm>
#include <array>
#include <new>
#include <numeric>
#include <string>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/errors.h"
#include "engine/core/scope_exit.h"
#include "engine/core/utf8.h"

namespace Quarn::Core::QnMisc {
namespace {

// The sign asks for a stream without a header or a checksum.
constexpr int RawWindowBits = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;
constexpr size_t ChunkSize = 16 * 1024;

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t code = Engine::TakeCodePoint(text);
    if (code < 0x10000) {
      units += static_cast<char16_t>(code);
    } else {
      units += static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10));
      units += static_cast<char16_t>(0xdc00 + (code & 0x3ff));
    }
  }
  return units;
}

/// Feeds the input to `step` until that reports the end of the stream. `step` is told when it has been given all.
template <class Step>
std::vector<uint8_t> Pump(z_stream& stream, std::span<const uint8_t> input, Step step) {
  std::vector<uint8_t> output;
  std::array<uint8_t, ChunkSize> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    if (stream.avail_in == 0) {
      stream.next_in = input.data();
      stream.avail_in = std::min(input.size(), ChunkSize);
      input = input.subspan(stream.avail_in);
    }
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = step(input.empty());
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    if (status != Z_OK && status != Z_STREAM_END)
      throw Engine::FormatError("The compressed data is corrupt or cut short.");
    output.insert(output.end(), chunk.data(), stream.next_out);
  }
  return output;
}

}  // namespace

int LevenshteinDistance(std::string_view source1, std::string_view source2) {
  const std::u16string from = ToUtf16(source1);
  std::vector<int> row(from.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char16_t unit : ToUtf16(source2)) {
    int diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const int distance = unit == from[i - 1] ? diagonal : std::min({row[i - 1], diagonal, row[i]}) + 1;
      diagonal = std::exchange(row[i], distance);
    }
  }
  return row.back();
}

std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  const Engine::ScopeExit release([&] { deflateEnd(&stream); });
  return Pump(stream, bytes, [&](bool hasAll) { return deflate(&stream, hasAll ? Z_FINISH : Z_NO_FLUSH); });
}

std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return {};
  z_stream stream{};
  if (inflateInit2(&stream, RawWindowBits) != Z_OK) throw std::bad_alloc();
  const Engine::ScopeExit release([&] { inflateEnd(&stream); });
  return Pump(stream, bytes, [&](bool) { return inflate(&stream, Z_NO_FLUSH); });
}

}  // namespace Quarn::Core::QnMisc
