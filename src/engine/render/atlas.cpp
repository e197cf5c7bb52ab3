#include "engine/render/atlas.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ranges>
#include <tuple>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/process_state.h"
#include "engine/render/rasteriser.h"

namespace Engine {

Atlas::Atlas(PixelSize viewport, uint32_t generation)
    : _viewport(viewport), _filledSince(Clock::FrameCount()), _generation(generation) {
  // The height is rounded up to a quarter of the width.
  const int side = viewport.y > 1000 ? 2048 : 1024;
  const int64_t twoScreens = 2 * int64_t{viewport.x} * viewport.y;
  const int step = side / 4;
  _pageSize = {side, std::clamp(static_cast<int>((twoScreens / side + step - 1) / step * step), step, side)};
}

Atlas& Atlas::Current() { return ProcessState<Atlas>(); }

Bitmap Atlas::ForPage(const Bitmap& bitmap) {
  Bitmap padded(bitmap.size + 2);
  if (bitmap.pixels.empty()) return padded;
  const auto width = static_cast<size_t>(bitmap.size.x);
  for (int y = -1; y <= bitmap.size.y; ++y) {
    const Pixel* row = &bitmap.pixels[std::clamp(y, 0, bitmap.size.y - 1) * bitmap.size.x];
    PadRow({row, width}, {&padded.At(0, y + 1), width + 2});
  }
  return padded;
}

void Atlas::PadRow(std::span<const Pixel> row, std::span<Pixel> padded) {
  const auto premultiplied = [](Pixel pixel) {
    const auto [r, g, b, a] = pixel;
    return Pixel{static_cast<uint8_t>(r * a / 255), static_cast<uint8_t>(g * a / 255),
                 static_cast<uint8_t>(b * a / 255), a};
  };
  padded.front() = premultiplied(row.front());
  std::ranges::transform(row, padded.begin() + 1, premultiplied);
  padded.back() = premultiplied(row.back());
}

void Atlas::BeginFrame(PixelSize viewport, AtlasDevice& device) {
  if (viewport != _viewport) {
    Rasteriser::Current().Clear();
    *this = Atlas(viewport, _generation + 1);
    return;
  }
  for (const OwnTexture& own : _ownTextures) {
    if (!own.IsWaitingToBeShown()) own.texture->UnloadIfUnused(Clock::FrameCount() - UnusedFrames);
  }
  const auto isExpired = [](const auto& preparing) { return preparing.second.keptUntil < Clock::FrameCount(); };
  if (std::erase_if(_preparing, isExpired) > 0) _isRoomToCheck = true;
  // What was prepared waits for the refill, which makes room for it.
  if (_refill == RefillStep::None) AddPrepared(device);
  if (_refill == RefillStep::LookingAgain) return Refill(device);
  // The allowance is on top of what a single frame needs, so a busy screen cannot make the atlas thrash.
  if (_areaAfterRefill == 0) _areaAfterRefill = _area;
  if (_refill == RefillStep::Due || _area > _areaAfterRefill + int64_t{_pageSize.x} * _pageSize.y) {
    _refill = RefillStep::LookingAgain;
    _lookingSince = Clock::FrameCount();
    ++_generation;
  }
}

void Atlas::Refill(AtlasDevice& device) {
  struct Moving {
    Key key;
    int64_t usedAt;
    PixelSize size;
    Bitmap pixels;
    std::shared_ptr<Texture> from;
    /// Where it comes in the frame that looked for what is drawn; those kept for their first use come last.
    uint64_t order;
  };
  Atlas refilled(_viewport, _generation + 1);
  refilled._preparing = std::move(_preparing);
  std::vector<Moving> moving;
  // Its sizes make moving it throw, so a growing list would copy the pixels instead.
  moving.reserve(_entries.size());
  for (auto& [key, entry] : _entries) {
    if (entry.usedAt < _lookingSince) continue;
    const AtlasRegion& region = entry.region;
    const uint64_t order = entry.lookedForIn >= _lookingSince ? entry.lookup : UINT64_MAX;
    const auto owned = std::ranges::find(_textures, region.texture, &std::shared_ptr<Texture>::get);
    const OwnTexture* own = OwnTextureOf(region.texture);
    if (own && !refilled.FitsAPage(region.size + 2)) {
      // A large image keeps its texture.
      refilled._textures.push_back(*owned);
      refilled._ownTextures.push_back(*own);
      refilled._area += int64_t{region.texture->Size().x} * region.texture->Size().y;
      refilled._entries.emplace(key, entry);
    } else if (own) {
      // One that waited for the refill in a texture of its own is copied on the device, where it can stay until then.
      moving.push_back({key, entry.usedAt, region.size, {}, *owned, order});
    } else {
      // The new pages take over the old ones and are written over, so their images are read back first.
      const PixelSize origin = PixelSize(glm::round(region.uv.Min() * Vector2(region.texture->Size()))) - 1;
      moving.push_back({key, entry.usedAt, region.size, device.ReadPixels(*region.texture, origin, region.size + 2),
                        nullptr, order});
    }
  }
  // Making a page on the device takes long at a phone's size, so the new pages take over the old ones. What those held
  // stays beyond the borders of the images put on them, where filtering reaches only by rounding. What was still to be
  // written to them is written first, so that it cannot land on those images.
  refilled._sparePages = std::move(_sparePages);
  for (const Page& page : _pages) {
    device.Upload(*page.texture);
    refilled._sparePages.push_back(*std::ranges::find(_textures, page.texture, &std::shared_ptr<Texture>::get));
  }
  *this = std::move(refilled);
  // They are put where they would be had they been drawn anew in that frame.
  std::ranges::sort(
      moving, [](const Moving& a, const Moving& b) { return std::tie(a.order, a.key) < std::tie(b.order, b.key); });
  for (Moving& image : moving) {
    const auto [texture, origin] = Allocate(image.size + 2);
    if (image.from) {
      texture->CopyPixels(std::move(image.from), {}, image.size + 2, origin);
    } else {
      texture->SetPixels(std::move(image.pixels), origin);
    }
    SetRegion(image.key, *texture, origin, image.size).usedAt = image.usedAt;
  }
  // What is left of the old pages' storage goes, but for a page's worth that the images waiting may need.
  _sparePages.resize(std::min<size_t>(_sparePages.size(), 1));
  _isRoomToCheck = true;
}

const AtlasRegion* Atlas::Find(Key key) {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return nullptr;
  // An image that was prepared is kept for its first use, and from then on like any other.
  found->second.usedAt = Clock::FrameCount();
  LookedFor(found->second);
  return &found->second.region;
}

const AtlasRegion& Atlas::Add(Key key, const Bitmap& bitmap) {
  _preparing.erase(key);
  return AddPadded(key, ForPage(bitmap));
}

const AtlasRegion& Atlas::Add(Key key, const std::function<Bitmap()>& draw) {
  std::optional<Bitmap> padded;
  if (auto preparing = _preparing.extract(key)) padded = std::move(preparing.mapped().padded);
  if (!padded) padded = Rasteriser::Current().Take(key);
  return AddPadded(key, padded ? std::move(*padded) : draw(), &draw);
}

const AtlasRegion& Atlas::AddPadded(Key key, Bitmap padded, const std::function<Bitmap()>* draw) {
  const PixelSize size = padded.size - 2;
  const auto [texture, origin] = Allocate(padded.size);
  texture->SetPixels(std::move(padded), origin);
  if (draw && OwnTextureOf(texture)) {
    texture->SetRedraw([draw = *draw, extent = texture->Size()] {
      Bitmap again = draw();
      return again.size == extent ? std::move(again) : Bitmap(extent);
    });
  }
  return SetRegion(key, *texture, origin, size).region;
}

Atlas::Entry& Atlas::SetRegion(Key key, Texture& texture, PixelSize origin, PixelSize size) {
  const Vector2 extent = texture.Size();
  const AtlasRegion region{&texture, {Vector2(origin + 1) / extent, Vector2(size) / extent}, size};
  Entry& entry = _entries[key] = {region, Clock::FrameCount()};
  LookedFor(entry);
  return entry;
}

void Atlas::LookedFor(Entry& entry) {
  if (entry.lookedForIn == Clock::FrameCount()) return;
  entry.lookedForIn = Clock::FrameCount();
  entry.lookup = ++_lookups;
}

void Atlas::Prepare(Key key, std::function<Bitmap()> work, std::function<Bitmap()> draw) {
  _preparedKeys.push_back(key);
  const auto found = _entries.find(key);
  if (found != _entries.end()) KeepForFirstUse(found->second);
  if (const auto preparing = _preparing.find(key); preparing != _preparing.end()) {
    preparing->second.keptUntil = Clock::FrameCount() + PreparedFrames;
    return;
  }
  if (found != _entries.end()) {
    // A texture of its own that has let go of its pixels has them made again.
    const Texture& texture = *found->second.region.texture;
    if (texture.HasPixels() || !OwnTextureOf(&texture)) return;
  } else if (HavePagesFilledForAWhile()) {
    // Pages that have been filling for a while hold screens gone by, which the screen to come is better without.
    _refill = std::max(_refill, RefillStep::Due);
  }
  _preparing.emplace(key, Preparing{std::move(draw), std::nullopt, Clock::FrameCount() + PreparedFrames});
  Rasteriser::Current().Request(key, std::move(work));
}

void Atlas::DrawAhead(Key key, std::function<void()> work) {
  _preparedKeys.push_back(key);
  Rasteriser::Current().DrawAhead(key, std::move(work));
}

bool Atlas::OwnTexture::IsWaitingToBeShown() const {
  return keptUntil > Clock::FrameCount() && texture->LastDrawn() < keptUntil - PreparedFrames;
}

bool Atlas::IsPreparing(Key key) const {
  if (_preparing.contains(key) || Rasteriser::Current().IsToDrawAhead(key)) return true;
  const auto found = _entries.find(key);
  return found != _entries.end() && std::ranges::any_of(_ownTextures, [&](const OwnTexture& own) {
           return own.texture == found->second.region.texture && own.IsWaitingToBeShown();
         });
}

void Atlas::Withdraw(Key key) {
  if (_preparing.erase(key) > 0) _isRoomToCheck = true;
  Rasteriser::Current().Withdraw(key);
  // One with a texture of its own lets go of its pixels soon, and leaves at a refill.
  const auto found = _entries.find(key);
  OwnTexture* own = found == _entries.end() ? nullptr : OwnTextureOf(found->second.region.texture);
  if (own && own->IsWaitingToBeShown()) {
    own->keptUntil = 0;
    found->second.usedAt = Clock::FrameCount();
  }
}

void Atlas::AddPrepared(AtlasDevice& device) {
  // Pictures with textures of their own that arrive together go to the device over several frames, so that no frame is
  // held up. Once the pages are due to be refilled, the rest wait for the room that the refill makes.
  const auto until = std::chrono::steady_clock::now() + UploadTime;
  do {
    std::vector<Rasteriser::Finished> next = Rasteriser::Current().TakeFinished(1);
    if (next.empty()) break;
    auto& [key, padded] = next.front();
    const auto preparing = _preparing.find(key);
    if (preparing == _preparing.end()) continue;
    if (const auto found = _entries.find(key); found != _entries.end()) {
      _preparing.erase(preparing);
      Texture& texture = *found->second.region.texture;
      if (texture.HasPixels() || texture.Size() != padded.size) continue;
      texture.SetPixels(std::move(padded));
      device.Upload(texture);
      continue;
    }
    // One for the pages waits for its first use, which places it among the images of the frame that draws it, as if
    // it had been drawn there. Where an image lies on a page changes how filtering rounds at its edges, so a screen
    // looks the same whether its images were prepared or not.
    if (FitsAPage(padded.size)) {
      preparing->second.padded = std::move(padded);
      _isRoomToCheck = true;
      continue;
    }
    const std::function<Bitmap()> draw = std::move(preparing->second.draw);
    _preparing.erase(preparing);
    device.Upload(*AddPadded(key, std::move(padded), &draw).texture);
    KeepForFirstUse(_entries.at(key));
  } while (_refill == RefillStep::None && std::chrono::steady_clock::now() < until);

  // The page that the images waiting need is made on the device as they arrive: at a phone's size that takes long, and
  // the frame that first draws them has enough to do.
  if (!std::exchange(_isRoomToCheck, false)) return;
  if (!NeedsAPageForWaiting()) {
    _sparePages.clear();
  } else if (_sparePages.empty()) {
    device.Upload(*_sparePages.emplace_back(std::make_shared<Texture>(_pageSize)));
  }
}

void Atlas::KeepForFirstUse(Entry& entry) {
  const int64_t keptUntil = Clock::FrameCount() + PreparedFrames;
  entry.usedAt = std::max(entry.usedAt, keptUntil);
  if (OwnTexture* own = OwnTextureOf(entry.region.texture)) own->keptUntil = keptUntil;
}

bool Atlas::NeedsAPageForWaiting() const {
  const auto isWaiting = [](const auto& preparing) { return preparing.second.padded.has_value(); };
  if (HavePagesFilledForAWhile() || std::ranges::none_of(_preparing, isWaiting)) return false;
  // Their first use will place them in an order not known yet; the order of their keys stands in for it.
  std::vector<Page> pages = _pages;
  for (const auto& [key, preparing] : _preparing | std::views::filter(isWaiting)) {
    const PixelSize size = preparing.padded->size;
    const bool isPlaced = std::ranges::any_of(pages, [&](Page& page) { return Place(page, size).has_value(); });
    // A large image that finds no room has a texture of its own.
    if (!isPlaced && size.y <= _pageSize.x / 4) return true;
  }
  return false;
}

bool Atlas::HavePagesFilledForAWhile() const {
  return !_pages.empty() && Clock::FrameCount() - _filledSince >= UnusedFrames;
}

AtlasRegion Atlas::White() {
  const AtlasRegion* known = Find({});
  return known ? *known : Add({}, Bitmap({2, 2}, Pixel::From(Color::White())));
}

Atlas::OwnTexture* Atlas::OwnTextureOf(const Texture* texture) {
  const auto found = std::ranges::find(_ownTextures, texture, &OwnTexture::texture);
  return found == _ownTextures.end() ? nullptr : &*found;
}

bool Atlas::FitsAPage(PixelSize size) const { return size.x <= _pageSize.x && size.y <= _pageSize.x / 3; }

std::pair<Texture*, PixelSize> Atlas::Allocate(PixelSize size) {
  _isRoomToCheck = true;
  const auto alone = [&]() -> std::pair<Texture*, PixelSize> {
    Texture& texture = AddTexture(size);
    _ownTextures.push_back({&texture});
    return {&texture, {}};
  };
  if (!FitsAPage(size)) return alone();
  for (Page& page : _pages) {
    if (const auto origin = Place(page, size)) return {page.texture, *origin};
  }
  // A large image is not worth a page of its own, which would mostly stay empty.
  if (size.y > _pageSize.x / 4) return alone();
  // Pages that have been filling for a while hold screens gone by, which a refill leaves behind. Until then the image
  // has a texture of its own. What recent frames have drawn is given the pages it needs.
  if (HavePagesFilledForAWhile()) {
    _refill = std::max(_refill, RefillStep::Due);
    return alone();
  }
  Page& page = _pages.emplace_back(&AddPage(), std::vector<Segment>{{0, 0, _pageSize.x}});
  return {page.texture, *Place(page, size)};
}

/// Puts the image where its top ends lowest, and of those places the leftmost.
std::optional<PixelSize> Atlas::Place(Page& page, PixelSize size) const {
  std::vector<Segment>& skyline = page.skyline;
  std::optional<PixelSize> best;
  int bestTop = INT_MAX;
  for (size_t first = 0; first < skyline.size() && skyline[first].x + size.x <= _pageSize.x; ++first) {
    const int x = skyline[first].x;
    int bottom = 0;
    for (size_t next = first; next < skyline.size() && skyline[next].x < x + size.x; ++next) {
      bottom = std::max(bottom, skyline[next].top);
    }
    if (bottom + size.y <= _pageSize.y && bottom + size.y < bestTop) {
      bestTop = bottom + size.y;
      best = PixelSize(x, bottom);
    }
  }
  if (!best) return std::nullopt;

  const int left = best->x;
  const int right = left + size.x;
  std::vector<Segment> raised;
  raised.reserve(skyline.size() + 2);
  for (const Segment& segment : skyline) {
    const int end = segment.x + segment.width;
    if (segment.x == left) raised.push_back({left, bestTop, size.x});
    if (end <= left || segment.x >= right) {
      raised.push_back(segment);
    } else if (end > right) {
      raised.push_back({right, segment.top, end - right});
    }
  }
  std::vector<Segment> merged;
  for (const Segment& segment : raised) {
    if (!merged.empty() && merged.back().top == segment.top) {
      merged.back().width += segment.width;
    } else {
      merged.push_back(segment);
    }
  }
  skyline = std::move(merged);
  return best;
}

Texture& Atlas::AddTexture(PixelSize size) { return AddTexture(std::make_shared<Texture>(size)); }

Texture& Atlas::AddTexture(std::shared_ptr<Texture> texture) {
  _area += int64_t{texture->Size().x} * texture->Size().y;
  return *_textures.emplace_back(std::move(texture));
}

Texture& Atlas::AddPage() {
  if (_sparePages.empty()) return AddTexture(_pageSize);
  std::shared_ptr<Texture> spare = std::move(_sparePages.back());
  _sparePages.pop_back();
  return AddTexture(std::move(spare));
}

}  // namespace Engine
