/*
 * Loads sprite atlases from folders, rasterises sprites at the size they are drawn, and keeps the
 * pixels in two places: whole surfaces under a byte budget, and small rasters packed into shared
 * pages. Get and Find lead through LoadAtlas, which reads an atlas on first use. Packed only
 * reserves a box in a page; FillPages draws the reserved boxes later through Surface, so it has to
 * run before those pages are shown. BeginFrame empties full pages between frames and raises the
 * generation. It all shares one static state used without a lock, so calls must not overlap
 * between threads.
 */
#include "engine/render/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/TexturePages.h"

namespace Engine {
namespace {

constexpr int kMinBucket = -16;  // 1/16 of the native size
constexpr int kMaxBucket = 16;   // 16 times
// Longest side in pixels that BucketFor allows for an SVG raster.
constexpr int kMaxTexture = 4096;
// Pages of 256, 512 and three of 1024 pixels: about 13 MB at most.
constexpr int kMaxSpritePages = 5;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An atlas that was not found stays in the map with found false, so its folder is looked for once.
// Sprites are held by pointer, so their addresses stay fixed and can serve as cache keys.
struct Atlas {
  bool found = false;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
};

struct SurfaceKey {
  const Sprite* sprite;
  int bucket;
  bool grey;
  bool operator==(const SurfaceKey&) const = default;
};
// Buckets from -16 to 16 become 48 to 80, and the shift leaves the lowest bit for grey.
struct SurfaceKeyHash {
  std::size_t operator()(const SurfaceKey& k) const {
    return std::hash<const void*>()(k.sprite) ^ (static_cast<std::size_t>(k.bucket + 64) << 1) ^
           (k.grey ? 1u : 0u);
  }
};

// The surface may be null: a failed raster is cached too, so it is not tried again at each draw.
struct CachedSurface {
  SurfacePtr surface;
  std::uint64_t lastUse = 0;
};

std::size_t SurfaceBytes(const SDL_Surface* s) {
  return s ? static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h) : 0u;
}

// A raster packed but not yet drawn into its page.
struct PendingPack {
  const Sprite* sprite;
  int bucket;
  bool grey;
  int page, x, y, w, h;  // the raster's box, inside its repeated edge
};

// bytes must equal the sum of SurfaceBytes over surfaces; code that adds or erases an entry has to
// adjust it. The entries of packed and pending refer to boxes in the current pages, so they are
// emptied together with them.
struct SpriteCacheState {
  SpriteCacheState() { pages.SetPageLimit(kMaxSpritePages); }
  TexturePages pages;
  std::unordered_map<SurfaceKey, PackedSprite, SurfaceKeyHash> packed;
  std::vector<PendingPack> pending;
  unsigned generation = 1;
  // Set by Packed when a small raster finds no room; BeginFrame acts on it.
  bool pagesFull = false;
  unsigned framesSinceReset = 0;
  std::map<std::string, Atlas, std::less<>> atlases;
  std::set<std::string, std::less<>> reported;
  std::unordered_map<SurfaceKey, CachedSurface, SurfaceKeyHash> surfaces;
  std::size_t bytes = 0;
  std::size_t budget = 48u << 20;
  std::uint64_t uses = 0;
  // SVG source kept in memory, so a new size needs no second read of the file.
  std::unordered_map<const Sprite*, std::string> svgText;
};

SpriteCacheState& SpriteCache() {
  static SpriteCacheState s;
  return s;
}

// The whole message text is the key, so the same sprite can still report a different problem.
void ReportOnce(const std::string& message) {
  if (SpriteCache().reported.insert(message).second) Log::Error(message);
}

bool IsSvgSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Where the value of attr="..." begins in the tag (past the quote and any spaces), or
// npos; with spaceBefore the name must follow white space, so "width" does not match
// inside "stroke-width". Read by hand: building a regular expression for each of the
// hundreds of sprites was most of the start-up time.
std::size_t SvgAttributeValue(std::string_view tag, std::string_view attr, bool spaceBefore, std::size_t from) {
  // A match that turns out not to be an attribute only moves the search on. For width = " 24px"
  // the result is the index of the 2. Callers pass an earlier result as `from` to look for the
  // next occurrence.
  for (std::size_t at = tag.find(attr, from); at != std::string_view::npos; at = tag.find(attr, at + 1)) {
    if (spaceBefore && (at == 0 || !IsSvgSpace(tag[at - 1]))) continue;
    std::size_t i = at + attr.size();
    while (i < tag.size() && IsSvgSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSvgSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '"') continue;
    ++i;
    while (i < tag.size() && IsSvgSpace(tag[i])) ++i;
    return i;
  }
  return std::string_view::npos;
}

// The run of characters from `chars` starting at i (may be empty).
std::string_view SvgRun(std::string_view tag, std::size_t i, std::string_view chars) {
  std::size_t end = i;
  while (end < tag.size() && chars.find(tag[end]) != std::string_view::npos) ++end;
  return tag.substr(i, end - i);
}

// strtof needs a terminated string, which a view into the tag is not, hence the copy. A run such
// as 1.2.3 reads as 1.2.
float SvgNumber(std::string_view digits) { return std::strtof(std::string(digits).c_str(), nullptr); }

// Width and height of an SVG from its root element (width/height, else viewBox).
Vector2 SvgSize(const std::string& text) {
  auto start = text.find("<svg");
  // A zero size makes LoadAtlas log the sprite and leave it out.
  if (start == std::string::npos) return {};
  auto end = text.find('>', start);
  const std::string_view tag =
      std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
  constexpr std::string_view kUnsigned = "0123456789.", kSigned = "-0123456789.", kSeparators = " ,";
  auto number = [&](std::string_view attr) -> float {
    for (std::size_t at = SvgAttributeValue(tag, attr, true, 0); at != std::string_view::npos;
         at = SvgAttributeValue(tag, attr, true, at)) {
      // Only the leading digits count, so "24px" gives 24; a value that starts with something else
      // is passed over.
      std::string_view digits = SvgRun(tag, at, kUnsigned);
      if (!digits.empty()) return SvgNumber(digits);
    }
    return 0.f;
  };
  float w = number("width"), h = number("height");
  // One missing side is enough to take both from the viewBox, so the two always share a unit.
  if (w <= 0.f || h <= 0.f) {
    // viewBox="min-x min-y width height"
    for (std::size_t at = SvgAttributeValue(tag, "viewBox", false, 0); at != std::string_view::npos;
         at = SvgAttributeValue(tag, "viewBox", false, at)) {
      std::size_t i = at;
      std::string_view fields[4];
      bool ok = true;
      // "0 0 24 16" gives 24 by 16. A missing separator or an empty field, as in "0 0 24", ends
      // the attempt, and a later viewBox is tried. Only the first two fields may be negative.
      for (int f = 0; f < 4 && ok; ++f) {
        if (f > 0) {
          std::string_view gap = SvgRun(tag, i, kSeparators);
          ok = !gap.empty();
          i += gap.size();
        }
        fields[f] = SvgRun(tag, i, f < 2 ? kSigned : kUnsigned);
        ok = ok && !fields[f].empty();
        i += fields[f].size();
      }
      if (ok) {
        w = SvgNumber(fields[2]);
        h = SvgNumber(fields[3]);
        break;
      }
    }
  }
  return {w, h};
}

Atlas& LoadAtlas(std::string_view tag) {
  SpriteCacheState& s = SpriteCache();
  if (auto it = s.atlases.find(tag); it != s.atlases.end()) return it->second;
  // Entered before the folder is checked, so a failure is remembered as well. References into the
  // map stay valid when more atlases are added.
  Atlas& atlas = s.atlases[std::string(tag)];
  const std::string folder = "UI/Atlas/" + std::string(tag);
  // The tag becomes part of a path, so one that is empty or holds ".." counts as not found.
  if (tag.empty() || tag.find("..") != std::string_view::npos ||
      !Files::IsDirectory(Files::Join(Resources::ContentRoot(), folder))) {
    ReportOnce("sprite atlas \"" + std::string(tag) + "\" not found (no folder " + folder + ")");
    return atlas;
  }
  atlas.found = true;
  nlohmann::json meta = nlohmann::json::object();
  if (Resources::Exists(folder + "/atlas")) {
    if (auto text = Resources::LoadText(folder + "/atlas")) {
      // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
      // tests.
      meta = nlohmann::json::parse(*text, nullptr, false);
      if (meta.is_discarded() || !meta.is_object()) {
        Log::Error("sprite atlas \"" + std::string(tag) +
                   "\": atlas.json is not a JSON object; borders ignored");
        meta = nlohmann::json::object();
      }
    }
  }
  for (const std::string& name : Resources::List(folder)) {
    if (name == "atlas") continue;
    std::string file = Resources::Resolve(folder + "/" + name);
    // The ending is matched in lower case only; files of other kinds are skipped without a
    // message.
    bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    bool png = file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
    if (!svg && !png) continue;
    auto sprite = std::make_unique<Sprite>();
    sprite->atlas = std::string(tag);
    sprite->name = name;
    sprite->file = file;
    sprite->svg = svg;
    if (svg) {
      std::string error;
      auto text = Files::ReadAll(file, &error);
      if (!text) {
        Log::Error("sprite \"" + std::string(tag) + "/" + name + "\": " + error);
        continue;
      }
      sprite->size = SvgSize(*text);
      if (sprite->size.x <= 0.f || sprite->size.y <= 0.f) {
        Log::Error("sprite \"" + std::string(tag) + "/" + name + "\": the SVG has no width and height");
        continue;
      }
      // Keyed by the sprite's address, which stays the same when the pointer moves into the atlas
      // below.
      SpriteCache().svgText[sprite.get()] = std::move(*text);
    } else {
      // Decoded only to learn the size; Surface loads the file again when the pixels are needed.
      SDL_Surface* img = IMG_Load(file.c_str());
      if (!img) {
        Log::Error("sprite \"" + std::string(tag) + "/" + name + "\": " + IMG_GetError());
        continue;
      }
      sprite->size = Vector2(static_cast<float>(img->w), static_cast<float>(img->h));
      SDL_FreeSurface(img);
    }
    if (auto m = meta.find(name); m != meta.end() && m->is_object()) {
      auto b = m->find("border");
      // A border needs exactly four entries. [4, -2, "x", 6] sets 4, 0 and 6 and leaves the third
      // at its default.
      if (b != m->end() && b->is_array() && b->size() == 4) {
        for (int i = 0; i < 4; ++i) {
          const auto& v = (*b)[static_cast<std::size_t>(i)];
          if (v.is_number()) sprite->border[i] = std::max(0.f, v.get<float>());
        }
      }
    }
    atlas.sprites.emplace(name, std::move(sprite));
  }
  return atlas;
}

// 32-bit ARGB or ABGR pixels as drawn; SVG rasters already come as ABGR, and
// converting a full-screen one would hold two copies for a moment.
SDL_Surface* ToDrawable(SDL_Surface* src) {
  // Takes over src: it is either returned or freed, so the caller must use only the result, which
  // is null when the conversion fails.
  if (!src) return nullptr;
  if (src->format->format == SDL_PIXELFORMAT_ARGB8888 || src->format->format == SDL_PIXELFORMAT_ABGR8888)
    return src;
  SDL_Surface* out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(src);
  return out;
}

// Changes the surface in place, so it must be given a copy. The weights add up to 256, so white
// stays 255 and pure red becomes 76. The shifts come from the format, so both channel orders work.
void MakeGrey(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x];
      Uint32 r = (p >> f->Rshift) & 255, g = (p >> f->Gshift) & 255, b = (p >> f->Bshift) & 255;
      Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
      row[x] = (p & f->Amask) | (l << f->Rshift) | (l << f->Gshift) | (l << f->Bshift);
    }
  }
  SDL_UnlockSurface(s);
}

