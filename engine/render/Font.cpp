/*
 * Opens TrueType faces, measures characters with them and rasterises glyphs into shared pages. One
 * static table holds the open fonts, the names that failed, the fallback chain and the pages; Get
 * and Open fill it, ClearAll empties it. Measuring uses a face opened at METRIC_SIZE, while
 * drawing goes through AtlasFor and then Glyph, with a further SDL_ttf handle per pixel size. Both
 * paths turn to FontFor for characters a face may lack, and that can open the fallback chain in
 * the middle of a call. The table owns the fonts, so Font pointers dangle after ClearAll.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace Engine {
namespace {

struct FontTable {
  // Declared first, so the fonts' atlases go before the pages they point into.
  TexturePages pages;
  std::map<std::string, std::unique_ptr<Font>> fonts;
  // A name in here is not tried or logged again until ClearAll. Only the key counts, as Get tests
  // it with count().
  std::map<std::string, bool> failed;
  std::vector<std::string> fallbackSources;
  // Tells a chain deliberately set to empty from one never set: only the latter is replaced by
  // DefaultFallbacks.
  bool fallbackSourcesSet = false;
  std::vector<Font*> fallbacks;  // opened from the sources on first need
  bool fallbacksOpened = false;
};

FontTable& Table() {
  static FontTable t;
  return t;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    return false;
  }
  return true;
}

}  // namespace

// GlyphAtlas ----------------------------------------------------------------------

GlyphAtlas::GlyphAtlas(TTF_Font* font, int pixelSize, TexturePages& pages, Font* owner)
    : m_font(font),
      m_owner(owner),
      m_pixelSize(pixelSize),
      m_ascent(font ? TTF_FontAscent(font) : 0),
      m_pages(pages) {}

// Returns the cached entry, or makes it once. The slot is marked ready or inserted before any
// rasterising, so a character that fails at a later step stays cached as empty and is not tried
// again. The reference stays valid as long as the atlas does, since neither the array nor an
// unordered_map moves its elements when others are added.
const GlyphInfo& GlyphAtlas::Glyph(char32_t ch) {
  GlyphInfo* slot;
  if (ch < 128) {
    if (m_asciiReady[ch]) return m_ascii[ch];
    m_asciiReady[ch] = true;
    slot = &m_ascii[ch];
  } else {
    auto it = m_other.find(ch);
    if (it != m_other.end()) return it->second;
    slot = &m_other[ch];
  }
  *slot = GlyphInfo{};
  if (!m_font || ch == U' ' || ch == U'\n' || ch == U'\t') return *slot;
  if (!TTF_GlyphIsProvided32(m_font, ch)) {
    // The fallback's own atlas at this size rasterises it into the shared pages, with
    // its offset from the pen on the baseline, so it sits on this font's baseline.
    Font* other = m_owner ? m_owner->FontFor(ch) : nullptr;
    // The entry is copied, so both atlases point at the same rectangle and the pixels are stored
    // once. When no fallback has the character, FontFor returns the owner itself and the slot
    // stays empty.
    if (other && other != m_owner) *slot = other->AtlasFor(m_pixelSize).Glyph(ch);
    return *slot;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(m_font, ch, &minx, &maxx, &miny, &maxy, &advance);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(m_font, ch, white);
  if (!raw) return *slot;
  // Fixes the layout at 32 bits with alpha in the top byte, which the scan below relies on when it
  // shifts by 24.
  SDL_Surface* glyph = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!glyph) return *slot;
  // The tight box of the inked pixels, so pages hold no empty margins.
  int x0 = glyph->w, y0 = glyph->h, x1 = -1, y1 = -1;
  SDL_LockSurface(glyph);
  for (int y = 0; y < glyph->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyph->pixels) + y * glyph->pitch);
    for (int x = 0; x < glyph->w; ++x) {
      if ((row[x] >> 24) != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  SDL_UnlockSurface(glyph);
  // x1 and y1 are still -1 when no pixel has any alpha, so a blank bitmap takes no room in the
  // pages.
  if (x1 >= x0 && y1 >= y0) {
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    int page = 0, px = 0, py = 0;
    if (m_pages.Place(w, h, page, px, py)) {
      SDL_Rect src{x0, y0, w, h};
      SDL_Rect dst{px, py, w, h};
      // Copies colour and alpha unchanged; blending would mix the soft edge pixels with what the
      // page holds.
      SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(glyph, &src, m_pages.Page(page), &dst);
      m_pages.Touch(page);
      // Example for the offset below: minx -2, x0 2, y0 10 and an ascent of 40 give (0, -30), so
      // the ink starts at the pen, 30 pixels above the baseline.
      slot->empty = false;
      slot->page = page;
      slot->uv =
          RectF(static_cast<float>(px), static_cast<float>(py), static_cast<float>(w), static_cast<float>(h));
      // The glyph surface starts at the pen (or further left for overhangs) and at
      // the line's top, which lies one ascent above the baseline.
      slot->offset = Vector2(static_cast<float>(std::min(0, minx) + x0), static_cast<float>(y0 - m_ascent));
    }
  }
  SDL_FreeSurface(glyph);
  return *slot;
}

// Font ---------------------------------------------------------------------------

Font* Font::Get(const std::string& name) {
  // Both lookups come first, so a name costs file access once, whether it opened or failed.
  FontTable& t = Table();
  if (auto it = t.fonts.find(name); it != t.fonts.end()) return it->second.get();
  if (t.failed.count(name)) return nullptr;
  if (!EnsureTtf()) {
    t.failed[name] = true;
    return nullptr;
  }
  std::string file = Resources::Resolve("Fonts/" + name);
  Font* font = file.empty() ? nullptr : Open(name, file);
  if (!font) {
    Log::Error("font \"" + name + "\" not found or unreadable (Fonts/" + name + ".ttf)" +
               (file.empty() ? std::string() : std::string(": ") + TTF_GetError()));
    t.failed[name] = true;
  }
  return font;
}

Font* Font::Open(const std::string& name, const std::string& file) {
  TTF_Font* metrics = TTF_OpenFont(file.c_str(), METRIC_SIZE);
  if (!metrics) return nullptr;
  TTF_SetFontHinting(metrics, TTF_HINTING_NONE);
  auto font = std::unique_ptr<Font>(new Font());
  font->m_name = name;
  font->m_file = file;
  font->m_metrics = metrics;
  Font* raw = font.get();
  // The font enters the table before its advances are measured: FontFor below may open the
  // fallbacks, and a chain that names this font must find it here instead of opening it again. The
  // move passes on ownership only, so raw stays valid.
  Table().fonts.emplace(name, std::move(font));
  const float unit = 1.f / static_cast<float>(METRIC_SIZE);
  raw->m_ascent = static_cast<float>(TTF_FontAscent(metrics)) * unit;
  // SDL_ttf reports the descent as a negative number. With -50 pixels at size 200 the stored value
  // is 0.25, so text of size 20 has a descent of 5.
  raw->m_descent = static_cast<float>(-TTF_FontDescent(metrics)) * unit;
  raw->m_lineSkip = static_cast<float>(TTF_FontLineSkip(metrics)) * unit;
  for (char32_t c = 32; c < 128; ++c) {
    // Looked up in the fallbacks only when this face lacks one (the bundled faces have them all).
    Font* from = c == 127 || TTF_GlyphIsProvided32(metrics, c) ? raw : raw->FontFor(c);
    int minx, maxx, miny, maxy, adv = 0;
    if (TTF_GlyphMetrics32(from->m_metrics, c, &minx, &maxx, &miny, &maxy, &adv) == 0) {
      raw->m_asciiAdvance[c] = static_cast<float>(adv) * unit;
    }
  }
  return raw;
}

// Drops only the list: fonts opened for the old chain stay in the table, and the next call to
// Fallbacks builds the new one.
void Font::SetFallbacks(std::vector<std::string> sources) {
  FontTable& t = Table();
  t.fallbackSources = std::move(sources);
  t.fallbackSourcesSet = true;
  t.fallbacks.clear();
  t.fallbacksOpened = false;
}

std::vector<std::string> Font::DefaultFallbacks() {
  std::vector<std::string> chain{"DejaVuSans"};
  // Where Debian's CJK font packages and Android put their faces; the game ships none
  // (they are large), so it uses one only when the system has it.
  static const char* const CJK_FILES[] = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
      "/usr/share/fonts/truetype/arphic/uming.ttc",
      "/system/fonts/NotoSansCJK-Regular.ttc",
      "/system/fonts/DroidSansFallbackFull.ttf",
      "/system/fonts/DroidSansFallback.ttf",
  };
  for (const char* file : CJK_FILES) {
    // With an error_code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      chain.emplace_back(file);
      Log::Info(std::string("CJK characters are drawn with ") + file);
      return chain;
    }
  }
  Log::Info("no CJK font installed: CJK characters draw blank");
  return chain;
}

const std::vector<Font*>& Font::Fallbacks() {
  FontTable& t = Table();
  if (t.fallbacksOpened) return t.fallbacks;
  // Set before anything is opened, because Open can come back here through FontFor. The inner call
  // then gets the part of the chain built so far instead of recursing.
  t.fallbacksOpened = true;
  if (!t.fallbackSourcesSet) {
    t.fallbackSources = DefaultFallbacks();
    t.fallbackSourcesSet = true;
  }
  if (!EnsureTtf()) return t.fallbacks;
  for (const std::string& source : t.fallbackSources) {
    Font* font = nullptr;
    if (std::filesystem::path(source).is_absolute()) {
      // A font given by path is stored under that path and bypasses Get, which would look for it
      // below Fonts/.
      auto it = t.fonts.find(source);
      font = it != t.fonts.end() ? it->second.get() : Open(source, source);
    } else if (Resources::Exists("Fonts/" + source)) {
      font = Get(source);
    }
    if (!font) {
      // The game still runs: only the characters this font would have drawn stay blank.
      Log::Warning("fallback font \"" + source + "\" not found or unreadable; skipped");
    } else if (std::find(t.fallbacks.begin(), t.fallbacks.end(), font) == t.fallbacks.end()) {
      t.fallbacks.push_back(font);
    }
  }
  return t.fallbacks;
}

Font* Font::Default() {
  if (Font* f = Get(DEFAULT_NAME)) return f;
  for (const std::string& name : Resources::List("Fonts")) {
    if (Resources::Resolve("Fonts/" + name).ends_with(".ttf")) {
      if (Font* f = Get(name)) return f;
    }
  }
  return nullptr;
}

// The fonts go first: their destructors close SDL_ttf handles, which must happen before TTF_Quit,
// and their atlases hold positions in the pages cleared here. The fallback sources are kept, so
// the same chain is reopened on next need.
void Font::ClearAll() {
  Table().fonts.clear();
  Table().failed.clear();
  Table().fallbacks.clear();
  Table().fallbacksOpened = false;
  Table().pages.Clear();
  if (TTF_WasInit()) TTF_Quit();
}

TexturePages& Font::SharedPages() {
  return Table().pages;
}

Font::~Font() {
  for (auto& [size, entry] : m_atlases) {
    // The atlas keeps a raw pointer to the handle beside it, so it goes before that handle is
    // closed.
    entry.second.reset();
    if (entry.first) TTF_CloseFont(entry.first);
  }
  if (m_metrics) TTF_CloseFont(m_metrics);
}

// Scales an advance stored per unit of size: 110 pixels at METRIC_SIZE 200 is kept as 0.55 and
// gives 11 at size 20. Characters from 128 up are measured on first use, on the face FontFor
// picks, and a failed measurement is cached as zero.
float Font::Advance(char32_t ch, float size) {
  if (ch < 128) return m_asciiAdvance[ch] * size;
  auto it = m_advance.find(ch);
  if (it == m_advance.end()) {
    int minx, maxx, miny, maxy, adv = 0;
    float value = 0.f;
    if (TTF_GlyphMetrics32(FontFor(ch)->m_metrics, ch, &minx, &maxx, &miny, &maxy, &adv) == 0) {
      value = static_cast<float>(adv) / static_cast<float>(METRIC_SIZE);
    }
    it = m_advance.emplace(ch, value).first;
  }
  return it->second * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) {
  // No kerning across faces (a fallback's glyph has no pair with this font's).
  if (!HasGlyph(left) || !HasGlyph(right)) return 0.f;
  int k = TTF_GetFontKerningSizeGlyphs32(m_metrics, left, right);
  return static_cast<float>(k) / static_cast<float>(METRIC_SIZE) * size;
}

bool Font::HasGlyph(char32_t ch) const {
  return TTF_GlyphIsProvided32(m_metrics, ch) != 0;
}

Font* Font::FontFor(char32_t ch) {
  if (HasGlyph(ch)) return this;
  for (Font* f : Fallbacks()) {
    if (f != this && f->HasGlyph(ch)) return f;
  }
  return this;
}

Font* Font::Bold() {
  if (!m_boldSearched) {
    // Set before the search, so a family without a bold face is looked up once. "Quicksand-Medium"
    // leads to "Quicksand-Bold", and a name without a dash just gets "-Bold" added. Exists is
    // asked first because Get would log an error for a missing file.
    m_boldSearched = true;
    auto dash = m_name.rfind('-');
    std::string bold = (dash == std::string::npos ? m_name : m_name.substr(0, dash)) + "-Bold";
    m_bold = bold == m_name ? this : (Resources::Exists("Fonts/" + bold) ? Get(bold) : nullptr);
  }
  return m_bold ? m_bold : this;
}

GlyphAtlas& Font::AtlasFor(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  auto it = m_atlases.find(pixelSize);
  if (it == m_atlases.end()) {
    // If the face cannot be opened at this size, the atlas is still made with a null handle and
    // returns empty glyphs, so callers need no check.
    TTF_Font* f = TTF_OpenFont(m_file.c_str(), pixelSize);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    it = m_atlases.emplace(pixelSize, std::make_pair(f, std::make_unique<GlyphAtlas>(f, pixelSize, Table().pages, this))).first;
  }
  return *it->second.second;
}

}  // namespace Engine
