/*
 * Drives UIAnimation in fixed quarter-second frames and compares the animated property with values
 * worked out by hand. A factory call puts the animation on a scene object, Play starts it, and
 * Step moves time on until the property, the callbacks or the component list can be checked. An
 * animation made by a factory removes itself when its last pass ends, so pointers to it must not
 * be used after that. The tests also cover delays, loops, reuse of a running animation, control by
 * id, text swaps and set-up from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/Program.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "ui/animation/UIAnimation.h"

namespace Tessera {
namespace {

using Engine::Color;
using Engine::Vector2;
using Type = UIAnimation::Type;

// Frames of a quarter second: every time below is exact in binary.
constexpr double kStep = 0.25;

// Gives each test one bare scene object; a test adds the Image, CanvasGroup or Text that its
// animation needs.
class UIAnimationTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The name matters: the callback test and the expected log lines both look for "Badge".
    element = Engine::SceneObject::Create("Badge");
  }
  void Step(int n = 1) { Frames(n, kStep); }
  // The cast picks out the animations, and each true adds 1. A finished animation counts until the
  // end of its frame, because it is first marked destroyed and removed later.
  int AnimationCount() const {
    int n = 0;
    for (const auto& c : element->Components()) n += dynamic_cast<UIAnimation*>(c.get()) != nullptr;
    return n;
  }

  Engine::SceneObject* element = nullptr;
};

TEST_F(UIAnimationTest, EveryTypeWritesItsPropertyAndLeavesTheRest) {
  auto* image = element->AddComponent<Engine::Image>();
  auto* group = element->AddComponent<Engine::CanvasGroup>();
  auto& rect = element->Rect();
  // The paired values differ, so writing the wrong axis would show: animating x must leave y at 7,
  // and animating the width must leave the height at 60.
  rect.SetAnchoredPosition({5.f, 7.f});
  rect.SetSizeDelta({50.f, 60.f});
  rect.SetLocalScale(Engine::Vector3(2.f, 3.f, 1.f));
  struct Case {
    Type type;
    // A plain function pointer is enough because the readers capture nothing; the object is passed
    // in.
    float (*read)(Engine::SceneObject&);
  } cases[] = {
      {Type::PositionX, [](Engine::SceneObject& o) { return o.Rect().AnchoredPosition().x; }},
      {Type::PositionY, [](Engine::SceneObject& o) { return o.Rect().AnchoredPosition().y; }},
      {Type::ScaleX, [](Engine::SceneObject& o) { return o.Rect().LocalScale().x; }},
      {Type::ScaleY, [](Engine::SceneObject& o) { return o.Rect().LocalScale().y; }},
      {Type::RotationZ, [](Engine::SceneObject& o) { return o.Rect().LocalRotationZ(); }},
      {Type::Width, [](Engine::SceneObject& o) { return o.Rect().SizeDelta().x; }},
      {Type::Height, [](Engine::SceneObject& o) { return o.Rect().SizeDelta().y; }},
      {Type::Alpha, [](Engine::SceneObject& o) { return o.GetComponent<Engine::CanvasGroup>()->Alpha(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(UIAnimation::TypeName(c.type));
    // Alpha gets a range inside 0 to 1; the other properties run from 10 to 30.
    const float from = c.type == Type::Alpha ? 0.2f : 10.f, to = c.type == Type::Alpha ? 0.6f : 30.f;
    // With false the given start is used and not the current value. PositionX stands at 5 here,
    // yet half way it must read (10 + 30) / 2 = 20, where a start from 5 would give 17.5.
    UIAnimation* a = UIAnimation::CreateAnimation(c.type, *element, false, from, to, 1.f);
    a->Play();
    Step(2);
    EXPECT_FLOAT_EQ(c.read(*element), (from + to) / 2.f);
    Step(2);
    EXPECT_FLOAT_EQ(c.read(*element), to);
    // The component is gone at this point, so a must not be touched again.
    EXPECT_EQ(AnimationCount(), 0) << "made by code: gone once its pass ended";
    if (c.type == Type::PositionX) {
      EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 7.f);
    }
    if (c.type == Type::Width) {
      EXPECT_FLOAT_EQ(rect.SizeDelta().y, 60.f);
    }
  }
  // The cases ran on the same object, so these end values also show that later animations, and the
  // removal of the earlier ones, left them alone.
  EXPECT_FLOAT_EQ(rect.LocalScale().y, 30.f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);
  UIAnimation* colour = UIAnimation::Color(*image, Color{1, 0, 0, 1}, Color{0, 0, 1, 0}, 1.f);
  colour->Play();
  Step(2);
  // All four channels move, alpha included. The extra parentheses keep the macro from splitting
  // the braces at their commas.
  EXPECT_EQ(image->GetColor(), (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST_F(UIAnimationTest, StylesEaseTheFactorAndCustomCurvesOvershootNumbersButNotColours) {
  auto* image = element->AddComponent<Engine::Image>();
  // The expected values are the eased half-time factor times 8: 0.5 gives 4, 0.5^3 = 0.125 gives
  // 1, 1 - 0.125 = 0.875 gives 7, and the curve's middle key of 1.5 gives 12.
  struct Case {
    UIAnimation::Style style;
    float expected;  // at half time, from 0 to 8
  } cases[] = {{UIAnimation::Style::Linear, 4.f},
               {UIAnimation::Style::EaseIn, 1.f},
               {UIAnimation::Style::EaseOut, 7.f},
               {UIAnimation::Style::Custom, 12.f}};
  for (const Case& c : cases) {
    UIAnimation* a = UIAnimation::PositionX(element->Rect(), 0.f, 8.f, 1.f);
    a->style = c.style;
    // Set for every style, so the first three cases also show that the curve has no effect unless
    // the style is Custom.
    a->animationCurve =
        Engine::EaseCurve({{0.f, 0.f}, {0.5f, 1.5f}, {1.f, 1.f}}, Engine::EaseCurve::Mode::Linear);
    a->Play();
    Step(2);
    EXPECT_FLOAT_EQ(element->Rect().AnchoredPosition().x, c.expected) << static_cast<int>(c.style);
    // Plays the pass to its end so that the component removes itself and the next case starts with
    // a new one.
    Step(2);
  }
  UIAnimation* colour = UIAnimation::Color(*image, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 1.f);
  colour->style = UIAnimation::Style::Custom;
  colour->animationCurve =
      Engine::EaseCurve({{0.f, 0.f}, {0.5f, 1.5f}, {1.f, 1.f}}, Engine::EaseCurve::Mode::Linear);
  colour->Play();
  Step(2);
  // The curve gives 1.5 here as well, but a colour stops at its end value where a position runs
  // past it.
  EXPECT_EQ(image->GetColor(), (Color{1, 1, 1, 1})) << "clamped";
}

TEST_F(UIAnimationTest, ADurationOfZeroEndsInTheFirstFrameAndRemovesItselfAfterTheCallbacks) {
  // With no duration there is no fraction of a pass to work out; the first frame has to write the
  // end value 9 directly.
  UIAnimation* a = UIAnimation::PositionY(element->Rect(), 3.f, 9.f, 0.f);
  std::vector<std::string> calls;
  a->OnAnimationFinished.push_back([&](Engine::SceneObject* e) {
    calls.push_back(e->Name());
    // Marked at once: a new animation of the type is a fresh component.
    EXPECT_TRUE(UIAnimation::GetAnimation(*e, Type::PositionY)->isDestroyed);
    // This adds a second animation that is not played. It is the one still counted after the
    // frame.
    EXPECT_NE(UIAnimation::PositionY(e->Rect(), 1.f, 1.f), UIAnimation::GetAnimation(*e, Type::PositionY));
  });
  a->Play();
  Step();
  EXPECT_FLOAT_EQ(element->Rect().AnchoredPosition().y, 9.f);
  EXPECT_EQ(calls, std::vector<std::string>{"Badge"});
  EXPECT_EQ(AnimationCount(), 1) << "the finished one is gone at the end of the frame";
}

TEST_F(UIAnimationTest, StopDuringTheDelayStillStartsThePass) {
  UIAnimation* a = UIAnimation::PositionX(element->Rect(), 0.f, 4.f, 1.f);
  a->startDelay = 0.5f;
  a->Play();
  // Stop comes while the animation is only waiting, and it does not cancel the wait.
  a->Stop();
  Step(2);  // the delay ends in the routine pass of the second frame
  EXPECT_TRUE(a->IsPlaying());
  Step();
  // The frame that ends the delay adds no progress, so only one frame counts: 0.25 of the way from
  // 0 to 4 is 1.
  EXPECT_FLOAT_EQ(element->Rect().AnchoredPosition().x, 1.f);
}

TEST_F(UIAnimationTest, StartOnFirstFrameWritesTheStartDuringTheDelay) {
  element->Rect().SetAnchoredPosition({9.f, 0.f});
  UIAnimation* a = UIAnimation::PositionX(element->Rect(), 2.f, 4.f, 1.f);
  a->startDelay = 0.5f;
  a->startOnFirstFrame = true;
  a->Play();
  // No frame has run yet, so Play itself moved the object from 9 to 2.
  EXPECT_FLOAT_EQ(element->Rect().AnchoredPosition().x, 2.f);
}

TEST_F(UIAnimationTest, LoopsRepeatOrReverseAndWaitTheDelayEveryPass) {
  // Reverse: the current value is read once, then the two values ping-pong.
  element->Rect().SetAnchoredPosition({10.f, 0.f});
  // This form takes only the end value and the duration; the start is the current position, 10.
  UIAnimation* a = UIAnimation::PositionX(element->Rect(), 20.f, 1.f);
  a->loopType = UIAnimation::LoopType::Reverse;
  a->Play();
  Step(4);
  // After four frames the first pass is over and the ends are already swapped, so the next pass
  // runs from 20 to 10 and reads 15 half way.
  EXPECT_FLOAT_EQ(a->fromValue, 20.f);
  EXPECT_FLOAT_EQ(a->toValue, 10.f);
  EXPECT_FALSE(a->useCurrentFrom);
  Step(2);
  EXPECT_FLOAT_EQ(element->Rect().AnchoredPosition().x, 15.f);
  Step(2);
  EXPECT_FLOAT_EQ(element->Rect().AnchoredPosition().x, 10.f);
  // A loop does not end by itself, so it is stopped before the next part steps time again.
  a->Stop();

  // Repeat with the current value: every pass starts where the last one ended.
  auto* other = Engine::SceneObject::Create("Other");
  other->Rect().SetLocalRotationZ(0.f);
  UIAnimation* r = UIAnimation::RotationZ(other->Rect(), 90.f, 1.f);
  r->loopType = UIAnimation::LoopType::Repeat;
  r->Play();
  Step(2);
  EXPECT_FLOAT_EQ(other->Rect().LocalRotationZ(), 45.f);
  Step(2);
  EXPECT_FLOAT_EQ(r->fromValue, 90.f) << "the next pass starts from the end value";
  Step(2);
  // Half way through the second pass, which runs from 90 to 90. A pass that started from 0 again
  // would read 45 here.
  EXPECT_FLOAT_EQ(other->Rect().LocalRotationZ(), 90.f);
  r->Stop();

  // Every pass waits the start delay again.
  auto* third = Engine::SceneObject::Create("Third");
  UIAnimation* d = UIAnimation::Width(third->Rect(), 0.f, 8.f, 0.5f);
  d->loopType = UIAnimation::LoopType::Repeat;
  d->startDelay = 0.5f;
  d->Play();
  // Two frames of delay, then two frames of movement: the width reaches 8 after the fourth frame
  // and the second delay begins.
  Step(2);
  EXPECT_TRUE(d->IsPlaying());
  Step(2);
  EXPECT_FLOAT_EQ(third->Rect().SizeDelta().x, 8.f);
  EXPECT_FALSE(d->IsPlaying()) << "waiting again";
  Step(1);
  // During the second delay the width stays at 8 and does not jump back to the start value 0.
  EXPECT_FLOAT_EQ(third->Rect().SizeDelta().x, 8.f);
}

TEST_F(UIAnimationTest, CreatingAColourAnimationReusesTheRunningOneWithItsSettings) {
  auto* image = element->AddComponent<Engine::Image>();
  UIAnimation* first = UIAnimation::Color(*image, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 1.f);
  first->style = UIAnimation::Style::EaseOut;
  int finished = 0;
  first->OnAnimationFinished.push_back([&](Engine::SceneObject*) { ++finished; });
  first->Play();
  Step();
  // The first pass is a quarter done. The call returns the same component with a new target and
  // duration, starting from the colour reached so far, and keeps its style and callbacks.
  UIAnimation* second = UIAnimation::Color(*image, Color{1, 0, 0, 1}, 0.5f);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->style, UIAnimation::Style::EaseOut);
  EXPECT_TRUE(second->useCurrentFrom);
  EXPECT_FLOAT_EQ(second->duration, 0.5f);
  second->Play();
  Step(2);
  // Only the second pass reached its end; replacing the first did not count as finishing it.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(UIAnimationTest, PlayingWithoutTheNeededPartLogsAndPlaysNothing) {
  UIAnimation::CreateAnimation(Type::Alpha, *element, false, 0.f, 1.f, 1.f)->Play();
  UIAnimation::CreateColorAnimation(*element, true, Color{}, Color{}, 1.f)->Play();
  EXPECT_TRUE(
      Logged("E: [UIAnimation] Cannot play Alpha animation on SceneObject Badge: There is no CanvasGroup "
             "component."));
  EXPECT_TRUE(Logged(
      "E: [UIAnimation] Cannot play Color animation on SceneObject Badge: There is no Graphic component."));
  // The component is still there after the refused Play, so the lookup finds it; it is just not
  // playing.
  EXPECT_FALSE(UIAnimation::GetAnimation(*element, Type::Alpha)->IsPlaying());
}

TEST_F(UIAnimationTest, AnimationsById) {
  auto* a = element->AddComponent<UIAnimation>();
  auto* b = element->AddComponent<UIAnimation>();
  auto* c = element->AddComponent<UIAnimation>();
  a->id = b->id = "pulse";
  c->id = "other";
  // Long enough that no animation finishes and removes itself during the test.
  for (auto* x : {a, b, c}) x->duration = 10.f;
  // The matches come back in the order the components were added.
  EXPECT_EQ(UIAnimation::GetAnimationsById(*element, "pulse"), (std::vector<UIAnimation*>{a, b}));
  UIAnimation::PlayAllById(*element, "pulse");
  EXPECT_TRUE(a->IsPlaying() && b->IsPlaying() && !c->IsPlaying());
  UIAnimation::StopAllById(*element, "pulse");
  EXPECT_FALSE(a->IsPlaying() || b->IsPlaying());
  UIAnimation::DestroyAllAnimations(*element);
  // Destroying marks all three at once, but they leave the component list only with the next
  // frame.
  EXPECT_TRUE(a->isDestroyed && b->isDestroyed && c->isDestroyed);
  Step();
  EXPECT_EQ(AnimationCount(), 0);
}

TEST_F(UIAnimationTest, SwapTextFadesOutChangesTheTextAndFadesBackIn) {
  auto* text = element->AddComponent<Engine::Text>();
  text->SetText("old");
  text->SetColor(Color{0.2f, 0.4f, 0.6f, 1.f});
  // The second is shared by both halves: two frames fade the old text out, the text changes at
  // alpha 0, and two frames fade the new one in. Red, green and blue must come back unchanged.
  UIAnimation::SwapText(*text, "new", 1.f);
  Step(1);
  EXPECT_EQ(text->GetText(), "old");
  EXPECT_LT(text->GetColor().a, 1.f);
  Step(1);
  EXPECT_EQ(text->GetText(), "new");
  EXPECT_FLOAT_EQ(text->GetColor().a, 0.f);
  Step(2);
  EXPECT_EQ(text->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1.f}));
}

TEST_F(UIAnimationTest, ConfiguredOnASceneObjectItPlaysWhenItStarts) {
  // Must come before Build, which has to find the component types by the names in the JSON.
  Desktop::RegisterAllTypes();
  auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"name": "Pulse",
      "components": [{"type": "CanvasGroup"}, {"type": "UIAnimation", "id": "pulse", "animType": "Alpha",
        "loopType": "Reverse", "style": "Custom", "duration": 1, "fromValue": 0.25, "toValue": 0.75,
        "playOnStart": true, "animationCurve": {"keys": [[0, 0], [1, 1]], "mode": "Linear"}}]})"));
  Engine::SceneObject* pulse = Engine::NodeTree::Build(doc, *doc, nullptr, "test");
  Step(2);
  // The custom curve is a straight line from (0, 0) to (1, 1), so half of the one-second pass
  // gives the middle of 0.25 and 0.75.
  EXPECT_FLOAT_EQ(pulse->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f);
  // A quarter into the second pass: on its way back down (a Repeat would be at 0.375).
  Step(3);
  EXPECT_FLOAT_EQ(pulse->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.75f - 0.5f * 0.25f);
}

}  // namespace
}  // namespace Tessera