// Copies src (ARGB or ABGR) into the page's w x h box at (x, y) as ARGB, with its
// outermost pixels repeated `edge` times on every side.
void CopyWithEdge(const SDL_Surface* src, SDL_Surface* page, int x, int y, int w, int h, int edge, bool grey) {
  const bool swapped = src->format->format == SDL_PIXELFORMAT_ABGR8888;
  // A raster smaller than its box is filled out by repeating its last column and row.
  const int sw = std::min(w, src->w), sh = std::min(h, src->h);
  if (sw <= 0 || sh <= 0) return;
  for (int ry = -edge; ry < h + edge; ++ry) {
    const int sy = std::clamp(ry, 0, sh - 1);
    const int py = y + ry;
    if (py < 0 || py >= page->h) continue;
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(page->pixels) + py * page->pitch);
    // With an edge of 1 and a width of 4, the columns read are 0, 0, 1, 2, 3, 3. Filtering at the
    // border then meets the sprite's own colour instead of its neighbour's.
    for (int rx = -edge; rx < w + edge; ++rx) {
      const int px = x + rx;
      if (px < 0 || px >= page->w) continue;
      Uint32 p = in[std::clamp(rx, 0, sw - 1)];
      // Has to come before the grey step, which expects red in bits 16 to 23. The weights there
      // match MakeGrey, so packed and unpacked grey look alike.
      if (swapped) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
      if (grey) {
        const Uint32 r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        const Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
        p = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
      }
      out[px] = p;
    }
  }
}

}  // namespace

