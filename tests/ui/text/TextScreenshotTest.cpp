// A headless picture of the text widgets: countdowns, a text with links and inline
// pictures, letter spacing and a toast. Set QUILLET_SCREENSHOT_DIR to keep it.
#include <gtest/gtest.h>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/views/FullView.h"
#include "framework/views/UIMgr.h"
#include "support/PngProbe.h"
#include "support/ViewHarness.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/TimerText.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

// The hooks do nothing, so the picture shows the view's own content and what the test sets on it.
class TextSamples : public FullView {
 public:
  void Init() override {}
  void OnShow() override {}
  void UpdateData(int) override {}
  void OnClose() override {}
  void OnDestroy() override {}
};

class TextScreenshotTest : public ViewHarness {
 protected:
  // Holds the picture while the test runs; PngProbe::Keep is handed the file before the fixture
  // ends.
  TempDir m_dir;
};

TEST_F(TextScreenshotTest, CountdownLinksPicturesAndAToast) {
  TextSamples* view = UIMgr::GetView<TextSamples>();
  view->Open();
  auto* countdown = view->Find<TimerText>("Panel/TimerCard/Countdown");
  auto* shortTimer = view->Find<TimerText>("Panel/TimerCard/Short");
  ASSERT_TRUE(countdown && shortTimer);
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5, shown as 01:02:05; the 905 of the short timer are 15 *
  // 60 + 5.
  countdown->SetTime(3725.f, TimerMethod::Second);
  // Only this timer is run. Its text must still show the starting second after the three steps
  // below, so they have to stay short.
  countdown->Run();
  shortTimer->SetTime(905.f, TimerMethod::Second);
  auto* rules = view->Find<LinkImageText>("Panel/RulesCard/Rules");
  ASSERT_NE(rules, nullptr);
  Step(3);
  const std::string plain = TimerText::Format(3725.f, true, true, true, false);
  EXPECT_EQ(plain, "01:02:05");
  EXPECT_EQ(countdown->GetComponent<Engine::Text>()->GetText(), plain);
  EXPECT_EQ(shortTimer->GetComponent<Engine::Text>()->GetText(), "15m:05s");
  EXPECT_EQ(rules->HrefInfos().size(), 2u);
  ASSERT_EQ(rules->ImagesPool().size(), 2u);
  for (const auto& image : rules->ImagesPool()) EXPECT_TRUE(image->Owner()->ActiveSelf());

  UIMgr::GetView<Toast>()->OpenMsg("Challenge saved! Come back tomorrow for more coins.");
  // Gives the toast two steps after opening before the picture is taken.
  Step(2);
  const std::string file = m_dir.File("text-widgets.png");
  ASSERT_TRUE(Screenshot(file));
  PngProbe::Keep(file, "text-widgets.png");
  PngProbe shot(file);
  ASSERT_TRUE(shot.Ok());
  // The toast's panel stands out from the background below the cards.
  const Rgb panel = shot.At(200, 960 - 520), background = shot.At(200, 960 - 520 + 200);
  // The two points share x = 200 and lie at y = 440 and y = 640. Asking for a gap in brightness,
  // not exact colours, leaves room for small changes of shade.
  EXPECT_GT(panel.Luma(), background.Luma() + 40);
}

}  // namespace
}  // namespace Tessera
