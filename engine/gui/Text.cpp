/*
 * Turns marked-up text into positioned characters and then into textured quads. Setters only raise
 * dirty flags; the next Mesh or Draw call goes through EnsureLayout, which parses if needed,
 * measures, breaks and places the lines, then lets the effects and the AfterLayout hook alter the
 * mesh. The preferred-size queries run the same phases into a separate mesh, so the drawn one
 * stays intact. Both kinds of layout share m_parsed and overwrite m_lines, so line metrics belong
 * to whichever layout ran last.
 */
#include "engine/gui/Text.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
// Marks characters that no <color> tag coloured (they take the text's colour).
constexpr Color UNTAGGED(-1.f, -1.f, -1.f, 1.f);
// A character may overhang the line by this much before it wraps (rounding of advances).
constexpr float WRAP_TOLERANCE = 1e-3f;
// A line that overhangs the rectangle by at most this much still shows (rounding).
constexpr float TRUNCATE_TOLERANCE = 0.5f;
}  // namespace

void Text::Awake() {
  Graphic::Awake();
  if (Owner()) {
    // Effects that were added before the text was awake re-run at the next layout.
    m_layoutDirty = true;
  }
}

void Text::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text = std::string(text);
  m_parsedDirty = m_layoutDirty = true;
}

void Text::SetFont(const std::string& name) {
  if (name == m_fontName) return;
  m_fontName = name;
  m_font = nullptr;
  m_parsedDirty = m_layoutDirty = true;
}

// m_font is a cache filled on first use and dropped by SetFont. If neither the named nor the
// default font is found it stays null, and the next call looks again.
Font* Text::GetFont() const {
  if (!m_font) {
    m_font = Font::Get(m_fontName);
    if (!m_font) m_font = Font::Default();
  }
  return m_font;
}

// Pass parse as true for settings handed to RichText::Parse (size, rich text, bold), since their
// effect is stored in m_parsed. The others only need the existing characters laid out again.
#define QUILLET_TEXT_SETTER(Name, field, Type, parse) \
  void Text::Name(Type v) {                           \
    if (field == v) return;                           \
    field = v;                                        \
    m_layoutDirty = true;                             \
    if (parse) m_parsedDirty = true;                  \
  }
QUILLET_TEXT_SETTER(SetFontSize, m_fontSize, float, true)
QUILLET_TEXT_SETTER(SetAlignment, m_alignment, TextAnchor, false)
QUILLET_TEXT_SETTER(SetHorizontalOverflow, m_hWrap, HorizontalWrapMode, false)
QUILLET_TEXT_SETTER(SetVerticalOverflow, m_vWrap, VerticalWrapMode, false)
QUILLET_TEXT_SETTER(SetLineSpacing, m_lineSpacing, float, false)
QUILLET_TEXT_SETTER(SetRichText, m_rich, bool, true)
QUILLET_TEXT_SETTER(SetBold, m_bold, bool, true)
#undef QUILLET_TEXT_SETTER

void Text::ParseIfDirty() {
  if (!m_parsedDirty) return;
  // AfterParse runs only here, so the advances a derived text sets stay in m_parsed across later
  // layouts until the next parse.
  RichText::Parse(LayoutMarkup(), m_rich, UNTAGGED, m_fontSize, m_bold, m_parsed);
  AfterParse(m_parsed);
  m_parsedDirty = false;
}

void Text::MeasureCharacters(Font& font, std::vector<TextCharacter>& chars) const {
  Font* bold = font.Bold();
  chars.reserve(m_parsed.size());
  for (const RichChar& rc : m_parsed) {
    Font* f = rc.bold ? bold : &font;
    TextCharacter c;
    c.ch = rc.ch;
    c.sourceIndex = rc.sourceIndex;
    c.size = rc.size;
    c.bold = rc.bold;
    // UNTAGGED has a red of -1, so the sign of red alone tells whether a tag set the colour.
    c.tagged = !(rc.color.r < 0.f);
    c.color = c.tagged ? rc.color : Color::White();
    // An advance of zero or more was set beforehand, for instance by AfterParse, and overrides the
    // font's. Otherwise a tab is as wide as a space and a line break has no width.
    if (rc.advance >= 0.f) {
      c.advance = rc.advance;
    } else {
      c.advance = rc.ch == U'\n' ? 0.f : f->Advance(rc.ch == U'\t' ? U' ' : rc.ch, rc.size);
    }
    c.ascent = f->Ascent(rc.size);
    c.descent = f->Descent(rc.size);
    chars.push_back(c);
  }
}