// The sprite belongs to its atlas, and the pointer holds until Clear. A missing atlas was already
// reported by LoadAtlas, so null is returned here without another message.
const Sprite* Sprites::Get(std::string_view atlasTag, std::string_view name) {
  Atlas& atlas = LoadAtlas(atlasTag);
  if (!atlas.found) return nullptr;
  auto it = atlas.sprites.find(name);
  if (it == atlas.sprites.end()) {
    ReportOnce("sprite \"" + std::string(name) + "\" not found in atlas \"" + std::string(atlasTag) + "\"");
    return nullptr;
  }
  return it->second.get();
}

const Sprite* Sprites::Find(std::string_view reference) {
  if (reference.empty()) return nullptr;
  // The last slash divides the reference: "Icons/Small/close" means sprite "close" in atlas
  // "Icons/Small".
  auto slash = reference.rfind('/');
  if (slash == std::string_view::npos) {
    ReportOnce("sprite reference \"" + std::string(reference) + "\" should be \"Atlas/sprite\"");
    return nullptr;
  }
  return Get(reference.substr(0, slash), reference.substr(slash + 1));
}

// Asking loads the whole atlas, and a missing one is logged.
bool Sprites::HasAtlas(std::string_view atlasTag) {
  return LoadAtlas(atlasTag).found;
}

