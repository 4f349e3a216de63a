// The banner switch (the static call and the nesting components) and the analytics
// transport with its install-day label, both as the host sees them, and the view
// manager's hooks once the bridge is connected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BridgeFixture.h"
#include "engine/scene/SceneObject.h"
#include "framework/clock/DateTime.h"
#include "framework/views/Analytics.h"
#include "framework/views/TestViews.h"
#include "host/HostSetup.h"
#include "host/Utils.h"

using Engine::HostArgs;

namespace {

class BannerAndAnalyticsTest : public BridgeFixture {
 protected:
  // What the host was asked to do with the banner, in order.
  std::vector<bool> BannerCalls() const {
    std::vector<bool> shown;
    for (const HostCall& c : host->Calls()) {
      if (c.method == "SetBannerActiveBridge") shown.push_back(std::get<bool>(c.args.at(0)));
    }
    return shown;
  }
  // A switch on an object that starts inactive, so its wish is set before it wakes.
  BannerSwitch* AddSwitch(const char* name, bool show) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->SetActive(false);
    auto* banner = object->AddComponent<BannerSwitch>();
    banner->Configure(nlohmann::json{{"mShowBanner", show}});
    return banner;
  }
};

TEST_F(BannerAndAnalyticsTest, ShowBannerRecordsTheStateAndTellsTheHost) {
  BannerSwitch::ShowBanner(true);
  EXPECT_TRUE(BannerSwitch::state);
  EXPECT_TRUE(Logged("Banner : True"));
  BannerSwitch::ShowBanner(false);
  EXPECT_FALSE(BannerSwitch::state);
  EXPECT_TRUE(Logged("Banner : False"));
  EXPECT_EQ(BannerCalls(), (std::vector<bool>{true, false}));
}

TEST_F(BannerAndAnalyticsTest, NestedSwitchesRestoreTheVisibilityBeforeThem) {
  BannerSwitch::ShowBanner(true);
  BannerSwitch* popup = AddSwitch("Popup", false);
  BannerSwitch* panel = AddSwitch("Panel", true);
  BannerSwitch* inner = AddSwitch("Inner", true);
  EXPECT_EQ(BannerCalls(), (std::vector<bool>{true})) << "inactive switches ask nothing";

  popup->Owner()->SetActive(true);
  EXPECT_FALSE(BannerSwitch::state);
  panel->Owner()->SetActive(true);
  inner->Owner()->SetActive(true);
  EXPECT_TRUE(BannerSwitch::state);
  inner->Owner()->SetActive(false);
  EXPECT_TRUE(BannerSwitch::state) << "the panel below still wants it";
  panel->Owner()->SetActive(false);
  EXPECT_FALSE(BannerSwitch::state);
  popup->Owner()->SetActive(false);
  EXPECT_TRUE(BannerSwitch::state);
  EXPECT_EQ(BannerCalls(), (std::vector<bool>{true, false, true, true, true, false, true}));
}

TEST_F(BannerAndAnalyticsTest, UploadWithDateSendsFiveTextsWithTheInstallDayForAnEmptyTab) {
  const DateTime install = *DateTime::FromParts(2026, 5, 1, 12, 0);
  TimeMgr::Instance().SyncTime(install);
  Utils::UploadWithDate("puzzle_game_click", "next", "", "r1");
  EXPECT_EQ(host->Last("Upload103Bridge").args, (HostArgs{"puzzle_game_click", "", "next", "day 0", "r1"}));
  // A tab the caller gives is sent as it is.
  Utils::UploadWithDate("puzzle_home_click", "play", "tab2", "");
  EXPECT_EQ(host->Last("Upload103Bridge").args, (HostArgs{"puzzle_home_click", "", "play", "tab2", ""}));

  TimeMgr::Instance().SyncTime(install.AddSeconds(3 * 86400.0));
  Utils::UploadWithDate("puzzle_bonus_show", "", "", "");
  EXPECT_EQ(host->Last("Upload103Bridge").args, (HostArgs{"puzzle_bonus_show", "", "", "day 3", ""}));
  TimeMgr::Instance().SyncTime(install.AddSeconds(9 * 86400.0));
  Utils::UploadWithDate("puzzle_bonus_show", "", "", "");
  EXPECT_EQ(host->Last("Upload103Bridge").args, (HostArgs{"puzzle_bonus_show", "", "", "day 8+", ""}));
}

TEST_F(BannerAndAnalyticsTest, ConnectedViewManagerSwitchesTheBannerAndReportsShownViews) {
  ConnectHostHooks();
  TimeMgr::Instance().SyncTime(*DateTime::FromParts(2026, 5, 1, 12, 0));
  Tessera::UIMgr::GetView<Tessera::TestViews::HomeView>()->Open();
  Tessera::UIMgr::GetView<Tessera::TestViews::FullA>()->Open();
  Step();
  // Each full view asks for its own banner flag.
  EXPECT_EQ(BannerCalls(), (std::vector<bool>{true, false}));
  EXPECT_FALSE(BannerSwitch::state);
  std::vector<HostArgs> events;
  for (const HostCall& c : host->Calls()) {
    if (c.method == "Upload103Bridge") events.push_back(c.args);
  }
  EXPECT_EQ(events, (std::vector<HostArgs>{{"puzzle_interface_show", "", "HomeView", "day 0", ""},
                                           {"puzzle_interface_show", "", "FullA", "day 0", ""}}));
}

}  // namespace
