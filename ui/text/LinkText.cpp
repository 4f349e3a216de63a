/*
 * Turns link tags into coloured mark-up and, after layout, works out where each link's words
 * landed. LayoutMarkup rebuilds the link list with byte ranges into the rewritten text.
 * CollectBoxes then matches those ranges against the laid-out characters to get boxes and
 * underlines, so it depends on the list of the same layout. HrefInfos, LinkAt and LayoutText call
 * Mesh first, and a click goes through LinkAt to the listeners.
 */
#include "ui/text/LinkText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/gui/Canvas.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "ui/text/LinkTags.h"

namespace Tessera {
namespace {

std::string HexRgba(const Engine::Color& c) {
  // Clamping keeps each channel within two hex digits; 0.45 gives 114.75, rounded to 115, written
  // "73".
  auto byte = [](float f) { return static_cast<unsigned>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

bool IsBlank(char32_t ch) {
  return ch == U' ' || ch == U'\t' || ch == U'\n';
}

// Underline thickness per font size for an underLineWidth of 1.
constexpr float THICKNESS_PER_SIZE = 0.4f;
// How much lower a link marked with <AddUnderLineDistance> is underlined, per font size.
constexpr float ADDED_DISTANCE_PER_SIZE = 0.1f;

}  // namespace

void LinkText::SetNeedUnderLineAndTextColor(bool needTextColor, bool needLine) {
  if (needTextColor == needLinkTextColor && needLine == needUnderLine) return;
  needLinkTextColor = needTextColor;
  needUnderLine = needLine;
  SetMarkupDirty();
}

void LinkText::SetLinkTextColor(Engine::Color color) {
  if (color == linkTextColor) return;
  linkTextColor = color;
  SetMarkupDirty();
}

// With the default colour, "Read <a href=terms>the terms</a>." becomes "Read <color=#2973F2FF>the
// terms</color>." and the link's range is bytes 22 to 31: 5 for "Read ", 17 for the colour tag,
// then 9 for the words.
std::string_view LinkText::LayoutMarkup() {
  RewriteBeforeLinks(GetText(), m_source);
  m_markup.clear();
  m_HrefInfos.clear();
  const std::string colorOpen = needLinkTextColor ? "<color=#" + HexRgba(linkTextColor) + ">" : std::string();
  std::size_t copied = 0;
  const std::string_view source = m_source;
  // The tag's views point into m_source, which must stay unchanged during this loop. Each search
  // resumes at the end of the previous link, so links are stored in text order without overlap.
  for (auto tag = LinkTags::FindHref(source, 0); tag; tag = LinkTags::FindHref(source, copied)) {
    m_markup.append(source.substr(copied, tag->begin - copied));
    copied = tag->end;
    HrefInfo info;
    info.name = tag->name;
    std::string words(tag->words);
    // The marker is removed before the range is measured, so it is neither laid out nor counted in
    // markupEnd.
    if (auto at = words.find(ADD_UNDERLINE_DISTANCE); at != std::string::npos) {
      words.erase(at, std::char_traits<char>::length(ADD_UNDERLINE_DISTANCE));
      info.isAddUnderLineDistance = true;
    }
    m_markup += colorOpen;
    info.markupBegin = static_cast<std::uint32_t>(m_markup.size());
    m_markup += words;
    info.markupEnd = static_cast<std::uint32_t>(m_markup.size());
    if (needLinkTextColor) m_markup += "</color>";
    m_HrefInfos.push_back(std::move(info));
  }
  m_markup.append(m_source, copied, std::string::npos);
  return m_markup;
}

const std::string& LinkText::LayoutText() {
  Mesh();
  return m_markup;
}

void LinkText::AfterLayout(Engine::TextMesh& mesh) {
  CollectBoxes(mesh);
}

// Boxes and vertex indices are reset first, so a link with no characters in this mesh ends with no
// boxes and indices of -1.
void LinkText::CollectBoxes(Engine::TextMesh& mesh) {
  for (HrefInfo& info : m_HrefInfos) {
    info.boxes.clear();
    info.startIndex = info.endIndex = -1;
  }
  if (m_HrefInfos.empty()) return;
  struct LineMark {
    float baseline;
    float size;
  };
  // Characters and links are both in mark-up order: one pass over the characters.
  std::size_t k = 0;
  float previousX = 0.f;
  // One entry per box of the current link, at the same index; it must be cleared whenever k moves
  // on.
  std::vector<LineMark> marks;
  auto finishLink = [&](HrefInfo& info) {
    if (!needUnderLine) return;
    for (std::size_t b = 0; b < info.boxes.size() && b < marks.size(); ++b) {
      const Engine::RectF& box = info.boxes[b];
      const float size = marks[b].size;
      // At size 40 and width 0.15 the thickness is 2.4. With the baseline at 0 and offset -5 the
      // line spans -7.4 to -5; the added distance lowers both edges by 4.
      const float thickness = std::max(1.f, underLineWidth * THICKNESS_PER_SIZE * size);
      float top = marks[b].baseline + underLineOffset;
      if (info.isAddUnderLineDistance) top -= ADDED_DISTANCE_PER_SIZE * size;
      Engine::TextDecoration line;
      line.rect = Engine::RectF(box.x, top - thickness, box.width, thickness);
      line.color = needLinkTextColor ? linkTextColor : GetColor();
      mesh.decorations.push_back(line);
    }
  };
  const auto& chars = mesh.characters;
  for (std::size_t i = 0; i < chars.size() && k < m_HrefInfos.size(); ++i) {
    const Engine::TextCharacter& c = chars[i];
    // A loop rather than a single test, because one character may lie past several links, such as
    // those with empty words, whose range ends where it begins.
    while (k < m_HrefInfos.size() && c.sourceIndex >= m_HrefInfos[k].markupEnd) {
      finishLink(m_HrefInfos[k]);
      marks.clear();
      ++k;
    }
    if (k >= m_HrefInfos.size()) break;
    HrefInfo& info = m_HrefInfos[k];
    if (c.sourceIndex < info.markupBegin) continue;
    // Characters 5 to 7 give startIndex 20 and endIndex 31. Blanks count here although they add
    // nothing to a box.
    const int vertex = static_cast<int>(i) * 4;
    if (info.startIndex < 0) info.startIndex = vertex;
    info.endIndex = vertex + 3;
    // Skipping blanks before previousX is updated keeps spaces at a line's edge from widening a
    // box or starting one.
    if (!c.visible || IsBlank(c.ch)) continue;
    const Engine::RectF box = c.Box();
    if (info.boxes.empty() || c.position.x < previousX) {
      // The first character, or the link wrapped onto a new line.
      info.boxes.push_back(box);
      marks.push_back({c.position.y, c.size});
    } else {
      Engine::RectF& last = info.boxes.back();
      last = Engine::RectF::MinMax({std::min(last.XMin(), box.XMin()), std::min(last.YMin(), box.YMin())},
                                   {std::max(last.XMax(), box.XMax()), std::max(last.YMax(), box.YMax())});
      // The lowest baseline and the largest size on the line decide, so mixed sizes share one
      // straight underline.
      marks.back().baseline = std::min(marks.back().baseline, c.position.y);
      marks.back().size = std::max(marks.back().size, c.size);
    }
    previousX = c.position.x;
  }
  // Finishes the link that runs to the end of the text, and any after it that got no characters.
  for (; k < m_HrefInfos.size(); ++k) {
    finishLink(m_HrefInfos[k]);
    marks.clear();
  }
}

const std::vector<HrefInfo>& LinkText::HrefInfos() {
  Mesh();
  return m_HrefInfos;
}

// Where boxes overlap, the earlier link wins. The pointer refers into m_HrefInfos, so it must not
// be kept past the next layout.
const HrefInfo* LinkText::LinkAt(Engine::Vector2 local) {
  for (const HrefInfo& info : HrefInfos()) {
    for (const Engine::RectF& box : info.boxes) {
      if (box.Contains(local)) return &info;
    }
  }
  return nullptr;
}

void LinkText::OnPointerClick(Engine::PointerEventData& e) {
  Engine::Vector2 local;
  if (!Engine::RectUtility::ScreenPointToLocalPointInRectangle(
          Rect(), e.position, Engine::Canvas::GetCanvasCamera(Owner()), local)) {
    return;
  }
  if (const HrefInfo* link = LinkAt(local)) {
    const std::string name = link->name;  // listeners may change the text
    m_OnHrefClick.Invoke(name);
  }
}

void LinkText::Configure(const nlohmann::json& fields) {
  Text::Configure(fields);
  Engine::Color color = linkTextColor;
  // The setters mark the mark-up dirty only on a real change, so a template repeating the current
  // values costs no new layout here.
  if (Engine::Json::Read(fields, "linkTextColor", color)) SetLinkTextColor(color);
  bool textColor = needLinkTextColor, line = needUnderLine;
  Engine::Json::Read(fields, "needLinkTextColor", textColor);
  Engine::Json::Read(fields, "needUnderLine", line);
  SetNeedUnderLineAndTextColor(textColor, line);
  Engine::Json::Read(fields, "underLineWidth", underLineWidth);
  Engine::Json::Read(fields, "underLineOffset", underLineOffset);
}

}  // namespace Tessera
