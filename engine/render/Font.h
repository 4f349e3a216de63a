// Font: a TrueType face from content/Fonts/<Name>.ttf through SDL2_ttf.
// Layout works in UI units from metrics read once at a large size (so they scale
// linearly); drawing uses a GlyphAtlas per pixel size, which rasterises each glyph
// on first use. The glyphs of every font and size share one set of pages (CPU
// surfaces; renderers upload a page again when its version changes): the first page is
// small and later ones larger, so a screen with a few labels in many sizes holds a
// few hundred kilobytes, not a large page per size. Fonts live until Font::ClearAll.
// A character a font lacks (CJK, symbols such as a check mark) is measured and drawn
// from the first font of the fallback chain that has it, at the same pixel size and on
// the same baseline; the line keeps the first font's ascent and descent.
// No renderer is needed for layout: tests measure text without drawing it.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TexturePages.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

struct GlyphInfo {
  bool empty = true;  // nothing to draw (space)
  int page = 0;
  RectF uv;        // pixels in the page
  Vector2 offset;  // top-left of the bitmap from the pen position on the baseline (pixels, y down)
};

class Font;

class GlyphAtlas {
 public:
  // Glyphs the face lacks come from the owner's fallback fonts (none without an owner).
  GlyphAtlas(TTF_Font* font, int pixelSize, TexturePages& pages, Font* owner = nullptr);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  int PixelSize() const { return m_pixelSize; }
  const GlyphInfo& Glyph(char32_t ch);
  TexturePages& Pages() const { return m_pages; }

 private:
  TTF_Font* m_font;
  Font* m_owner;
  int m_pixelSize;
  int m_ascent;
  TexturePages& m_pages;
  std::array<GlyphInfo, 128> m_ascii{};
  std::array<bool, 128> m_asciiReady{};
  std::unordered_map<char32_t, GlyphInfo> m_other;
};

class Font {
 public:
  // The font at "Fonts/<name>"; null (one log line) when it cannot be opened.
  static Font* Get(const std::string& name);
  // "Quicksand-Medium", or the first font that opens.
  static Font* Default();
  static constexpr const char* DEFAULT_NAME = "Quicksand-Medium";
  static void ClearAll();
  // The pages shared by every font's glyphs.
  static TexturePages& SharedPages();

  // The fallback chain, in order: bundled fonts by name (as for Get) or font files by
  // absolute path. One that cannot be opened logs a warning and is skipped. Set it before
  // text is measured: glyphs already looked up keep the font they came from.
  static void SetFallbacks(std::vector<std::string> sources);
  // "DejaVuSans" (bundled: symbols and most scripts), then the first CJK font installed
  // on the system, if any.
  static std::vector<std::string> DefaultFallbacks();

  ~Font();
  const std::string& Name() const { return m_name; }

  // Metrics in UI units for a font size.
  float Advance(char32_t ch, float size);
  float Ascent(float size) const { return m_ascent * size; }
  float Descent(float size) const { return m_descent * size; }  // positive, below the baseline
  float LineHeight(float size) const { return m_lineSkip * size; }
  float Kerning(char32_t left, char32_t right, float size);
  bool HasGlyph(char32_t ch) const;  // this face alone, without fallbacks
  // The font that draws ch: this one when it has the glyph, else the first fallback
  // that has it, else this one again (its missing glyph).
  Font* FontFor(char32_t ch);
  // The bold face of the same family ("<Family>-Bold"), or this font.
  Font* Bold();

  // Glyph pages for drawing at a pixel size (clamped to 4..256).
  GlyphAtlas& AtlasFor(int pixelSize);

 private:
  Font() = default;
  static constexpr int METRIC_SIZE = 200;
  static Font* Open(const std::string& name, const std::string& file);
  static const std::vector<Font*>& Fallbacks();

  std::string m_name;
  std::string m_file;
  TTF_Font* m_metrics = nullptr;
  float m_ascent = 0.f, m_descent = 0.f, m_lineSkip = 0.f;
  std::array<float, 128> m_asciiAdvance{};
  std::unordered_map<char32_t, float> m_advance;
  std::unordered_map<int, std::pair<TTF_Font*, std::unique_ptr<GlyphAtlas>>> m_atlases;
  Font* m_bold = nullptr;
  bool m_boldSearched = false;
};

}  // namespace Engine