int Text::BreakLines(std::vector<TextCharacter>& chars, float maxWidth) {
  // Greedy, at spaces; a word longer than the line breaks anywhere. position.x holds
  // the pen x within the line for now.
  int line = 0;
  float x = 0.f;
  int lineStart = 0;
  int lastSpace = -1;
  const int n = static_cast<int>(chars.size());
  for (int i = 0; i < n; ++i) {
    TextCharacter& c = chars[static_cast<std::size_t>(i)];
    // A break belongs to the line it ends, so "a\n" gives two lines, the second without
    // characters.
    if (c.ch == U'\n') {
      c.line = line;
      c.position.x = x;
      c.visible = false;
      ++line;
      x = 0.f;
      lineStart = i + 1;
      lastSpace = -1;
      continue;
    }
    // A maxWidth of zero or less turns wrapping off. The i > lineStart test leaves at least one
    // character on each line, however narrow the limit, and a space may overhang instead of
    // starting a new line.
    if (maxWidth > 0.f && x + c.advance > maxWidth + WRAP_TOLERANCE && i > lineStart && c.ch != U' ') {
      if (lastSpace >= lineStart) {
        // Move the word after the last space to a new line.
        ++line;
        float nx = 0.f;
        for (int k = lastSpace + 1; k < i; ++k) {
          TextCharacter& w = chars[static_cast<std::size_t>(k)];
          w.line = line;
          w.position.x = nx;
          nx += w.advance;
        }
        x = nx;
        lineStart = lastSpace + 1;
      } else {
        ++line;
        x = 0.f;
        lineStart = i;
      }
      lastSpace = -1;
    }
    c.line = line;
    c.position.x = x;
    x += c.advance;
    if (c.ch == U' ') lastSpace = i;
  }
  return line + 1;
}

// Each line takes the largest ascent, descent and height among its characters, so mixed sizes
// share one baseline. The mesh totals are only added to here, so LayoutInto must zero them first.
void Text::MeasureLines(Font& font, TextMesh& mesh) {
  m_lines.assign(static_cast<std::size_t>(mesh.lineCount), LineMetrics{});
  for (const TextCharacter& c : mesh.characters) {
    LineMetrics& L = m_lines[static_cast<std::size_t>(c.line)];
    // Trailing blanks do not widen a line.
    if (c.ch != U' ' && c.ch != U'\n' && c.ch != U'\t') L.width = std::max(L.width, c.position.x + c.advance);
    L.ascent = std::max(L.ascent, c.ascent);
    L.descent = std::max(L.descent, c.descent);
    L.height = std::max(L.height, font.LineHeight(c.size) * m_lineSpacing);
  }
  for (LineMetrics& L : m_lines) {
    // This covers the line after a final break, which holds no characters; it takes its measures
    // from the text's own font size and still adds to the total height.
    if (L.height <= 0.f) {  // an empty line (two breaks in a row)
      L.ascent = font.Ascent(m_fontSize);
      L.descent = font.Descent(m_fontSize);
      L.height = font.LineHeight(m_fontSize) * m_lineSpacing;
    }
    mesh.width = std::max(mesh.width, L.width);
    mesh.height += L.height;
  }
}

