// Toast: a short message over everything that shrinks away after two seconds. One
// view, made once and reused; opening it again while it shows replaces the text and
// restarts the two seconds. It stays open (shrunk) until the next message.
//
//   UIMgr::GetView<Toast>()->Open("net_error");     // a key of the message table
//   UIMgr::GetView<Toast>()->OpenMsg("Saved!");      // a text as it is
//
// Template "UI/Toast": "Content" (the panel, its height follows the text) with the
// text "Content/lb_message".
#pragma once
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "framework/views/BaseView.h"

namespace Engine {
class Text;
}

namespace Tessera {

class Toast : public BaseView {
 public:
  static constexpr float SHOW_SECONDS = 2.f;
  static constexpr float SHRINK_SECONDS = 0.1f;
  static constexpr float PADDING = 40.f;

  EViewType ViewType() const override { return EViewType::Toast; }

  using BaseView::Open;
  // The message of key from the message table; an empty key shows nothing.
  void Open(std::string_view key);
  void OpenMsg(std::string_view text);
  const std::string& Message() const { return m_message; }

  void Init() override;
  void OnShow() override;
  void UpdateData(int /*code*/) override {}
  void OnClose() override {}
  void OnDestroy() override {}

 private:
  Engine::Ref<Engine::SceneObject> Content;
  Engine::Ref<Engine::Text> lb_message;
  std::string m_message;
  Engine::Tween tweener;
};

}  // namespace Tessera
