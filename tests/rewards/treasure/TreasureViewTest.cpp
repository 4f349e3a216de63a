// The treasure screen over the desktop host: prizes follow the plan in the order the
// chests are opened, whichever chest is tapped; the header counts only the cash the
// rows can still pay; a video buys three more keys, a refused one does not; leaving
// runs the chain's step once.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "devhost/DevHost.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/PlayerDataFolder.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryModel.h"
#include "rewards/treasure/TreasureItem.h"
#include "rewards/treasure/TreasureView.h"
#include "support/PngProbe.h"
#include "support/TempDir.h"
#include "support/ViewHarness.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

// The group ids tie the rows to their saved counters: SetUp seeds the counter under
// TimesLastKey(group), and the first test reads both back at its end.
constexpr int TREASURE_CASH_GROUP = 301;
constexpr int TREASURE_POINT_GROUP = 302;

// A limit of -1 sets no cap, so the point row can pay as often as needed. The cash field holds the
// amount for both kinds: 20 on the cash row shows as $0.20 at rate 1, 40 on the point row as a
// plain 40.
LotteryCfg ChestRow(int group, TaskRewardType type, int limitTimes, int cash) {
  LotteryCfg row;
  row.group = group;
  row.rewardType = ToInt(type);
  row.limitInDay = -1;
  row.limitTimes = limitTimes;
  row.cash = cash;
  row.lotteryType = ToInt(LotteryType::Treasure);
  return row;
}

class TreasureViewTest : public ViewHarness {
 protected:
  // The order matters: the host has to run before PreCheck, which reads its switch. A failed
  // ASSERT here makes gtest skip the test body, but TearDown still runs.
  void SetUp() override {
    StageToPlatform::Reset();
    ViewHarness::SetUp();
    m_player.Use();
    ASSERT_TRUE(DevHost::Host::Start(QUILLET_SOURCE_DIR "/content/Host/devhost.json", m_dir.Path()));
    SwitchModel::Instance().Reset();
    ASSERT_TRUE(SwitchModel::Instance().PreCheck());  // the host's shipped lottery switch
    LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
    // Symbol and rate are fixed because the first test compares the prize text exactly, as
    // "$0.20".
    lucky.SetCurrency("$");
    lucky.CurrencyRate = 1.f;
    // 10 cash chests paid so far and 2 cash draws left: three cash hints, two pay.
    LotteryCfgTable::Instance().treasureLotteryList = {
        ChestRow(TREASURE_CASH_GROUP, TaskRewardType::Cash, 12, 20),
        ChestRow(TREASURE_POINT_GROUP, TaskRewardType::Point, -1, 40)};
    // The cash row's cap of 12 less these 10 gives the 2 draws. It has to be stored before a test
    // opens the screen and a plan is made.
    PlayerPrefsMgr::Instance().SetInt(LotteryModel::TimesLastKey(TREASURE_CASH_GROUP), 10);
    // A fixed seed makes the plan repeatable; the tests still read the plan from the session
    // instead of assuming where the cash lies.
    TreasureModel::Instance().SetRandomSeed(11);
  }
  void TearDown() override {
    DevHost::Host::Stop();
    ViewHarness::TearDown();
    StageToPlatform::Reset();
  }

