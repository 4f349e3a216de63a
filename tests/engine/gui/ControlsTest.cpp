// Controls and drawn output: input fields, animators, particles, and what the draw
// list holds for alpha groups, grey graphics, masks and missing sprites.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/gui/Animator.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/InputField.h"
#include "engine/gui/Mask.h"
#include "engine/gui/ParticleEmitter.h"
#include "engine/gui/Text.h"
#include "engine/gui/UiSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

// Every test starts with an empty canvas named "UI", which is why the paths given to Tap, TextOf
// and IsActive begin with that name. Type and Key hand events straight to EventSystem; the tests
// then run Step before they read the outcome.
class ControlsTest : public UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    canvas = MakeCanvas("UI");
  }
  // Builds a node tree under the canvas from JSON text.
  SceneObject* Build(const char* text) {
    // The document goes in twice: as a shared pointer, which lets the tree share its ownership,
    // and as the node to start from. Malformed text makes parse throw, so a broken literal fails
    // the test here.
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    return NodeTree::Build(doc, *doc, canvas->Owner(), "test");
  }
  void Type(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event was zeroed and the last byte is never written, so the text stays terminated. SDL's
    // buffer holds 32 bytes: anything past 31 is cut without notice, so longer text has to be sent
    // in pieces.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    EventSystem::HandleSdlEvent(e);
  }
  // Sends only the key-down half; one call counts as one press.
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    EventSystem::HandleSdlEvent(e);
  }
  Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, InputFieldTakesTypedTextOnlyWhileFocused) {
  SceneObject* root = Build(R"({"name": "Field", "rect": {"sizeDelta": [600, 100]},
      "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text", "placeholder": "Hint",
                      "characterLimit": 6}],
      "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    "components": [{"type": "Text"}]},
                   {"name": "Hint", "components": [{"type": "Text", "text": "code"}]}]})");
  auto* field = root->GetComponent<InputField>();
  std::string ended;
  field->OnEndEdit().Add([&](const std::string& s) { ended = s; });
  Step();
  // Nothing has tapped the field yet, so these letters must be dropped and the placeholder must
  // stay visible.
  Type("ignored");
  Step();
  EXPECT_EQ(field->GetText(), "");
  EXPECT_TRUE(IsActive("UI/Field/Hint"));
  Tap("UI/Field");
  EXPECT_TRUE(field->IsFocused());
  Type("ab<b>");
  // The hex escape ends at A9 because x is not a hex digit; a letter from a to f in that place
  // would be read as part of the escape.
  Type("\xC3\xA9xyz");  // cut at six characters
  Step();
  // "ab<b>" takes five of the six places and the accented letter the sixth, so xyz is lost. That
  // letter is two bytes long, giving seven bytes in all: the limit counts characters, not bytes.
  EXPECT_EQ(field->GetText(), "ab<b>\xC3\xA9");
  EXPECT_EQ(TextOf("UI/Field/Text"), "ab<b>\xC3\xA9");
  EXPECT_FALSE(root->Find("Text")->GetComponent<Text>()->RichTextEnabled())
      << "typed mark-up is shown as typed";
  // One press removes both bytes of the accented letter; removing a single byte would leave broken
  // UTF-8.
  Key(SDLK_BACKSPACE);
  Step();
  EXPECT_EQ(field->GetText(), "ab<b>");
  // Return closes the edit: focus goes and the end-edit handler gets the final text.
  Key(SDLK_RETURN);
  Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, "ab<b>");
}