void Text::PlaceLines(TextMesh& mesh, float maxWidth, bool placeInRect) const {
  // Without a rectangle the text hangs from y = 0 downwards, in a box exactly as high as its
  // lines.
  const RectF r = placeInRect ? Rect().GetRect() : RectF(0.f, -mesh.height, maxWidth, mesh.height);
  const int lines = mesh.lineCount;
  int shown = lines;
  float shownHeight = mesh.height;
  if (placeInRect && m_vWrap == VerticalWrapMode::Truncate) {
    float h = 0.f;
    shown = 0;
    for (const LineMetrics& L : m_lines) {
      // With a height of 50 and lines of 40, the second would reach 80, beyond 50.5, so one line
      // is shown.
      if (shown > 0 && h + L.height > r.height + TRUNCATE_TOLERANCE) break;  // the first line always shows
      h += L.height;
      ++shown;
    }
    shownHeight = h;
  }
  // TextAnchor is numbered row by row in threes: MiddleRight is 5, giving v = 1 (middle) and
  // hAlign = 2 (right). Vertical alignment uses shownHeight, so truncated lines do not push the
  // visible ones off centre.
  const int v = static_cast<int>(m_alignment) / 3, hAlign = static_cast<int>(m_alignment) % 3;
  const float top = v == 0 ? r.YMax() : v == 1 ? r.Center().y + shownHeight * 0.5f : r.YMin() + shownHeight;
  auto& chars = mesh.characters;
  std::size_t ci = 0;
  float lineTop = top;
  for (int l = 0; l < lines; ++l) {
    const LineMetrics& L = m_lines[static_cast<std::size_t>(l)];
    const float x0 = hAlign == 0   ? r.XMin()
                     : hAlign == 1 ? r.Center().x - L.width * 0.5f
                                   : r.XMax() - L.width;
    // The line's extra height (line spacing, a taller font's gap) is shared above and below.
    const float baseline = lineTop - (L.ascent + (L.height - L.ascent - L.descent) * 0.5f);
    // ci carries on from line to line, which relies on BreakLines giving line numbers that never
    // decrease. Here position.x changes from an offset within the line to a local coordinate.
    for (; ci < chars.size() && chars[ci].line == l; ++ci) {
      TextCharacter& c = chars[ci];
      c.position = Vector2(x0 + c.position.x, baseline);
      if (l >= shown) c.visible = false;
    }
    lineTop -= L.height;
  }
}

// The mesh is emptied before the early return, so empty text or a missing font gives zero size,
// not stale characters.
void Text::LayoutInto(TextMesh& mesh, float maxWidth, bool placeInRect) {
  mesh.characters.clear();
  mesh.decorations.clear();
  mesh.lineCount = 0;
  mesh.width = mesh.height = 0.f;
  Font* font = GetFont();
  ParseIfDirty();
  if (!font || m_parsed.empty()) return;
  MeasureCharacters(*font, mesh.characters);
  mesh.lineCount = BreakLines(mesh.characters, maxWidth);
  MeasureLines(*font, mesh);
  PlaceLines(mesh, maxWidth, placeInRect);
}

void Text::EnsureLayout() {
  unsigned sv = Rect().SizeVersion();
  if (!m_layoutDirty && sv == m_layoutSizeVersion) return;
  m_layoutSizeVersion = sv;
  // Cleared before the layout runs, so an effect that calls SetLayoutDirty from ModifyText gets
  // another layout at the next use.
  m_layoutDirty = false;
  float width = m_hWrap == HorizontalWrapMode::Wrap ? Rect().GetRect().width : 0.f;
  // BreakLines reads a width of 0 as unbounded, so a collapsed rectangle gets a tiny positive
  // width and keeps wrapping.
  if (m_hWrap == HorizontalWrapMode::Wrap && width <= 0.f) width = 1e-3f;
  LayoutInto(m_mesh, width, true);
  if (Owner()) {
    for (const auto& comp : Owner()->Components()) {
      if (!comp->Enabled() || comp->IsDestroying()) continue;
      if (auto* effect = dynamic_cast<ITextEffect*>(comp.get())) effect->ModifyText(m_mesh);
    }
  }
  AfterLayout(m_mesh);
}

const TextMesh& Text::Mesh() {
  EnsureLayout();
  return m_mesh;
}

// Width 0 means no wrapping, so this is the longest line between explicit breaks. Effects and
// AfterLayout do not run on m_measure, so their changes do not count; advances set in AfterParse
// do.
float Text::PreferredWidth() {
  LayoutInto(m_measure, 0.f, false);
  return m_measure.width;
}

// Wraps at the rectangle's current width, so that width must be settled before the height is asked
// for. Truncation does not apply, and all lines count.
float Text::PreferredHeight() {
  float width = m_hWrap == HorizontalWrapMode::Wrap ? Rect().GetRect().width : 0.f;
  if (m_hWrap == HorizontalWrapMode::Wrap && width <= 0.f) width = 1e-3f;
  LayoutInto(m_measure, width, false);
  return m_measure.height;
}

