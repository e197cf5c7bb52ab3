#include "engine/render/picture_cache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <span>
#include <vector>

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/process_state.h"

namespace Engine {
namespace {

/// Changes whenever the form of the files, or the drawing of pictures, does.
constexpr std::array<char, 8> Magic{'B', 'R', 'K', 'P', 'I', 'C', '0', '2'};

struct Header {
  std::array<char, 8> magic = Magic;
  uint64_t name = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint64_t checksum = 0;
};

/// Changes with any change to the pixels, and keeps up with reading them: a picture of a phone's screen is read while a
/// frame waits for it. Each step of a lane is invertible, so a word that differs leaves its lane different. The pixels
/// may come a run at a time.
class Checksum {
 public:
  void Add(std::span<const Pixel> pixels) {
    _count += pixels.size();
    if (_waiting > 0) {
      const size_t taken = std::min(Block - _waiting, pixels.size());
      std::copy_n(pixels.begin(), taken, _block.begin() + _waiting);
      _waiting += taken;
      pixels = pixels.subspan(taken);
      if (_waiting < Block) return;
      Mix(_block.data());
    }
    size_t next = 0;
    for (; next + Block <= pixels.size(); next += Block) Mix(&pixels[next]);
    _waiting = pixels.size() - next;
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(next), _waiting, _block.begin());
  }

  uint64_t Sum() const {
    uint64_t sum = _count;
    for (size_t next = 0; next < _waiting; ++next) {
      uint32_t word = 0;
      std::memcpy(&word, &_block[next], sizeof word);
      sum = (sum ^ word) * Odd;
    }
    for (const uint64_t lane : _lanes) sum = (sum ^ lane) * Odd;
    return sum;
  }

 private:
  static constexpr uint64_t Odd = 0x9e3779b97f4a7c15;
  /// Two pixels to a word, a word to a lane.
  static constexpr size_t Block = 8;
  static_assert(sizeof(Pixel) * 2 == sizeof(uint64_t));

  void Mix(const Pixel* block) {
    for (size_t lane = 0; lane < _lanes.size(); ++lane) {
      uint64_t word = 0;
      std::memcpy(&word, &block[2 * lane], sizeof word);
      _lanes[lane] = (_lanes[lane] ^ word) * Odd;
    }
  }

  std::array<uint64_t, 4> _lanes{1, 2, 3, 4};
  uint64_t _count = 0;
  /// Those that do not yet fill a block.
  std::array<Pixel, Block> _block{};
  size_t _waiting = 0;
};

uint64_t ChecksumOf(std::span<const Pixel> pixels) {
  Checksum checksum;
  checksum.Add(pixels);
  return checksum.Sum();
}

using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

File Open(const std::filesystem::path& path, const char* mode) {
  return {std::fopen(path.c_str(), mode), &std::fclose};
}

}  // namespace

struct PictureCache::Accounting {
  std::mutex mutex;
  /// What the folder holds, counted when it is first written to.
  std::optional<uintmax_t> bytes;
};

PictureCache& PictureCache::Current() { return ProcessState<PictureCache>(); }

PictureCache::PictureCache(std::filesystem::path folder, uintmax_t limitBytes)
    : _folder(std::move(folder)), _limit(limitBytes), _accounting(std::make_shared<Accounting>()) {}

uint64_t PictureCache::Hash(std::string_view bytes, uint64_t seed) {
  uint64_t hash = seed;
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
  return hash;
}

std::filesystem::path PictureCache::FileOf(Name name) const { return _folder / fmt::format("{:016x}", name); }

bool PictureCache::Has(Name name) const {
  std::error_code error;
  return IsKeeping() && std::filesystem::is_regular_file(FileOf(name), error);
}

