// TreasureItem: one chest of the treasure screen. Closed it shows the chest on its
// plain background; opening plays the chest's "open" animation with a first burst of
// stars, and 0.45 s later a second burst, the light, the prize mark (cash or points),
// the prize text and the highlighted background, when the prize icons start to fly.
// 1.35 s after that the chest's animator is switched off, so the open chest rests.
//
// Template parts (paths below the chest): "Light", "Gift" (with the Animator whose
// "open" trigger plays the opening and whose default clip is the closed chest),
// "Cash_Reward", "Token_Reward", "Text" (the prize), "Stars_1/Stars1" and
// "Stars_1/Stars2" (particle emitters); the chest's own UIButton and Image.
// Fields: "bgSprite", "bgHighLight" (sprites of the closed and the open background).
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "rewards/currency/TaskRewardType.h"

namespace Engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace Tessera {

class UIButton;

class TreasureItem : public Engine::Component {
 public:
  static constexpr float PHASE1_SECONDS = 0.45f;
  static constexpr float PHASE2_SECONDS = 1.35f;

  TreasureItem() { SetReceivesUpdates(false); }

  std::string bgSprite;
  std::string bgHighLight;
  Engine::Ref<Engine::SceneObject> light;
  Engine::Ref<Engine::SceneObject> cash_reward;
  Engine::Ref<Engine::SceneObject> token_reward;
  Engine::Ref<Engine::Text> lb_value;
  Engine::Ref<UIButton> btn_open;
  Engine::Ref<Engine::Image> background;
  Engine::Ref<Engine::Animator> giftAnimator;

  // Finds the parts (once per chest, the copies included).
  void Init();
  // Closed again: animator on and at its closed pose, stars, light, marks and text
  // hidden, button enabled in its normal colour, background bgSprite.
  void Reset();
  // Plays the opening with this prize: rewardType Cash or Point shows that mark and
  // text (UnKnown: an empty chest, nothing shown or flown); onMoneyFly starts the
  // icons once the chest stands open. The button stops taking taps at once, without
  // greying. The view has drawn and counted the prize already.
  void Open(TaskRewardType rewardType, std::string prizeText, std::function<void()> onMoneyFly);
  // The open look at once (light, mark, text, highlighted background).
  void ToOpenState(TaskRewardType rewardType);
  // The star effects below t: "Stars_1/Stars1" (phase 1) and "Stars_1/Stars2" (phase 2).
  void OpenEffectPhase1(Engine::SceneObject* t, bool play);
  void OpenEffectPhase2(Engine::SceneObject* t, bool play);

  bool IsOpened() const { return m_opened; }
  TaskRewardType ShownType() const { return m_type; }

  void Configure(const nlohmann::json& fields) override;

 private:
  void SetStars(Engine::SceneObject* t, const char* path, bool play);
  void StopOpening();

  Engine::RoutineHandle m_phase;
  TaskRewardType m_type = TaskRewardType::UnKnown;
  std::string m_prizeText;
  bool m_opened = false;
};

}  // namespace Tessera