// Four buckets double the size: 4 gives 2, 2 gives about 1.41 and -4 gives 0.5.
float Sprites::BucketScale(int bucket) {
  return std::exp2(static_cast<float>(bucket) / 4.f);
}

int Sprites::BucketFor(const Sprite& sprite, float pixelScale) {
  if (!sprite.svg) return 0;
  // Written as a negation so that NaN is caught along with zero and negative scales.
  if (!(pixelScale > 0.f)) pixelScale = 1.f;
  // Rounds up, so the raster is normally at least as large as drawn: scale 1.5 gives 2.34, hence
  // bucket 3, about 1.68. The small subtraction keeps an exact scale such as 2 in bucket 4 despite
  // rounding errors.
  int bucket = static_cast<int>(std::ceil(std::log2(pixelScale) * 4.f - 1e-4f));
  bucket = std::clamp(bucket, kMinBucket, kMaxBucket);
  // A sprite 1000 long comes down to bucket 8, which makes 4000 pixels; bucket 9 would make about
  // 4757.
  float longest = std::max(sprite.size.x, sprite.size.y);
  while (bucket > kMinBucket && longest * BucketScale(bucket) > kMaxTexture) --bucket;
  return bucket;
}

// Surface and Packed both size SVG rasters here, so the box in the page fits the pixels. A side of
// 5 at bucket -16 would round to 0 and is raised to 1.
void Sprites::RasterSize(const Sprite& sprite, int bucket, int& width, int& height) {
  const float scale = sprite.svg ? BucketScale(bucket) : 1.f;
  width = std::max(1, static_cast<int>(std::lround(sprite.size.x * scale)));
  height = std::max(1, static_cast<int>(std::lround(sprite.size.y * scale)));
}