std::optional<Bitmap> PictureCache::Read(Name name) const {
  if (!IsKeeping()) return std::nullopt;
  const std::filesystem::path path = FileOf(name);
  const File file = Open(path, "rb");
  if (!file) return std::nullopt;
  const auto damaged = [&] {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return std::nullopt;
  };
  Header header;
  if (std::fread(&header, sizeof header, 1, file.get()) != 1 || header.magic != Magic || header.name != name ||
      header.width <= 0 || header.height <= 0 || header.width > 1 << 14 || header.height > 1 << 14) {
    return damaged();
  }
  // A damaged header may name a picture of a gigabyte: the file must hold it before room is made for it.
  struct stat status{};
  const uintmax_t pixelBytes =
      uintmax_t{sizeof(Pixel)} * static_cast<uint32_t>(header.width) * static_cast<uint32_t>(header.height);
  if (fstat(fileno(file.get()), &status) != 0 || static_cast<uintmax_t>(status.st_size) != sizeof header + pixelBytes) {
    return damaged();
  }
  Bitmap bitmap({header.width, header.height});
  const size_t count = bitmap.pixels.size();
  if (std::fread(bitmap.pixels.data(), sizeof(Pixel), count, file.get()) != count || std::fgetc(file.get()) != EOF ||
      ChecksumOf(bitmap.pixels) != header.checksum) {
    return damaged();
  }
  // The files least recently used are the first to go.
  std::error_code ignored;
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
  return bitmap;
}

void PictureCache::Write(Name name, const Bitmap& bitmap) const {
  const std::span<const Pixel> pixels(bitmap.pixels);
  const auto width = static_cast<size_t>(bitmap.size.x);
  Write(name, bitmap.size, [&](int y, std::span<Pixel> row) {
    std::ranges::copy(pixels.subspan(static_cast<size_t>(y) * width, width), row.begin());
  });
}

void PictureCache::Write(Name name, PixelSize size, const std::function<void(int, std::span<Pixel>)>& rowAt) const {
  if (!IsKeeping() || size.x <= 0 || size.y <= 0) return;
  static std::atomic<uint64_t> written = 0;
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  // Written aside and then renamed, so that a reader never finds half a file.
  const std::filesystem::path path = FileOf(name);
  const std::filesystem::path aside = _folder / fmt::format(".{:016x}-{}-{}", name, getpid(), ++written);
  Header header{.name = name, .width = size.x, .height = size.y};
  std::vector<Pixel> row(static_cast<size_t>(size.x));
  bool isWritten = false;
  if (File file = Open(aside, "wb")) {
    // The header, which ends in the pixels' checksum, is written again once they are.
    isWritten = std::fwrite(&header, sizeof header, 1, file.get()) == 1;
    Checksum checksum;
    for (int y = 0; y < size.y && isWritten; ++y) {
      rowAt(y, row);
      checksum.Add(row);
      isWritten = std::fwrite(row.data(), sizeof(Pixel), row.size(), file.get()) == row.size();
    }
    header.checksum = checksum.Sum();
    isWritten = isWritten && std::fseek(file.get(), 0, SEEK_SET) == 0 &&
                std::fwrite(&header, sizeof header, 1, file.get()) == 1;
    isWritten = std::fclose(file.release()) == 0 && isWritten;
  }
  if (isWritten) {
    std::filesystem::rename(aside, path, error);
    isWritten = !error;
  }
  if (!isWritten) {
    // A full disk or a folder that cannot be written to keeps nothing.
    std::filesystem::remove(aside, error);
    return;
  }

  Accounting& accounting = *_accounting;
  const std::scoped_lock lock(accounting.mutex);
  if (accounting.bytes) {
    *accounting.bytes +=
        sizeof header + static_cast<uintmax_t>(size.x) * static_cast<uintmax_t>(size.y) * sizeof(Pixel);
  } else {
    accounting.bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
      if (entry.is_regular_file(error)) *accounting.bytes += entry.file_size(error);
    }
  }
  if (*accounting.bytes > _limit) Trim(accounting);
}

void PictureCache::Trim(Accounting& accounting) const {
  struct Kept {
    std::filesystem::file_time_type usedAt;
    uintmax_t bytes;
    std::filesystem::path path;
  };
  std::vector<Kept> files;
  std::error_code error;
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    files.push_back({entry.last_write_time(error), entry.file_size(error), entry.path()});
    bytes += files.back().bytes;
  }
  std::ranges::sort(files, {}, &Kept::usedAt);
  for (const Kept& file : files) {
    if (bytes <= _limit / 4 * 3) break;
    if (std::filesystem::remove(file.path, error)) bytes -= file.bytes;
  }
  accounting.bytes = bytes;
}

Bitmap PictureCache::ReadOrDraw(Name name, const std::function<Bitmap()>& draw) const {
  if (std::optional<Bitmap> kept = Read(name)) return std::move(*kept);
  Bitmap drawn = draw();
  Write(name, drawn);
  return drawn;
}

}  // namespace Engine
