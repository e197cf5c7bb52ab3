#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// How far ahead of its first frame a picture is made ready.
enum class PrepareFor {
  /// It is about to be shown, and waits in memory for its first frame.
  Next,
  /// It may be shown later, and is drawn into the picture cache, to be read from there when it is.
  Later,
};

/// Where an image lies in a texture, whose alpha is premultiplied.
struct AtlasRegion {
  Texture* texture = nullptr;
  Rect uv;
  PixelSize size;
};

/// What the atlas asks of the graphics device.
class AtlasDevice {
 public:
  virtual ~AtlasDevice() = default;
  /// The pixels of a rectangle of the texture, as they are on the device.
  virtual Bitmap ReadPixels(Texture& texture, PixelSize origin, PixelSize size) = 0;
  /// Puts the texture's pixels on the device ahead of its first use, so that they need not wait in memory, and writes
  /// whatever is still to be written to it there.
  virtual void Upload(Texture& texture) = 0;
};

/// The sprites and glyphs that have been drawn, on shared pages so that they batch. A page holds about two screens of
/// images. The atlas fills on demand. It is refilled when it has grown too large, or when its pages are full after
/// filling for a while, which leaves the images of screens gone by behind: for a frame every region is looked for
/// again, and then what was looked for is read back from the graphics device and put on new pages in the order it was
/// first looked for, as if drawn anew; the new pages take over the old ones' storage on the device, so nothing that is
/// shown is drawn again. It is emptied when the window's scale changes. Regions are good for one `Generation`. An image
/// too large for a page has a texture of its own, whose pixels are let go of while it is not drawn.
class Atlas {
 public:
  /// Who asks for an image, and which of its images it is.
  using Key = std::pair<int, uint64_t>;
  /// How long an image with a texture of its own may go undrawn before its pixels are let go of.
  static constexpr int64_t UnusedFrames = 60;
  /// How long an image that was prepared is kept for its first use.
  static constexpr int64_t PreparedFrames = 60 * 60;
  /// How long a frame may spend handing prepared images to the device; the first goes regardless.
  static constexpr std::chrono::milliseconds UploadTime{4};

  explicit Atlas(PixelSize viewport = {}, uint32_t generation = 1);

  static Atlas& Current();

  /// The image as the atlas holds it: its alpha premultiplied, inside a border that repeats its edge, so that filtering
  /// never reaches a neighbour.
  static Bitmap ForPage(const Bitmap& bitmap);
  /// A row of what `ForPage` makes, of the image's row that lies under it (the nearest for the border's rows).
  static void PadRow(std::span<const Pixel> row, std::span<Pixel> padded);

  void BeginFrame(PixelSize viewport, AtlasDevice& device);
  uint32_t Generation() const { return _generation; }

  const AtlasRegion* Find(Key key);
  const AtlasRegion& Add(Key key, const Bitmap& bitmap);
  /// The same for an image that `draw` makes as `ForPage` does, and can make again once it has been let go of. One
  /// that was prepared is taken as it was made, or from the rasteriser, which finishes it first, here if it has not
  /// begun it.
  const AtlasRegion& Add(Key key, const std::function<Bitmap()>& draw);
  /// Has the rasteriser's thread make the image with `work` ahead of its first use, unless it is on its way, or here
  /// already, where it is then kept for that use; a texture of its own that has let go of its pixels has them made
  /// again. `work` makes it as `ForPage` does, and `draw` is as for `Add`. An image with a texture of its own is added
  /// once it is made. One for the pages waits in memory, and is put on them by its first use, as if drawn then; the
  /// storage of a page that it will open is made ready on the device. Pages that have been filling for a while are
  /// refilled first, so that the images of screens gone by make room for it.
  void Prepare(Key key, std::function<Bitmap()> work, std::function<Bitmap()> draw);
  /// Has the rasteriser's thread run `work`, which draws the image into the picture cache, once what is prepared is
  /// made.
  void DrawAhead(Key key, std::function<void()> work);
  /// The keys that `Prepare` and `DrawAhead` have been given since this was last called.
  std::vector<Key> TakePreparedKeys() { return std::exchange(_preparedKeys, {}); }
  /// Whether the image is being made ahead, or is made and waits for its first use, or is still to be drawn ahead.
  bool IsPreparing(Key key) const;
  /// Drops the image that is being made or drawn ahead, or waits for its first use, as it will not be shown after all;
  /// one with a texture of its own that waits lets go of its pixels as if it had not been prepared.
  void Withdraw(Key key);
  /// A region that is white all over.
  AtlasRegion White();
  /// The textures that hold the regions.
  int TextureCount() const { return static_cast<int>(_textures.size()); }