// The field keeps the whole text while its Text component shows only a tail that fits. The child's
// anchors stretch with no size delta, so it has the field's width of 300.
TEST_F(ControlsTest, AnInputFieldTooNarrowForItsTextShowsTheEndOnOneLine) {
  SceneObject* root = Build(R"({"name": "Field", "rect": {"sizeDelta": [300, 100]},
      "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text"}],
      "children": [{"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    "components": [{"type": "Text", "fontSize": 40, "alignment": "MiddleCenter"}]}]})");
  auto* field = root->GetComponent<InputField>();
  Text* text = root->Find("Text")->GetComponent<Text>();
  Step();
  Tap("UI/Field");
  Type("short");
  Step();
  EXPECT_EQ(TextOf("UI/Field/Text"), "short");
  const std::string typed = "short" + std::string(40, 'x') + "END";
  // A text input event holds a few letters at a time, as a keyboard sends them.
  for (std::size_t at = 5; at < typed.size(); at += 8) Type(typed.substr(at, 8).c_str());
  Step();
  EXPECT_EQ(field->GetText(), typed);
  const std::string shown = TextOf("UI/Field/Text");
  // Has to stop the test on failure: if shown were longer than typed, the unsigned subtraction
  // below would wrap and substr would throw.
  ASSERT_LT(shown.size(), typed.size());
  EXPECT_EQ(typed.substr(typed.size() - shown.size()), shown) << "the end of what was typed";
  EXPECT_LE(text->PreferredWidth(), 300.f);
  // All on one line: every letter at the same height.
  const TextMesh& mesh = text->Mesh();
  // With no characters the loop below would check nothing and front() would be undefined.
  ASSERT_FALSE(mesh.characters.empty());
  for (const TextCharacter& c : mesh.characters) EXPECT_EQ(c.position.y, mesh.characters.front().position.y);
  // Taking letters away shows more of the start again.
  for (int i = 0; i < 44; ++i) Key(SDLK_BACKSPACE);
  // 5 + 40 + 3 = 48 letters were typed; 44 backspaces leave four, short enough to be shown whole.
  Step();
  EXPECT_EQ(TextOf("UI/Field/Text"), "shor");
}

// Keys are pairs of time in seconds and value. A track's path names a child of the animator's
// object, and the empty path means that object itself.
TEST_F(ControlsTest, AnimatorPlaysKeyframesOnTriggers) {
  SceneObject* root =
      Build(R"({"name": "Popup", "components": [{"type": "Animator", "triggers": {"Show": "Pop"},
      "clips": {"Pop": {"tracks": [{"path": "Frame", "property": "scale", "keys": [[0, 0], [0.5, 1.2], [1, 1]]},
                                   {"path": "", "property": "y", "keys": [[0, -100], [1, 0]]}]}}}],
      "children": [{"name": "Frame"}]})");
  auto* animator = root->GetComponent<Animator>();
  SceneObject* frame = root->Find("Frame");
  std::string finished;
  animator->OnClipFinished().Add([&](const std::string& clip) { finished = clip; });
  // A trigger without an entry in the map is refused by the return value.
  EXPECT_FALSE(animator->SetTrigger("Hide"));
  ASSERT_TRUE(animator->SetTrigger("Show"));
  // The first key applies as soon as the trigger is set, before a frame has run.
  EXPECT_FLOAT_EQ(frame->Rect().LocalScale().x, 0.f);
  Frames(15, 1.0 / 60.0);  // 0.25 s
  // A quarter second is halfway from the key at 0 to the key at 0.5, so linear blending gives 0.5
  // x 1.2 = 0.6. The y track is a quarter through: -100 + 25 = -75.
  EXPECT_NEAR(frame->Rect().LocalScale().x, 0.6f, 1e-3f);
  EXPECT_NEAR(root->Rect().AnchoredPosition().y, -75.f, 1e-2f);
  // This brings the total to 1.25 s, past the last key at 1 s. The clip must stop, hold its final
  // values and report its name.
  Frames(60, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(frame->Rect().LocalScale().y, 1.f);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(finished, "Pop");
}

TEST_F(ControlsTest, ParticlesLiveInAFixedPoolAndDie) {
  SceneObject* o = MakeRect("Confetti", canvas->Owner(), {10, 10});
  auto* emitter = o->AddComponent<ParticleEmitter>();
  emitter->maxParticles = 50;
  emitter->lifetime = {0.5f, 0.5f};
  // Asks for 80 with room for 50: the surplus is dropped and the pool does not grow. Each live
  // particle then draws one quad.
  emitter->Burst(80);
  EXPECT_EQ(emitter->AliveCount(), 50);
  Step();
  const int quads = UiSystem::BuildDrawList().QuadCount();
  EXPECT_EQ(quads, 50);
  Frames(40);
  EXPECT_EQ(emitter->AliveCount(), 0);
  EXPECT_EQ(UiSystem::BuildDrawList().QuadCount(), 0);
}

