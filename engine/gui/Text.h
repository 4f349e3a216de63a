// Text: a label drawn glyph by glyph from a font's glyph atlas, with rich-text tags
// (see RichText.h), alignment, wrapping and preferred size.
//
// Layout (in UI units, the rectangle's local space) is redone only when the text,
// a setting or the rectangle's size changes. Its result is a TextMesh: one
// TextCharacter per displayed character (tags removed; spaces and line breaks
// included), each with its pen position on the baseline and its box, plus optional
// decoration rectangles (underlines). Components on the same object that implement
// ITextEffect may move characters and add decorations after every layout (letter
// spacing, link boxes, inline images use this); call Text::SetLayoutDirty when an
// effect's own settings change.
//
// Texts with mark-up of their own (links, inline pictures) derive from Text: they lay
// out a rewritten copy of the stored text (LayoutMarkup), may give placeholder
// characters their own advance (AfterParse) and read the finished mesh (AfterLayout).
// An object replacement character (U+FFFC) takes up its advance but is never drawn.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Graphic.h"
#include "engine/gui/Layout.h"
#include "engine/gui/RichText.h"

namespace Engine {

class Font;

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextCharacter {
  char32_t ch = 0;
  std::uint32_t sourceIndex = 0;  // byte offset in the mark-up
  Vector2 position;               // pen position on the baseline
  float advance = 0.f;
  float ascent = 0.f, descent = 0.f;
  float size = 0.f;
  Color color;          // tag colour (when tagged)
  bool tagged = false;  // coloured by a <color> tag rather than the text colour
  bool bold = false;
  bool visible = true;  // false for line breaks and truncated lines
  int line = 0;
  RectF Box() const { return {position.x, position.y - descent, advance, ascent + descent}; }
};

struct TextDecoration {
  RectF rect;  // local space
  Color color;
};

struct TextMesh {
  std::vector<TextCharacter> characters;
  std::vector<TextDecoration> decorations;
  int lineCount = 0;
  float width = 0.f;   // widest line
  float height = 0.f;  // all lines
};

class ITextEffect {
 public:
  virtual ~ITextEffect() = default;
  virtual void ModifyText(TextMesh& mesh) = 0;
};

class Text : public Graphic, public ILayoutElement {
 public:
  static constexpr char32_t PLACEHOLDER = U'\uFFFC';

  const std::string& GetText() const { return m_text; }
  void SetText(std::string_view text);

  // Font by name under content/Fonts ("Quicksand-Bold"); the default when missing.
  void SetFont(const std::string& name);
  const std::string& FontName() const { return m_fontName; }
  Font* GetFont() const;
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size);
  TextAnchor Alignment() const { return m_alignment; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode HorizontalOverflow() const { return m_hWrap; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode VerticalOverflow() const { return m_vWrap; }
  void SetVerticalOverflow(VerticalWrapMode m);
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float s);
  bool RichTextEnabled() const { return m_rich; }
  void SetRichText(bool on);
  bool Bold() const { return m_bold; }
  void SetBold(bool on);

  // The laid-out characters (laid out now if anything changed).
  const TextMesh& Mesh();
  void SetLayoutDirty() { m_layoutDirty = true; }

  float PreferredWidth() override;
  float PreferredHeight() override;

  void Draw(DrawContext& ctx) override;

  // "text", "font", "fontSize", "alignment" (TextAnchor name), "horizontalOverflow":
  // "Wrap"|"Overflow", "verticalOverflow": "Truncate"|"Overflow", "lineSpacing",
  // "richText", "bold", plus the Graphic fields.
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Awake() override;

  // The mark-up that is parsed and laid out; the stored text unless a derived text
  // rewrites it. Called only when the text or a parse setting changed.
  virtual std::string_view LayoutMarkup() { return m_text; }
  // After each parse: a derived text may set RichChar::advance of its placeholders.
  virtual void AfterParse(std::vector<RichChar>& /*chars*/) {}
  // After each layout of the drawn mesh, once the effects have run.
  virtual void AfterLayout(TextMesh& /*mesh*/) {}
  // Parse and lay out again before the next use (a derived text's own settings changed).
  void SetMarkupDirty() { m_parsedDirty = m_layoutDirty = true; }

 private:
  // The measures of one laid-out line.
  struct LineMetrics {
    float width = 0.f;    // without trailing blanks
    float ascent = 0.f;   // tallest character above the baseline
    float descent = 0.f;  // deepest below it
    float height = 0.f;   // line height of its largest size, times the line spacing
  };

  void EnsureLayout();
  // Lays the parsed characters out in lines of at most maxWidth (<= 0: unbounded)
  // into mesh, placed in the rectangle (placeInRect) or from the origin down.
  void LayoutInto(TextMesh& mesh, float maxWidth, bool placeInRect);
  // The phases of a layout, in order.
  void ParseIfDirty();
  void MeasureCharacters(Font& font, std::vector<TextCharacter>& chars) const;
  static int BreakLines(std::vector<TextCharacter>& chars, float maxWidth);  // returns the line count
  void MeasureLines(Font& font, TextMesh& mesh);
  void PlaceLines(TextMesh& mesh, float maxWidth, bool placeInRect) const;

  std::string m_text;
  std::string m_fontName = "Quicksand-Medium";
  mutable Font* m_font = nullptr;
  float m_fontSize = 36.f;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode m_hWrap = HorizontalWrapMode::Wrap;
  VerticalWrapMode m_vWrap = VerticalWrapMode::Truncate;
  float m_lineSpacing = 1.f;
  bool m_rich = true;
  bool m_bold = false;

  bool m_layoutDirty = true;
  bool m_parsedDirty = true;
  unsigned m_layoutSizeVersion = ~0u;
  std::vector<RichChar> m_parsed;
  TextMesh m_mesh;
  TextMesh m_measure;  // scratch for preferred sizes
  std::vector<LineMetrics> m_lines;
};

}  // namespace Engine