 private:
  /// The tops of the columns of a page that are taken, left to right.
  struct Segment {
    int x;
    int top;
    int width;
  };
  struct Page {
    Texture* texture;
    std::vector<Segment> skyline;
  };
  struct Entry {
    AtlasRegion region;
    /// The frame in which it was last looked for or added; for an image that was prepared, a while after, so that
    /// refills keep it until it is first looked for.
    int64_t usedAt;
    /// The last frame that looked for it or added it, and a count of the first lookups in frames, which orders images
    /// within that frame; a refill goes by these.
    int64_t lookedForIn = -1;
    uint64_t lookup = 0;
  };
  /// An image that the rasteriser is making, or that is made and waits for its first use.
  struct Preparing {
    std::function<Bitmap()> draw;
    /// Inside its border, with its alpha premultiplied.
    std::optional<Bitmap> padded;
    int64_t keptUntil;
  };
  struct OwnTexture {
    Texture* texture;
    /// For an image that was prepared, until when its pixels are kept while it waits to be drawn for the first time.
    int64_t keptUntil = 0;

    bool IsWaitingToBeShown() const;
  };
  enum class RefillStep { None, Due, LookingAgain };

  /// Puts what the last frame looked for onto new pages.
  void Refill(AtlasDevice& device);
  /// For an image of that size inside its border at `origin`.
  Entry& SetRegion(Key key, Texture& texture, PixelSize origin, PixelSize size);
  void LookedFor(Entry& entry);
  /// For an image as `ForPage` makes it, and as `draw` makes it again.
  const AtlasRegion& AddPadded(Key key, Bitmap padded, const std::function<Bitmap()>* draw = nullptr);
  /// Adds what the rasteriser has made.
  void AddPrepared(AtlasDevice& device);
  /// Keeps an image that is about to be shown through refills, and its texture's pixels, until it is first looked for
  /// or a while has passed.
  void KeepForFirstUse(Entry& entry);
  /// Whether the images that wait for their first use will open a page.
  bool NeedsAPageForWaiting() const;
  /// Pages that have been filling for a while hold screens gone by, and are refilled rather than joined by another.
  bool HavePagesFilledForAWhile() const;
  std::pair<Texture*, PixelSize> Allocate(PixelSize size);
  bool FitsAPage(PixelSize size) const;
  OwnTexture* OwnTextureOf(const Texture* texture);
  std::optional<PixelSize> Place(Page& page, PixelSize size) const;
  Texture& AddTexture(PixelSize size);
  Texture& AddTexture(std::shared_ptr<Texture> texture);
  /// One that takes over storage to spare, or else a new one.
  Texture& AddPage();

  std::map<Key, Entry> _entries;
  std::map<Key, Preparing> _preparing;
  std::vector<Key> _preparedKeys;
  std::vector<std::shared_ptr<Texture>> _textures;
  std::vector<Page> _pages;
  /// Storage on the device that new pages take over: during a refill, that of the pages before it; else, ahead of the
  /// frame that will need it, a page's worth for the images that wait for their first use.
  std::vector<std::shared_ptr<Texture>> _sparePages;
  std::vector<OwnTexture> _ownTextures;
  PixelSize _viewport;
  PixelSize _pageSize;
  int64_t _area = 0;
  int64_t _areaAfterRefill = 0;
  int64_t _filledSince;
  RefillStep _refill = RefillStep::None;
  int64_t _lookingSince = 0;
  /// How many times an image has been first looked for or added in a frame.
  uint64_t _lookups = 0;
  /// Whether images have been placed, come to wait for their first use or stopped waiting since the room was last
  /// checked.
  bool _isRoomToCheck = false;
  uint32_t _generation;
};

}  // namespace Engine