void Text::Draw(DrawContext& ctx) {
  EnsureLayout();
  if (m_mesh.characters.empty() && m_mesh.decorations.empty()) return;
  Font* font = GetFont();
  if (!font) return;
  const Color base = VertexColor(ctx);
  // Tagged characters and decorations multiply their alpha by base.a as well, so nothing would
  // show.
  if (base.a <= 0.f) return;
  const float k = ctx.PixelScale(Rect());
  if (k <= 0.f) return;
  // Characters of one size share an atlas; remember the last one looked up.
  float lastSize = -1.f;
  bool lastBold = false;
  GlyphAtlas* atlas = nullptr;
  float pxPerUnit = k;
  for (const TextCharacter& c : m_mesh.characters) {
    if (!c.visible || c.ch == U' ' || c.ch == U'\n' || c.ch == U'\t' || c.ch == PLACEHOLDER) continue;
    if (c.size != lastSize || c.bold != lastBold || !atlas) {
      Font* f = c.bold ? font->Bold() : font;
      int px = static_cast<int>(std::lround(c.size * k));
      atlas = &f->AtlasFor(px);
      // The scale comes from the atlas's own pixel size, not from k, because px is rounded: size
      // 15 at k = 1.5 asks for 23 pixels, and an atlas of 23 gives about 1.533 pixels per unit.
      pxPerUnit = static_cast<float>(atlas->PixelSize()) / c.size;
      lastSize = c.size;
      lastBold = c.bold;
    }
    const GlyphInfo& g = atlas->Glyph(c.ch);
    if (g.empty) continue;
    float x0 = c.position.x + g.offset.x / pxPerUnit;
    // Local y points up while the glyph offset counts downwards from the baseline, hence the
    // subtraction.
    float yTop = c.position.y - g.offset.y / pxPerUnit;
    RectF local(x0, yTop - g.uv.height / pxPerUnit, g.uv.width / pxPerUnit, g.uv.height / pxPerUnit);
    const float page = static_cast<float>(atlas->Pages().Size(g.page));
    RectF uv(g.uv.x / page, g.uv.y / page, g.uv.width / page, g.uv.height / page);
    Color col = base;
    if (c.tagged) {
      // The tag replaces the text's colour but still fades with it: alpha 0.5 under a base alpha
      // of 0.5 gives 0.25. As base's RGB is dropped, the grey conversion has to be repeated for
      // the tag colour.
      col = Color(c.color.r, c.color.g, c.color.b, c.color.a * base.a);
      if (IsGrey()) {
        float l = col.r * 0.3f + col.g * 0.59f + col.b * 0.11f;
        col = Color(l, l, l, col.a);
      }
    }
    TextureKey key{TextureKind::Page, false, g.page, &atlas->Pages()};
    EmitQuad(ctx, local, uv, col, key);
  }
  // Emitted after the glyphs, with their own colour; only the alpha follows the text.
  for (const TextDecoration& d : m_mesh.decorations) {
    Color col(d.color.r, d.color.g, d.color.b, d.color.a * base.a);
    EmitQuad(ctx, d.rect, RectF(0, 0, 1, 1), col, TextureKey{});
  }
}

// Values go through the setters, so a field that repeats the current value causes no new parse or
// layout.
void Text::Configure(const nlohmann::json& fields) {
  Graphic::Configure(fields);
  std::string s;
  if (Json::Read(fields, "text", s)) SetText(s);
  if (Json::Read(fields, "font", s)) SetFont(s);
  float f = m_fontSize;
  if (Json::Read(fields, "fontSize", f)) SetFontSize(f);
  TextAnchor a = m_alignment;
  if (Json::ReadEnum(fields, "alignment", a,
                     {{"UpperLeft", 0},
                      {"UpperCenter", 1},
                      {"UpperRight", 2},
                      {"MiddleLeft", 3},
                      {"MiddleCenter", 4},
                      {"MiddleRight", 5},
                      {"LowerLeft", 6},
                      {"LowerCenter", 7},
                      {"LowerRight", 8}})) {
    SetAlignment(a);
  }
  HorizontalWrapMode h = m_hWrap;
  if (Json::ReadEnum(fields, "horizontalOverflow", h, {{"Wrap", 0}, {"Overflow", 1}}))
    SetHorizontalOverflow(h);
  VerticalWrapMode vm = m_vWrap;
  if (Json::ReadEnum(fields, "verticalOverflow", vm, {{"Truncate", 0}, {"Overflow", 1}}))
    SetVerticalOverflow(vm);
  if (Json::Read(fields, "lineSpacing", f)) SetLineSpacing(f);
  bool b = m_rich;
  if (Json::Read(fields, "richText", b)) SetRichText(b);
  b = m_bold;
  if (Json::Read(fields, "bold", b)) SetBold(b);
}

}  // namespace Engine
