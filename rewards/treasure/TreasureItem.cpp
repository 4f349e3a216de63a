/*
 * Runs one chest from its closed look through a timed opening to its resting open look. Open
 * stores the prize, locks the button and starts a routine; after the first wait that routine calls
 * back into ToOpenState with the stored type, and the stored text is shown. Init must run first,
 * because the other methods reach the parts through the refs it fills, and a part that is absent
 * is skipped. Reset stops a running opening and makes the chest ready for another Open.
 */
#include "rewards/treasure/TreasureItem.h"

#include <nlohmann/json.hpp>

#include "engine/gui/Animator.h"
#include "engine/gui/Image.h"
#include "engine/gui/JsonFields.h"
#include "engine/gui/ParticleEmitter.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/buttons/UIButton.h"

namespace Tessera {
namespace {

void ShowPart(const Engine::Ref<Engine::SceneObject>& o, bool on) {
  if (Engine::SceneObject* object = o.Get()) object->SetActive(on);
}

Engine::Routine ChestOpeningSteps(TreasureItem* item, std::function<void()> onMoneyFly) {
  // The waits add up: the second burst and the prize come at 0.45 s, the animator goes off at 0.45
  // + 1.35 = 1.80 s.
  co_await Engine::Seconds(TreasureItem::PHASE1_SECONDS);
  item->OpenEffectPhase2(item->Owner(), true);
  item->ToOpenState(item->ShownType());
  // The callback alone is tested, not the prize type, so a chest opened as UnKnown must be given
  // an empty one if nothing is to fly.
  if (onMoneyFly) onMoneyFly();
  co_await Engine::Seconds(TreasureItem::PHASE2_SECONDS);
  // The open chest rests: nothing may play the closed pose over it again.
  if (Engine::Animator* animator = item->giftAnimator.Get()) animator->SetEnabled(false);
}

}  // namespace

void TreasureItem::Configure(const nlohmann::json& fields) {
  Engine::Json::Read(fields, "bgSprite", bgSprite);
  Engine::Json::Read(fields, "bgHighLight", bgHighLight);
}

void TreasureItem::Init() {
  Engine::SceneObject* self = Owner();
  light = self->Find("Light");
  cash_reward = self->Find("Cash_Reward");
  token_reward = self->Find("Token_Reward");
  Engine::SceneObject* text = self->Find("Text");
  lb_value = text ? text->GetComponent<Engine::Text>() : nullptr;
  btn_open = self->GetComponent<UIButton>();
  background = self->GetComponent<Engine::Image>();
  Engine::SceneObject* gift = self->Find("Gift");
  giftAnimator = gift ? gift->GetComponent<Engine::Animator>() : nullptr;
}

void TreasureItem::StopOpening() {
  StopRoutine(m_phase);
  m_phase = {};
}

void TreasureItem::Reset() {
  // Comes first, so a routine still waiting cannot show the prize on a chest that has just been
  // closed.
  StopOpening();
  m_opened = false;
  m_type = TaskRewardType::UnKnown;
  if (Engine::Animator* animator = giftAnimator.Get()) {
    // A finished opening leaves the animator off, so it is switched on before the trigger.
    animator->SetEnabled(true);
    // Back to the closed pose: the default clip holds the chest as it stands shut.
    animator->SetTrigger("idle");
    animator->Sample();
  }
  OpenEffectPhase1(Owner(), false);
  OpenEffectPhase2(Owner(), false);
  ShowPart(light, false);
  ShowPart(cash_reward, false);
  ShowPart(token_reward, false);
  if (Engine::Text* text = lb_value.Get()) text->Owner()->SetActive(false);
  if (UIButton* button = btn_open.Get()) {
    button->SetEnabled();
    button->ToColor();
  }
  if (Engine::Image* image = background.Get(); image && !bgSprite.empty()) image->SetSprite(bgSprite);
}

void TreasureItem::Open(TaskRewardType rewardType, std::string prizeText, std::function<void()> onMoneyFly) {
  // A second call before Reset does nothing, so a double tap cannot restart the opening or change
  // the prize.
  if (m_opened) return;
  m_opened = true;
  m_type = rewardType;
  m_prizeText = std::move(prizeText);
  // Taken for good until the next visit, but kept in colour: the open chest is the prize.
  if (UIButton* button = btn_open.Get()) button->SetDisabled("", false, false);
  if (Engine::Animator* animator = giftAnimator.Get()) {
    animator->SetEnabled(true);
    animator->SetTrigger("open");
  }
  OpenEffectPhase1(Owner(), true);
  StopOpening();
  m_phase = StartRoutine(ChestOpeningSteps(this, std::move(onMoneyFly)));
}

void TreasureItem::ToOpenState(TaskRewardType rewardType) {
  const bool cash = rewardType == TaskRewardType::Cash;
  const bool point = rewardType == TaskRewardType::Point;
  // A type other than Cash and Point turns the light, both marks and the text off; the highlighted
  // background does not depend on the type.
  ShowPart(light, cash || point);
  ShowPart(cash_reward, cash);
  ShowPart(token_reward, point);
  if (Engine::Text* text = lb_value.Get()) {
    text->SetText(m_prizeText);
    text->Owner()->SetActive(cash || point);
  }
  if (Engine::Image* image = background.Get(); image && !bgHighLight.empty()) image->SetSprite(bgHighLight);
}

void TreasureItem::SetStars(Engine::SceneObject* t, const char* path, bool play) {
  Engine::SceneObject* stars = t ? t->Find(path) : nullptr;
  if (!stars) return;
  // The stars are made active before their emitter is asked for a burst.
  stars->SetActive(play);
  if (!play) return;
  if (auto* emitter = stars->GetComponent<Engine::ParticleEmitter>()) emitter->Burst();
}

void TreasureItem::OpenEffectPhase1(Engine::SceneObject* t, bool play) {
  SetStars(t, "Stars_1/Stars1", play);
}

void TreasureItem::OpenEffectPhase2(Engine::SceneObject* t, bool play) {
  SetStars(t, "Stars_1/Stars2", play);
}

}  // namespace Tessera
