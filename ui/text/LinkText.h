// LinkText: a text with links written as a tags:
//   "Read the <a href=terms>terms of service</a>."
// The link words are coloured (linkTextColor) and underlined, and a tap on them
// calls the onHrefClick listeners with the link's href value ("terms"). A link that
// wraps gets one box (and one underline) per line. "<AddUnderLineDistance>" at the
// start of a link's words puts its underline a little lower.
//
// The stored text keeps its tags; what is laid out is a rewritten copy. The boxes
// are in the text's local space and follow every layout.
//
// Underline: underLineWidth is the thickness as a share of the link's font size
// (x 0.4: the default 0.15 gives 6 % of the size), underLineOffset the distance of
// its top edge from the baseline (negative: below).
//
// Template fields: "linkTextColor", "needLinkTextColor", "needUnderLine",
// "underLineWidth", "underLineOffset", plus the Text fields.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Listeners.h"
#include "engine/gui/Text.h"
#include "engine/input/PointerEvents.h"

namespace Tessera {

struct HrefInfo {
  // First and last vertex of the link's characters in the laid-out mesh (four per
  // character); -1 while none is laid out.
  int startIndex = -1;
  int endIndex = -1;
  std::string name;
  bool isAddUnderLineDistance = false;
  std::vector<Engine::RectF> boxes;
  // Where the link's words lie in the laid-out mark-up (bytes).
  std::uint32_t markupBegin = 0;
  std::uint32_t markupEnd = 0;
};

class LinkText : public Engine::Text, public Engine::IPointerClickHandler {
 public:
  static constexpr const char* ADD_UNDERLINE_DISTANCE = "<AddUnderLineDistance>";

  float underLineWidth = 0.15f;
  float underLineOffset = -5.f;
  bool needLinkTextColor = true;
  bool needUnderLine = true;

  Engine::Listeners<const std::string&>& onHrefClick() { return m_OnHrefClick; }
  void SetNeedUnderLineAndTextColor(bool needTextColor, bool needLine);
  const Engine::Color& LinkTextColor() const { return linkTextColor; }
  void SetLinkTextColor(Engine::Color color);

  // The links with their boxes as of the current layout (laid out now if needed).
  const std::vector<HrefInfo>& HrefInfos();
  // The first link with a box containing a point of the text's local space, or null.
  const HrefInfo* LinkAt(Engine::Vector2 local);
  // The mark-up that is laid out (the text with its links rewritten).
  const std::string& LayoutText();

  void OnPointerClick(Engine::PointerEventData& e) override;
  void Configure(const nlohmann::json& fields) override;

 protected:
  std::string_view LayoutMarkup() override;
  void AfterLayout(Engine::TextMesh& mesh) override;
  // A derived text may rewrite its own tags first (inline pictures).
  virtual void RewriteBeforeLinks(std::string_view text, std::string& out) { out.assign(text); }

 private:
  void CollectBoxes(Engine::TextMesh& mesh);

  Engine::Color linkTextColor{0.16f, 0.45f, 0.95f, 1.f};
  std::vector<HrefInfo> m_HrefInfos;
  Engine::Listeners<const std::string&> m_OnHrefClick;
  std::string m_source;
  std::string m_markup;
};

}  // namespace Tessera