  static TreasureView* View() { return UIMgr::GetView<TreasureView>(); }
  static Engine::SceneObject* Part(const char* path) { return View()->Find(path); }
  // False means either hidden or not found, so a path expected to be hidden must be spelled with
  // care. A node that is on under a hidden parent counts as hidden.
  static bool Shown(const char* path) {
    Engine::SceneObject* o = Part(path);
    return o && o->ActiveInHierarchy();
  }
  static std::string TextAt(Engine::SceneObject* o) {
    auto* text = o ? o->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : std::string("<none>");
  }
  // The tap lands on the screen position of the chest, as a finger would, and the step lets the
  // screen react. The opening animation is still running afterwards, so callers wait before they
  // look at the prize.
  void TapChest(int i) {
    Tap(CenterOf(View()->Item(i)->Owner()));
    Step();
  }
  void TapPart(const char* path) {
    Tap(CenterOf(Part(path)));
    Step();
  }
  // Looks at each icon's own switch, not at its parents, so hiding the whole key list does not by
  // itself bring the count to 0.
  int KeysShown() {
    int n = 0;
    Engine::SceneObject* keys = Part("IPX/KeyList");
    for (int i = 0; i < keys->ChildCount(); ++i) {
      Engine::SceneObject* icon = keys->Child(i)->Find("Icon");
      n += icon && icon->ActiveSelf();
    }
    return n;
  }
  // Opens the screen as after level 6, the number that later appears as the tab of the video
  // event. The callback stands for the chain's next step; m_done adds up over all visits of a
  // test.
  void OpenScreen() {
    View()->Open(6, [this] { ++m_done; });
    Wait(0.3);
  }
  // Only a failed capture fails the test; the picture itself is not compared with anything here.
  std::string Shot(const std::string& name) {
    const std::string file = m_dir.File(name);
    EXPECT_TRUE(Screenshot(file));
    PngProbe::Keep(file, name);
    return file;
  }
  // All three fields must match. Leaving out the tab therefore counts only events whose tab is
  // empty, not events with any tab.
  int CountEvents(const std::string& operation, const std::string& entrance,
                  const std::string& tab = "") const {
    int n = 0;
    for (const AnalyticsEvent& e : Events())
      n += e.operation == operation && e.entrance == entrance && e.tab == tab;
    return n;
  }

  TempDir m_dir;
  PlayerDataFolder m_player;
  int m_done = 0;
};

TEST_F(TreasureViewTest, PrizesFollowThePlanInOpeningOrderWhicheverChestIsTapped) {
  ASSERT_TRUE(DevHost::Host::SetSetting("video.mode", "watch", nullptr));
  // Read before opening, because the screen takes the visit's three keys out of the stored ones as
  // it opens.
  const int storedKeys = CurrencyModel::Instance().KeyCount();
  OpenScreen();
  EXPECT_EQ(CurrencyModel::Instance().KeyCount(), storedKeys - 3);
  EXPECT_EQ(TextAt(Part("IPX/Reward/Money/Text")), "x2");
  EXPECT_TRUE(Shown("IPX/Reward/Money"));
  EXPECT_FALSE(Shown("IPX/Reward/Point"));
  Shot("treasure.png");

  // A copy taken before the first tap, so each prize is compared with the plan as it stood at the
  // start.
  const TreasureModel::Plan plan = View()->Session().Plan();
  int cashHints = 0;
  for (const PlanRewardType& entry : plan) cashHints += entry.hintType == TaskRewardType::Cash;
  EXPECT_EQ(cashHints, 3);

  // The last chest first, then in an order of the player's own, over two videos.
  const std::vector<int> order = {8, 3, 0, 1, 7, 5, 2, 4, 6};
  // k counts the openings and order[k] names the chest: at k = 0 chest 8 is tapped and must pay
  // plan[0]. Three keys last for three openings, so a video is due before openings 3 and 6.
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k == 3 || k == 6) {
      ASSERT_TRUE(Shown("IPX/VideoBtn")) << k;
      TapPart("IPX/VideoBtn");
      Wait(1.6);  // the host's unattended video, then its answer
      ASSERT_EQ(KeysShown(), 3) << k;
    }
    TreasureItem* item = View()->Item(order[k]);
    TapChest(order[k]);
    // The prize is checked only after the first phase of the opening has run, with a tenth of a
    // second to spare.
    Wait(TreasureItem::PHASE1_SECONDS + 0.1);
    ASSERT_TRUE(item->IsOpened()) << k;
    // The real type counts, not the hint: the third cash hint has no draw left and must show 40
    // points.
    const TaskRewardType expected = plan[k].realType;
    EXPECT_EQ(item->ShownType(), expected) << "opening " << k << " (chest " << order[k] << ")";
    EXPECT_EQ(TextAt(item->lb_value->Owner()), expected == TaskRewardType::Cash ? "$0.20" : "40") << k;
    EXPECT_EQ(item->cash_reward->ActiveSelf(), expected == TaskRewardType::Cash) << k;
    EXPECT_EQ(item->token_reward->ActiveSelf(), expected == TaskRewardType::Point) << k;
    if (k == 0) {
      Shot("treasure-open.png");
      Wait(0.35);  // the prize icons halfway to the cash bar
      Shot("treasure-fly-halfway.png");
    }
    if (k == 2) {
      Wait(0.6);
      Shot("treasure-video.png");
    }
  }
  // The 10 cash chests seeded plus the 2 paid here make 12, the row's cap; the other 7 of the 9
  // chests paid points.
  EXPECT_EQ(PlayerPrefsMgr::Instance().GetInt(LotteryModel::TimesLastKey(TREASURE_CASH_GROUP)), 12);
  EXPECT_EQ(PlayerPrefsMgr::Instance().GetInt(LotteryModel::TimesLastKey(TREASURE_POINT_GROUP)), 7);
  EXPECT_EQ(CountEvents("puzzle_video_click", "box", "6"), 2);
  EXPECT_EQ(CountEvents("puzzle_lottery_click", "video"), 2);

  // Every chest open: only the next button is left, and it runs the chain's step once.
  EXPECT_TRUE(Shown("IPX/NextBtn"));
  EXPECT_FALSE(Shown("IPX/VideoBtn"));
  EXPECT_FALSE(Shown("IPX/NoThankBtn"));
  EXPECT_FALSE(Shown("IPX/KeyList"));
  Wait(1.5);
  Shot("treasure-all-open.png");
  // The second tap falls where the button was, after the first has closed the screen, and must not
  // run the callback again.
  TapPart("IPX/NextBtn");
  TapPart("IPX/NextBtn");
  EXPECT_EQ(UIMgr::GetState<TreasureView>(), EViewState::Close);
  EXPECT_EQ(m_done, 1);
}