// The cache keeps ownership. The pointer may dangle after the next Surface call that has to make
// room, after Release, or after Clear.
SDL_Surface* Sprites::Surface(const Sprite& sprite, int bucket, bool grey) {
  SpriteCacheState& s = SpriteCache();
  SurfaceKey key{&sprite, bucket, grey};
  if (auto it = s.surfaces.find(key); it != s.surfaces.end()) {
    it->second.lastUse = ++s.uses;
    return it->second.surface.get();
  }
  SDL_Surface* surface = nullptr;
  if (grey) {
    // The colour raster is made and cached along the way, then duplicated so that greying leaves
    // it untouched.
    SDL_Surface* colour = Surface(sprite, bucket, false);
    if (colour) {
      surface = SDL_DuplicateSurface(colour);
      if (surface) MakeGrey(surface);
    }
  } else if (sprite.svg) {
    int w = 0, h = 0;
    RasterSize(sprite, bucket, w, h);
    const std::string& text = s.svgText[&sprite];
    // Reads straight from the cached text without copying it, so that text must stay unchanged
    // until the close below.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    surface = ToDrawable(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
  } else {
    surface = ToDrawable(IMG_Load(sprite.file.c_str()));
  }
  if (!surface)
    ReportOnce("sprite \"" + sprite.atlas + "/" + sprite.name +
               "\" could not be rasterised: " + IMG_GetError());
  // Over the budget, the least recently used pixels go first (never the new ones).
  const std::size_t size = SurfaceBytes(surface);
  // Stops when the new raster fits or the cache is empty, so one larger than the whole budget is
  // still kept, alone. Each round scans all entries for the smallest lastUse.
  while (s.bytes + size > s.budget && !s.surfaces.empty()) {
    auto oldest = s.surfaces.begin();
    for (auto it = s.surfaces.begin(); it != s.surfaces.end(); ++it)
      if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    s.bytes -= SurfaceBytes(oldest->second.surface.get());
    s.surfaces.erase(oldest);
  }
  s.bytes += size;
  s.surfaces.emplace(key, CachedSurface{SurfacePtr(surface), ++s.uses});
  return surface;
}

// Nothing is drawn yet: the caller gets the place at once and the pixels follow in FillPages.
PackedSprite Sprites::Packed(const Sprite& sprite, int bucket, bool grey) {
  SpriteCacheState& s = SpriteCache();
  const SurfaceKey key{&sprite, bucket, grey};
  if (auto it = s.packed.find(key); it != s.packed.end()) return it->second;
  PackedSprite out;
  int w = 0, h = 0, page = 0, x = 0, y = 0;
  RasterSize(sprite, bucket, w, h);
  constexpr int e = PACKED_EDGE;
  if (w <= PACKED_MAX && h <= PACKED_MAX && s.pages.Place(w + 2 * e, h + 2 * e, page, x, y)) {
    const float size = static_cast<float>(s.pages.Size(page));
    out.page = page;
    // The coordinates leave out the repeated edge. A 30-pixel raster whose inside starts at 2 in a
    // 256-pixel page gets u 2/256 and width 30/256.
    out.uv = RectF(static_cast<float>(x + e) / size, static_cast<float>(y + e) / size, static_cast<float>(w) / size,
                   static_cast<float>(h) / size);
    s.pending.push_back(PendingPack{&sprite, bucket, grey, page, x + e, y + e, w, h});
  } else if (w <= PACKED_MAX && h <= PACKED_MAX) {
    // Only a raster small enough to pack asks for a reset; one that is too large would not fit
    // afterwards either.
    s.pagesFull = true;
  }
  // A raster without a place is remembered too and keeps its default result until the pages are
  // reset.
  s.packed.emplace(key, out);
  return out;
}

