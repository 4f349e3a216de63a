/*
 * Holds the typed string in m_text and mirrors it into a Text node, a placeholder and a caret.
 * Typing and Backspace go through SetText, which cuts to the limit, stores, redraws and then
 * notifies. Focus and Blur only change the EventSystem's selection; m_focused itself changes in
 * OnSelect and OnDeselect. Update advances the blink and moves the caret while the field has
 * focus.
 */
#include "engine/gui/InputField.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/gui/Image.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/RichText.h"
#include "engine/gui/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
// Width kept free after the text for the caret (its offset and width).
constexpr float CARET_ROOM = 6.f;

// Number of code points in UTF-8 text.
std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  // Continuation bytes look like 10xxxxxx, so counting the other bytes counts code points: "é" is
  // two bytes but counts once.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}
}  // namespace

void InputField::SetText(std::string_view text) {
  std::string t(text);
  // The cut falls between code points, never inside one. With a limit of 3, "añbc" (5 bytes) stops
  // at byte 4 and leaves "añb".
  if (characterLimit > 0 && CodePoints(t) > static_cast<std::size_t>(characterLimit)) {
    std::size_t i = 0, count = 0;
    while (i < t.size() && count < static_cast<std::size_t>(characterLimit)) {
      RichText::DecodeUtf8(t, i);
      ++count;
    }
    t.resize(i);
  }
  // Unchanged text stops here, so typing at the limit notifies nobody, and a listener that sets
  // the same text again does not recurse.
  if (t == m_text) return;
  m_text = std::move(t);
  Refresh();
  m_onValueChanged.Invoke(m_text);
}

void InputField::Focus() {
  EventSystem::SetSelected(Owner());
}

void InputField::Blur() {
  // Clears the selection only if this field holds it, so blurring cannot take focus from another
  // object.
  if (EventSystem::Selected() == Owner()) EventSystem::SetSelected(nullptr);
}

void InputField::OnPointerClick(PointerEventData& /*e*/) {
  if (IsInteractable()) Focus();
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  m_focused = true;
  m_blink = 0.f;
  Refresh();
}

void InputField::OnDeselect() {
  // OnSelect refuses a field that is not interactable, so a deselect can arrive without focus; it
  // must not report an edit.
  if (!m_focused) return;
  m_focused = false;
  Refresh();
  m_onEndEdit.Invoke(m_text);
}

void InputField::OnTextInput(const char* utf8) {
  if (!m_focused || !utf8) return;
  // Mark-up typed by the player is shown as typed, never interpreted.
  SetText(m_text + utf8);
  m_blink = 0.f;
}

void InputField::OnKeyDown(std::int32_t key) {
  if (!m_focused) return;
  if (key == SDLK_BACKSPACE && !m_text.empty()) {
    // Steps back over continuation bytes to the lead byte. For "aé" (3 bytes) end goes from 2 to
    // 1, leaving "a".
    std::size_t end = m_text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(m_text[end]) & 0xC0) == 0x80) --end;
    // The view points into m_text; this works because SetText copies it before assigning m_text.
    SetText(std::string_view(m_text).substr(0, end));
    m_blink = 0.f;
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    // The end-edit listeners are called from OnDeselect, not here.
    Blur();
  }
}

void InputField::Refresh() {
  if (Text* t = m_textComponent.Get()) {
    // One line: a text wider than its box shows its end, where the player types, instead
    // of wrapping under the box with the caret.
    t->SetText(m_text);
    const float room = t->Rect().GetRect().width - CARET_ROOM;
    std::size_t start = 0;
    // Drops code points from the front until the rest fits. Only the shown text shrinks, m_text
    // stays whole. A box with no room skips the loop, or it would strip everything.
    while (room > 0.f && start < m_text.size() && t->PreferredWidth() > room) {
      RichText::DecodeUtf8(m_text, start);
      t->SetText(std::string_view(m_text).substr(start));
    }
  }
  if (SceneObject* p = m_placeholder.Get()) p->SetActive(m_text.empty() && !m_focused);
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Text* t = m_textComponent.Get();
  SceneObject* caret = m_caret.Get();
  if (!t || !caret) return;
  // The caret is lit for the first half of each one-second cycle; resetting m_blink to 0 on typing
  // shows it at once.
  caret->SetActive(m_focused && m_blink < 0.5f);
  if (!m_focused) return;
  const TextMesh& mesh = t->Mesh();
  RectTransform& cr = caret->Rect();
  const RectF box = t->Rect().GetRect();
  float height = t->FontSize() * 1.1f;
  Vector2 at(box.XMin(), box.Center().y);
  if (!mesh.characters.empty()) {
    const TextCharacter& last = mesh.characters.back();
    at = Vector2(last.position.x + last.advance, last.position.y + (last.ascent - last.descent) * 0.5f);
  } else {
    // Alignments run left, centre, right in threes, so value 4 gives 1, the centre.
    int h = static_cast<int>(t->Alignment()) % 3;
    at.x = h == 0 ? box.XMin() : h == 1 ? box.Center().x : box.XMax();
  }
  // The caret is a child of the text, so its position is in the text's space.
  cr.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  cr.SetPivot({0.f, 0.5f});
  cr.SetSizeDelta({4.f, height});
  // The anchor is the text's centre, hence the subtraction. The gap of 2 plus the width of 4 makes
  // up CARET_ROOM.
  cr.SetAnchoredPosition(at - t->Rect().GetRect().Center() + Vector2(2.f, 0.f));
}

void InputField::Awake() {
  Text* t = m_textComponent.Get();
  if (!t) {
    // Without a named text node, the first Text below is the field's text.
    for (SceneObject* child : Owner()->Children()) {
      if ((t = child->GetComponent<Text>())) break;
    }
    m_textComponent = t;
  }
  if (t && !m_caret) {
    SceneObject* caret = SceneObject::Create("Caret", t->Owner());
    Image* img = caret->AddComponent<Image>();
    img->SetColor(m_caretColor);
    img->SetRaycastTarget(false);
    caret->SetActive(false);
    m_caret = caret;
  }
  Refresh();
}

void InputField::Update() {
  Selectable::Update();
  if (!m_focused) return;
  m_blink += Time::UnscaledDeltaTime();
  if (m_blink >= 1.f) m_blink -= 1.f;
  PlaceCaret();
}

void InputField::Configure(const nlohmann::json& fields) {
  Selectable::Configure(fields);
  Json::Read(fields, "characterLimit", characterLimit);
  Json::Read(fields, "textComponent", m_textPath);
  Json::Read(fields, "placeholder", m_placeholderPath);
  Json::Read(fields, "caretColor", m_caretColor);
  std::string t;
  // Stored directly, so value listeners are not called for the configured text.
  if (Json::Read(fields, "text", t)) m_text = t;
}

void InputField::ResolveReferences(SceneObject& root) {
  Selectable::ResolveReferences(root);
  if (SceneObject* o = FindReference(root, m_textPath, "textComponent")) {
    m_textComponent = o->GetComponent<Text>();
    // What is typed is shown literally.
    if (Text* t = m_textComponent.Get()) t->SetRichText(false);
  }
  m_placeholder = FindReference(root, m_placeholderPath, "placeholder");
}

}  // namespace Engine