TEST_F(TreasureViewTest, WithoutKeysOnlyAVideoOpensMoreAndARefusedOneChangesNothing) {
  // In this mode the host ends the video without a reward, so the tap on the video button must
  // bring no keys.
  ASSERT_TRUE(DevHost::Host::SetSetting("video.mode", "close", nullptr));
  OpenScreen();
  // No wait for the animation is needed: the session counts an opening at the tap.
  for (int chest : {0, 1, 2}) TapChest(chest);
  TapChest(0);  // already open
  EXPECT_EQ(View()->Session().OpenCount(), 3);
  EXPECT_FALSE(Shown("IPX/KeyList"));
  EXPECT_TRUE(Shown("IPX/VideoBtn"));
  EXPECT_TRUE(Shown("IPX/NoThankBtn"));
  EXPECT_FALSE(Shown("IPX/NextBtn"));

  TapChest(4);  // no key left
  EXPECT_FALSE(View()->Item(4)->IsOpened());
  EXPECT_EQ(View()->Session().OpenCount(), 3);

  TapPart("IPX/VideoBtn");
  Wait(1.6);  // the video closed early
  EXPECT_EQ(UIMgr::GetView<Toast>()->Message(), "The video isn't ready yet. Please try again in a moment!");
  EXPECT_EQ(View()->Session().KeyCount(), 0);
  EXPECT_TRUE(Shown("IPX/VideoBtn"));
  TapChest(4);
  EXPECT_FALSE(View()->Item(4)->IsOpened());

  TapPart("IPX/NoThankBtn");
  EXPECT_EQ(UIMgr::GetState<TreasureView>(), EViewState::Close);
  EXPECT_EQ(m_done, 1);
  EXPECT_EQ(CountEvents("puzzle_lottery_click", "nothanks"), 1);

  // The next visit starts over: chests closed, three keys, a fresh plan.
  OpenScreen();
  EXPECT_EQ(KeysShown(), 3);
  EXPECT_TRUE(Shown("IPX/KeyList"));
  EXPECT_FALSE(Shown("IPX/VideoBtn"));
  for (int i = 0; i < TreasureModel::CHEST_COUNT; ++i) EXPECT_FALSE(View()->Item(i)->IsOpened()) << i;
  // Chest 0 was opened in the visit before, so a label left over from its prize would show up
  // here.
  EXPECT_FALSE(View()->Item(0)->lb_value->Owner()->ActiveSelf());
}

