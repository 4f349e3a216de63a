/*
 * Stores a message, then on show fits the panel to it and starts a delayed shrink to nothing.
 */
#include "ui/text/Toast.h"

#include "engine/gui/Text.h"
#include "framework/config/ConfigMgr.h"

namespace Tessera {

void Toast::Open(std::string_view key) {
  if (key.empty()) return;
  OpenMsg(ConfigMgr::Instance().GetMessage(key));
}

void Toast::OpenMsg(std::string_view text) {
  // Stored before opening, since OnShow takes the text from here.
  m_message = std::string(text);
  Open();
}

void Toast::Init() {
  Content = Find("Content");
  lb_message = Find<Engine::Text>("Content/lb_message");
  if (Engine::Text* label = lb_message.Get()) label->SetText("");
}

void Toast::OnShow() {
  Engine::SceneObject* content = Content.Get();
  Engine::Text* label = lb_message.Get();
  if (!content || !label) return;
  label->SetText(m_message);
  // The label must already hold the new text when measured; a preferred height of 60 gives a panel
  // of 100.
  content->Rect().SetSizeWithCurrentAnchors(1, label->PreferredHeight() + PADDING);
  // An earlier shrink must end before the scale is reset, or it would go on shrinking the new
  // message.
  tweener.Kill();
  content->Rect().SetLocalScale(1.f);
  // The tween's callbacks hold a Ref and check it, so they do nothing once the panel is gone.
  Engine::Ref<Engine::SceneObject> ref(content);
  tweener = Engine::Tween::To([ref] { return ref ? ref->Rect().LocalScale() : Engine::Vector3(); },
                              [ref](Engine::Vector3 s) {
                                if (Engine::SceneObject* o = ref.Get()) o->Rect().SetLocalScale(s);
                              },
                              Engine::Vector3(0.f, 0.f, 0.f), SHRINK_SECONDS)
                .SetEase(Engine::Ease::InQuart)
                .SetDelay(SHOW_SECONDS)
                .SetLink(m_SceneObject.Id());
}

}  // namespace Tessera