TEST_F(ControlsTest, DrawListCarriesGroupAlphaGreyAndClip) {
  SceneObject* panel = MakeRect("Panel", canvas->Owner(), {400, 400});
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  SceneObject* inner = MakeRect("Inner", panel, {200, 200});
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // An image that was never given a sprite still draws a plain coloured quad, unlike one whose
  // sprite cannot be found.
  auto* image = inner->AddComponent<Image>();
  image->SetColor(Color(1, 0, 0, 1));
  // Each list is read before the next build, so no check relies on an older reference keeping its
  // contents.
  const DrawList& list = UiSystem::BuildDrawList();
  ASSERT_EQ(list.QuadCount(), 1);
  EXPECT_EQ(list.Vertices()[0].r, 255);
  // 0.5 x 0.5 x 255 = 63.75, which rounds to 64. Nested groups multiply, and the colour channels
  // are left alone.
  EXPECT_EQ(list.Vertices()[0].a, 64) << "0.5 x 0.5 of full alpha";
  // The quad covers 200 x 200 pixels around the screen centre (y flipped).
  EXPECT_FLOAT_EQ(list.Vertices()[0].x, 440.f);
  // From the centre (540, 960), half the size gives 540 - 100 = 440 and 960 + 100 = 1060, the
  // lower-left corner when y runs down.
  EXPECT_FLOAT_EQ(list.Vertices()[0].y, 1060.f);
  image->SetGrey(true);
  const DrawList& grey = UiSystem::BuildDrawList();
  EXPECT_EQ(grey.Vertices()[0].r, grey.Vertices()[0].g);
  EXPECT_EQ(grey.Vertices()[0].g, grey.Vertices()[0].b);
  // With its graphic hidden the mask adds no quad, so a single command remains. The panel is then
  // narrowed to 100, less than the image's 200, and the clip must follow the panel.
  panel->AddComponent<Mask>()->showGraphic = false;
  panel->Rect().SetSizeDelta({100, 400});
  const DrawList& clipped = UiSystem::BuildDrawList();
  ASSERT_EQ(clipped.Commands().size(), 1u);
  EXPECT_TRUE(clipped.Commands()[0].clipped);
  EXPECT_FLOAT_EQ(clipped.Commands()[0].clip.width, 100.f);
}

TEST_F(ControlsTest, MissingSpriteAndReferenceAreLoggedOnceAndDrawNothing) {
  SceneObject* root = Build(R"({"name": "Broken", "rect": {"sizeDelta": [100, 100]},
      "components": [{"type": "Image", "sprite": "NoSuchAtlas/x"}, {"type": "Toggle", "graphic": "Nowhere"}],
      "children": [{"name": "Icon", "components": [{"type": "Image", "sprite": "Common/no_such_sprite"}]}]})");
  ASSERT_NE(root, nullptr);
  // A second tree asks for the same missing atlas, which must not add another log line.
  Build(R"({"name": "Again", "components": [{"type": "Image", "sprite": "NoSuchAtlas/x"}]})");
  int atlasLines = 0;
  for (const auto& line : LogLines())
    atlasLines += line.find("sprite atlas \"NoSuchAtlas\" not found") != std::string::npos;
  EXPECT_EQ(atlasLines, 1);
  EXPECT_TRUE(Logged("sprite \"no_such_sprite\" not found in atlas \"Common\""));
  EXPECT_TRUE(Logged("reference \"Nowhere\" (graphic of Toggle"));
  EXPECT_EQ(UiSystem::BuildDrawList().QuadCount(), 0);
  Step();  // and the frame goes on
}

}  // namespace
