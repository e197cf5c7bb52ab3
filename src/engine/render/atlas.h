#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// Where an image lies in a texture, whose alpha is premultiplied.
struct AtlasRegion {
  Texture* texture = nullptr;
  Rect uv;
  PixelSize size;
};

/// The sprites and glyphs that have been drawn, on shared pages so that they batch. It fills on demand and is emptied
/// between frames when the window's scale changes or it has grown too large; regions are good for one `Generation`.
class Atlas {
 public:
  /// Who asks for an image, and which of its images it is.
  using Key = std::pair<int, uint64_t>;

  explicit Atlas(PixelSize viewport = {}, uint32_t generation = 1)
      : _viewport(viewport), _pageSide(viewport.y > 1000 ? 2048 : 1024), _generation(generation) {}

  static Atlas& Current();

  void BeginFrame(PixelSize viewport);
  uint32_t Generation() const { return _generation; }

  const AtlasRegion* Find(Key key) const;
  const AtlasRegion& Add(Key key, const Bitmap& bitmap);
  /// A region that is white all over.
  AtlasRegion White();

 private:
  struct Shelf {
    Texture* page;
    PixelSize next;
    int height;
  };

  std::pair<Texture*, PixelSize> Allocate(PixelSize size);
  Texture& AddTexture(PixelSize size);

  std::map<Key, AtlasRegion> _regions;
  std::vector<std::shared_ptr<Texture>> _textures;
  std::vector<Shelf> _shelves;
  PixelSize _viewport;
  int _pageSide;
  int64_t _area = 0;
  int64_t _areaAfterRefill = 0;
  uint32_t _generation;
};

}  // namespace Engine