void Sprites::FillPages() {
  SpriteCacheState& s = SpriteCache();
  if (s.pending.empty()) return;
  for (const PendingPack& p : s.pending) {
    // The grey box is made from the colour raster; a raster that was not cached before
    // is dropped again, as the page holds it now.
    const bool cached = s.surfaces.count(SurfaceKey{p.sprite, p.bucket, false}) > 0;
    // The check for a cached raster has to come before this call, which adds the entry itself.
    SDL_Surface* colour = Surface(*p.sprite, p.bucket, false);
    SDL_Surface* page = s.pages.Page(p.page);
    if (colour && page) {
      SDL_LockSurface(colour);
      CopyWithEdge(colour, page, p.x, p.y, p.w, p.h, PACKED_EDGE, p.grey);
      SDL_UnlockSurface(colour);
    }
    // Grey boxes release the colour entry as well, since that is the one made here.
    if (!cached) Release(*p.sprite, p.bucket, false);
    s.pages.Touch(p.page);
  }
  s.pending.clear();
}

TexturePages& Sprites::Pages() {
  return SpriteCache().pages;
}

unsigned Sprites::PagesGeneration() {
  return SpriteCache().generation;
}

// Call it between frames: a reset makes places handed out by Packed invalid. The wait of
// PAGES_RESET_FRAMES keeps a scene that needs more than the pages hold from emptying them every
// frame.
void Sprites::BeginFrame() {
  SpriteCacheState& s = SpriteCache();
  if (s.framesSinceReset < PAGES_RESET_FRAMES) ++s.framesSinceReset;
  if (!s.pagesFull || s.framesSinceReset < PAGES_RESET_FRAMES) return;
  // Pending boxes lie in the old pages; left here, they would be drawn over new contents.
  s.pending.clear();
  s.packed.clear();
  s.pages.Clear();
  s.pagesFull = false;
  s.framesSinceReset = 0;
  // Tells holders of older PackedSprite values that their coordinates are out of date.
  ++s.generation;
}

void Sprites::SetPageLimit(int pages) {
  SpriteCache().pages.SetPageLimit(pages);
}

// Frees only the surface. The packed copy and the SVG text stay, so the raster can be made again;
// an unknown key does nothing.
void Sprites::Release(const Sprite& sprite, int bucket, bool grey) {
  SpriteCacheState& s = SpriteCache();
  auto it = s.surfaces.find(SurfaceKey{&sprite, bucket, grey});
  if (it == s.surfaces.end()) return;
  s.bytes -= SurfaceBytes(it->second.surface.get());
  s.surfaces.erase(it);
}

// Counts the cached surfaces only, not the pages or the SVG texts.
std::size_t Sprites::CachedBytes() {
  return SpriteCache().bytes;
}

// Frees nothing by itself; a lower budget takes effect when Surface next adds a raster.
void Sprites::SetCacheBudget(std::size_t bytes) {
  SpriteCache().budget = bytes;
}

// Ends the life of each Sprite handed out. The caches keyed by sprite address must go along with
// the atlases, or a new sprite at an old address would get another's pixels. The generation goes
// up rather than starting over, so stale places are still noticed; the budget stays as set.
void Sprites::Clear() {
  SpriteCacheState& s = SpriteCache();
  s.pending.clear();
  s.packed.clear();
  s.pages.Clear();
  s.pagesFull = false;
  s.framesSinceReset = 0;
  ++s.generation;
  s.surfaces.clear();
  s.bytes = 0;
  s.svgText.clear();
  s.atlases.clear();
  s.reported.clear();
}

}  // namespace Engine
