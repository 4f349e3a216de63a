// Dialog: a view whose frame pops up over a shading mask. Its template holds exactly
// one child, the frame; the view manager adds the mask in front of it (child 0) and
// an input blocker behind it (child 2), so the frame is child 1.
//
// Opening: the frame grows from 0.001 to 1.1 in 0.2 s and settles at 1 in 0.05 s
// (quadratic ease-out over both), after OpenDelay, plus 0.5 s when it replaced
// another view of its layer (which animates away meanwhile). OnShow runs at once.
// Closing: the blocker swallows touches, the frame swells to 1.1 in 0.05 s and
// shrinks to 0 in 0.2 s (quartic ease-in); then AfterClose closes the view. The
// back key reaches OnBack only while the dialog is not closing.
#pragma once
#include "engine/tween/Tween.h"
#include "framework/views/BaseView.h"

namespace Tessera {

class Dialog : public BaseView {
 public:
  EViewType ViewType() const override { return EViewType::Dialog; }
  void UpdateData(int /*code*/) override {}
  // The framework does nothing on the back key; a dialog that reacts overrides this.
  void OnBack() override {}
  void Show() override;
  void Close() override;
  void Back() override;

  virtual float OpenDelay() const { return 0.f; }
  // Runs BaseView::Close() once the closing animation is over.
  virtual void AfterClose();

  // The closing animation is running.
  bool IsClosing() const { return m_closeTween.IsActive(); }

 protected:
  virtual void AfterOpenTween() {}

  Engine::Ref<Engine::SceneObject> m_Frame;
  Engine::Ref<Engine::SceneObject> m_Blank;

 private:
  void FindParts();

  Engine::Sequence m_openTween;
  Engine::Sequence m_closeTween;
};

}  // namespace Tessera