// Level 7 fails because 6 does not divide it. Level 6 with 9 as the last one divides evenly but is
// refused, since it is not a new level.
TEST_F(TreasureViewTest, OfferedOnlyAfterNewLevelsAtTheHostsIntervalInCashMode) {
  // The shipped host: switch on, every 6th level.
  struct Case {
    int level, last;
    bool offered;
  } cases[] = {{6, 6, true}, {12, 12, true}, {7, 7, false}, {6, 9, false}};
  for (const Case& c : cases)
    EXPECT_EQ(TreasureView::Offered(c.level, c.last), c.offered) << c.level << "/" << c.last;
  ASSERT_TRUE(DevHost::Host::SetSetting("box.switch", "0", nullptr));
  // PreCheck reads the changed host setting again; the offer is then refused even for level 6,
  // which passed above.
  EXPECT_FALSE(SwitchModel::Instance().PreCheck());
  EXPECT_FALSE(TreasureView::Offered(6, 6));
}

// The host's banner strip lies over the bottom of the game while the chests are shown:
// every control of each step of the screen stays clear of it, on phones of any shape.
struct ScreenSize {
  int width, height;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ScreenSize.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const ScreenSize& size, std::ostream* os) { *os << size.width << "x" << size.height; }

class TreasureLayoutTest : public TreasureViewTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  // The size is set in the constructor because it must be known before SetUp builds the screen;
  // gtest already provides GetParam at this point.
  TreasureLayoutTest() {
    m_screenWidth = GetParam().width;
    m_screenHeight = GetParam().height;
  }
  // Lowest and highest screen y of a node's rectangle, in pixels from the bottom.
  static std::pair<float, float> ScreenSpan(const Engine::SceneObject* o) {
    Engine::Vector2 corners[4];
    o->Rect().GetWorldCorners(corners);
    // Banner and controls hang under different roots, so each is projected through its own canvas
    // camera; only the resulting screen pixels can be compared.
    const Engine::Camera* camera = Engine::Canvas::GetCanvasCamera(o);
    float low = 1e9f, high = -1e9f;
    for (const Engine::Vector2& c : corners) {
      const float y = Engine::RectUtility::WorldToScreenPoint(camera, c).y;
      low = std::min(low, y);
      high = std::max(high, y);
    }
    return {low, high};
  }
  void ExpectClearOfTheBanner(std::initializer_list<const char*> paths) {
    Engine::SceneObject* banner = Find("DevHostOverlay/Banner");
    // A hidden banner would make the comparison below meaningless, so it has to be up first. A
    // failed ASSERT leaves only this helper, and the test goes on.
    ASSERT_TRUE(banner && banner->ActiveInHierarchy());
    const float bannerTop = ScreenSpan(banner).second;
    for (const char* path : paths) {
      ASSERT_TRUE(Shown(path)) << path;
      EXPECT_GE(ScreenSpan(Part(path)).first, bannerTop) << path << " reaches under the banner";
    }
  }
};

TEST_P(TreasureLayoutTest, NoControlLiesUnderTheBanner) {
  ASSERT_TRUE(DevHost::Host::SetSetting("video.mode", "watch", nullptr));
  StageToPlatform::ShowBanner(true);
  OpenScreen();
  ExpectClearOfTheBanner({"IPX/KeyList"});
  for (int round = 0; round < 3; ++round) {
    // Round 0 opens chests 0 to 2, round 1 chests 3 to 5 and round 2 chests 6 to 8. After the last
    // round no chest is closed, so no video is offered and only the next button is left to check.
    for (int chest = 0; chest < 3; ++chest) TapChest(round * 3 + chest);
    Wait(1.0);  // the no-thanks button grows in
    if (round < 2) {
      ExpectClearOfTheBanner({"IPX/VideoBtn", "IPX/NoThankBtn"});
      TapPart("IPX/VideoBtn");
      Wait(1.6);
    }
  }
  ExpectClearOfTheBanner({"IPX/NextBtn"});
}

INSTANTIATE_TEST_SUITE_P(Phones, TreasureLayoutTest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{720, 1280}, ScreenSize{1080, 2340},
                                           ScreenSize{1200, 1920}),
                         [](const auto& param) {
                           // The name becomes part of the test's name, where gtest allows only
                           // letters, digits and underscores, and it must be unique: 1080 by 1920
                           // gives "1080x1920".
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
}  // namespace Tessera
