/*
 * Plays the opening and closing animations of a pop-up view by scaling its frame, and uses the
 * scale of the input blocker as a switch: 0 while the dialog is usable, 1 once closing has begun.
 * Show registers with the manager, resets both scales, starts the opening sequence and calls
 * OnShow without waiting for it. Close only starts the shrinking; the real close happens in
 * AfterClose, when that sequence completes.
 */
#include "framework/views/Dialog.h"

#include "framework/views/UIMgr.h"

namespace Tessera {
namespace {

// Getter and setter look the target up through the Ref at each call, so a tween that outlives its
// object reads scale 1 and writes nothing.
Engine::Tween ScaleTo(const Engine::Ref<Engine::SceneObject>& target, float scale, float duration) {
  return Engine::Tween::To(
      [target] {
        Engine::SceneObject* o = target.Get();
        return o ? o->Rect().LocalScale() : Engine::Vector3(1.f, 1.f, 1.f);
      },
      [target](Engine::Vector3 s) {
        if (Engine::SceneObject* o = target.Get()) o->Rect().SetLocalScale(s);
      },
      Engine::Vector3(scale, scale, scale), duration);
}

void SetScale(const Engine::Ref<Engine::SceneObject>& target, float scale) {
  if (Engine::SceneObject* o = target.Get()) o->Rect().SetLocalScale(scale);
}

}  // namespace

void Dialog::FindParts() {
  Engine::SceneObject* go = m_SceneObject.Get();
  if (!go) return;
  // The indices hold only after UIMgr::LoadView has added the mask and the blocker around the
  // frame.
  if (!m_Frame) m_Frame = go->Child(1);
  if (!m_Blank) m_Blank = go->Child(2);
}

void Dialog::Show() {
  if (!Activate()) return;
  IView* previous = UIMgr::Instance() ? UIMgr::Instance()->ShowView(this) : nullptr;
  FindParts();
  // Opened again while closing: the pending close must not shut the dialog afterwards.
  m_closeTween.Kill();
  m_openTween.Kill();
  SetScale(m_Frame, 0.001f);
  SetScale(m_Blank, 0.f);

  float delay = 0.f;
  // With an OpenDelay of 0.3 the frame waits 0.8 s after replacing a view, and 0.3 s otherwise.
  if (previous) {
    delay = OpenDelay() + 0.5f;
  } else if (OpenDelay() > 0.f) {
    delay = OpenDelay();
  }
  m_openTween = Engine::Tween::Sequence()
                    .Append(ScaleTo(m_Frame, 1.1f, 0.2f).SetEase(Engine::Ease::Linear))
                    .Append(ScaleTo(m_Frame, 1.f, 0.05f).SetEase(Engine::Ease::Linear))
                    .SetEase(Engine::Ease::OutQuad)
                    .SetDelay(delay)
                    .SetLink(m_SceneObject.Id())
                    .OnComplete([this] { AfterOpenTween(); });
  OnShow();
}

void Dialog::Close() {
  Engine::SceneObject* go = m_SceneObject.Get();
  // A second Close during the animation is ignored, so the shrinking does not restart.
  if (!go || !go->ActiveSelf() || IsClosing()) return;
  FindParts();
  m_openTween.Kill();
  SetScale(m_Blank, 1.f);
  m_closeTween = Engine::Tween::Sequence()
                     .Append(ScaleTo(m_Frame, 1.1f, 0.05f).SetEase(Engine::Ease::Linear))
                     .Append(ScaleTo(m_Frame, 0.f, 0.2f).SetEase(Engine::Ease::Linear))
                     .SetEase(Engine::Ease::InQuart)
                     .SetLink(m_SceneObject.Id())
                     .OnComplete([this] { AfterClose(); });
}

void Dialog::AfterClose() {
  BaseView::Close();
}

void Dialog::Back() {
  Engine::SceneObject* blank = m_Blank.Get();
  // The blocker stays at scale 1 from Close until the next Show.
  if (blank && blank->Rect().LocalScale().x != 0.f) return;
  OnBack();
}

}  // namespace Tessera
