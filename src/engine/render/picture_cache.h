#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/bitmap.h"

namespace Engine {

/// Pictures that have been drawn, kept in a folder as a file each, so that one can be read when it is next needed
/// instead of drawn again, at no cost in memory. A picture's name says what drew it and at which size, and changes with
/// its source, so a changed asset is drawn anew. A file that is missing, damaged or cannot be written only has the
/// picture drawn. Once the folder holds more than its limit, the files least recently used go. A copy shares the
/// folder's accounting, so that the rasteriser's thread can take one.
class PictureCache {
 public:
  using Name = uint64_t;
  static constexpr uintmax_t DefaultLimit = uintmax_t{256} << 20;

  /// The process's, which keeps nothing until the runtime gives it its host's folder.
  static PictureCache& Current();

  /// Without a folder nothing is kept.
  explicit PictureCache(std::filesystem::path folder = {}, uintmax_t limitBytes = DefaultLimit);

  /// Of bytes, continuing a hash begun with `seed`.
  static uint64_t Hash(std::string_view bytes, uint64_t seed = 0xcbf29ce484222325);

  bool IsKeeping() const { return !_folder.empty(); }
  bool Has(Name name) const;
  /// Empty if it is not kept, or its file is damaged, which then goes.
  std::optional<Bitmap> Read(Name name) const;
  void Write(Name name, const Bitmap& bitmap) const;
  /// The same for a picture of that size whose rows, bottom row first as a bitmap has them, `rowAt` makes into the row
  /// that it is given, so that the picture is never whole in memory.
  void Write(Name name, PixelSize size, const std::function<void(int y, std::span<Pixel> row)>& rowAt) const;
  /// The picture as it was kept, or else as `draw` makes it, which is then kept.
  Bitmap ReadOrDraw(Name name, const std::function<Bitmap()>& draw) const;

 private:
  struct Accounting;

  std::filesystem::path FileOf(Name name) const;
  /// Removes the files least recently used until those left take at most three quarters of the limit.
  void Trim(Accounting& accounting) const;

  std::filesystem::path _folder;
  uintmax_t _limit;
  std::shared_ptr<Accounting> _accounting;
};

}  // namespace Engine
