/*
 * Swaps each quad tag for one placeholder character, lets the text layout position it, then lays a
 * child Image over the spot. RewriteBeforeLinks records the tags in m_quads, AfterParse gives the
 * placeholders their width, and AfterLayout turns them into m_placements and marks the images
 * dirty. UpdateImages then moves the pooled images. The k-th tag, placeholder, placement and image
 * belong together throughout, so order must be kept at every step.
 */
#include "ui/text/LinkImageText.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/gui/Image.h"
#include "engine/gui/JsonFields.h"
#include "engine/render/Sprites.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Number.h"
#include "ui/text/LinkTags.h"

namespace Tessera {
namespace {

// A picture is at most this many font sizes wide or offset; beyond it the amount is
// taken as written by mistake and counts as 0.
constexpr double MAX_AMOUNT = 1000.0;

// "1.5" -> 1.5, "150%" -> 1.5; share tells which form it was.
float ParseAmount(std::string_view text, bool& share) {
  share = !text.empty() && text.back() == '%';
  if (share) text.remove_suffix(1);
  // The limit is scaled with the form, so both share one ceiling: "100000%" and "1000" each give
  // 1000.
  const double limit = share ? MAX_AMOUNT * 100.0 : MAX_AMOUNT;
  const double v = Engine::Number::ParseDouble(text, -limit, limit).value_or(0.0);
  return static_cast<float>(share ? v / 100.0 : v);
}

// U+FFFC in UTF-8: takes up room, never drawn.
constexpr const char* PLACEHOLDER_UTF8 = "\xEF\xBF\xBC";

}  // namespace

void LinkImageText::RewriteBeforeLinks(std::string_view text, std::string& out) {
  m_quads.clear();
  out.clear();
  std::size_t copied = 0;
  for (auto tag = LinkTags::FindQuad(text, 0); tag; tag = LinkTags::FindQuad(text, copied)) {
    out.append(text.substr(copied, tag->begin - copied));
    copied = tag->end;
    Quad q;
    q.name = tag->name;
    bool share = false;
    // The form of the width does not matter, as 1.2 and 120% both mean 1.2 font sizes. For the
    // offset it does: at size 40, -25 is 25 units down but -25% is 10.
    q.width = ParseAmount(tag->width, share);
    q.offset = ParseAmount(tag->offset, q.offsetIsShare);
    m_quads.push_back(std::move(q));
    out += PLACEHOLDER_UTF8;
  }
  out.append(text.substr(copied));
}

void LinkImageText::AfterParse(std::vector<Engine::RichChar>& chars) {
  std::size_t k = 0;
  for (Engine::RichChar& c : chars) {
    if (c.ch != PLACEHOLDER || k >= m_quads.size()) continue;
    // Uses the character's own size, so width=120% at size 40 reserves 48 units. AfterLayout takes
    // the picture's width from the advance.
    c.advance = std::max(0.f, m_quads[k].width) * c.size;
    ++k;
  }
}

void LinkImageText::AfterLayout(Engine::TextMesh& mesh) {
  LinkText::AfterLayout(mesh);
  m_placements.clear();
  m_ImagesVertexIndex.clear();
  offsetY.clear();
  std::size_t k = 0;
  int lineBreaks = 0;
  for (std::size_t i = 0; i < mesh.characters.size() && k < m_quads.size(); ++i) {
    const Engine::TextCharacter& c = mesh.characters[i];
    if (c.ch == U'\n') ++lineBreaks;
    if (c.ch != PLACEHOLDER) continue;
    const Quad& q = m_quads[k++];
    const float dy = q.offsetIsShare ? q.offset * c.size : q.offset;
    Placement p;
    p.size = {c.advance, c.size};
    // Centred on the middle of the line's box, then moved by the offset.
    p.center = {c.position.x + c.advance * 0.5f, c.position.y + (c.ascent - c.descent) * 0.5f + dy};
    p.visible = c.visible;
    m_placements.push_back(p);
    // Four vertices per character, so a placeholder at index 6 starts at vertex 24. lineBreaks
    // counts written newlines only, while c.line also counts wrapped lines.
    m_ImagesVertexIndex.push_back({static_cast<int>(i) * 4, lineBreaks, c.line});
    offsetY.push_back(dy);
  }
  m_imagesDirty = true;
}

const std::vector<ImageInfo>& LinkImageText::ImagesVertexIndex() {
  // Asked for first, so that a layout it sets off has refilled the list before it is returned.
  Mesh();
  return m_ImagesVertexIndex;
}

// A set funLoadSprite replaces the sprite lookup entirely: when it returns null, the first
// placeHolder is tried next, not Sprites::Find. The result is null when there is no placeHolder
// either.
const Engine::Sprite* LinkImageText::SpriteFor(const std::string& name) const {
  const Engine::Sprite* sprite = funLoadSprite ? funLoadSprite(name) : Engine::Sprites::Find(name);
  if (!sprite && !placeHolder.empty()) sprite = placeHolder.front();
  return sprite;
}

void LinkImageText::UpdateImages() {
  // Must come before the dirty test, because AfterLayout is what raises the flag.
  Mesh();
  if (!m_imagesDirty || !Owner()) return;
  m_imagesDirty = false;
  // Images destroyed elsewhere are dropped first, so the unchecked Get() in the loop finds a live
  // one. Later images move down a place, which is harmless as each one's placement and sprite are
  // set anew.
  std::erase_if(m_ImagesPool, [](const Engine::Ref<Engine::Image>& r) { return !r; });
  const Engine::Vector2 pivot = Rect().Pivot();
  for (std::size_t k = 0; k < m_placements.size(); ++k) {
    if (k >= m_ImagesPool.size()) {
      Engine::SceneObject* child = Engine::SceneObject::Create("quad_" + std::to_string(k), Owner());
      auto* image = child->AddComponent<Engine::Image>();
      image->SetRaycastTarget(false);  // taps go to the text and its links
      image->preserveAspect = true;
      m_ImagesPool.emplace_back(image);
    }
    Engine::Image* image = m_ImagesPool[k].Get();
    Engine::SceneObject* o = image->Owner();
    const Placement& p = m_placements[k];
    Engine::RectTransform& r = o->Rect();
    r.SetAnchors(pivot, pivot);  // the anchor point is the text's own origin
    r.SetPivot({0.5f, 0.5f});
    r.SetSizeDelta(p.size);
    r.SetAnchoredPosition(p.center);
    image->SetSprite(SpriteFor(m_quads[k].name));
    image->SetColor(Engine::Color::White());
    o->SetActive(p.visible);
  }
  // Images beyond the current tag count are only hidden, ready for a later text with more tags.
  for (std::size_t k = m_placements.size(); k < m_ImagesPool.size(); ++k) {
    if (Engine::Image* image = m_ImagesPool[k].Get()) image->Owner()->SetActive(false);
  }
}

void LinkImageText::Configure(const nlohmann::json& fields) {
  LinkText::Configure(fields);
  std::string reference;
  if (Engine::Json::Read(fields, "placeHolder", reference)) {
    // A reference that names no sprite still empties the list, so an earlier placeholder does not
    // linger.
    placeHolder.clear();
    if (const Engine::Sprite* s = Engine::Sprites::Find(reference)) placeHolder.push_back(s);
  }
}

}  // namespace Tessera
