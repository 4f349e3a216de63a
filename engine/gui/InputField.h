// InputField: single-line text entry. Tapping it selects it (keyboard focus: SDL
// text input starts; on a phone the on-screen keyboard opens); typed text is
// appended at the end, Backspace removes the last character, Return ends the edit.
// The text is shown by the Text node "textComponent" (the placeholder node is shown
// while the text is empty); a blinking caret is drawn after the last character. A text
// wider than its box shows only its end.
#pragma once
#include <string>
#include <string_view>

#include "engine/gui/Listeners.h"
#include "engine/gui/Selectable.h"

namespace Engine {

class Text;
class Image;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ITextInputHandler,
                   public ISelectHandler {
 public:
  const std::string& GetText() const { return m_text; }
  // Shows the text (cut to characterLimit) and notifies value listeners if it changed.
  void SetText(std::string_view text);
  int characterLimit = 0;  // 0: none
  bool IsFocused() const { return m_focused; }
  void Focus();
  void Blur();

  Listeners<const std::string&>& OnValueChanged() { return m_onValueChanged; }
  Listeners<const std::string&>& OnEndEdit() { return m_onEndEdit; }

  void OnPointerClick(PointerEventData& e) override;
  void OnTextInput(const char* utf8) override;
  void OnKeyDown(std::int32_t key) override;
  void OnSelect() override;
  void OnDeselect() override;

  // "text", "characterLimit", "textComponent": path, "placeholder": path,
  // "caretColor", plus the Selectable fields.
  void Configure(const nlohmann::json& fields) override;
  void ResolveReferences(SceneObject& root) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  void PlaceCaret();

  std::string m_text;
  bool m_focused = false;
  float m_blink = 0.f;
  Color m_caretColor{0.23f, 0.16f, 0.55f, 1.f};
  std::string m_textPath, m_placeholderPath;
  Ref<Text> m_textComponent;
  Ref<SceneObject> m_placeholder;
  Ref<SceneObject> m_caret;
  Listeners<const std::string&> m_onValueChanged;
  Listeners<const std::string&> m_onEndEdit;
};

}  // namespace Engine
