#include "tools/economy/EconomySim.h"

#include <stdlib.h>

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "devhost/DevHost.h"
#include "engine/app/App.h"
#include "engine/app/MessageQueue.h"
#include "engine/core/Log.h"
#include "engine/gui/UiComponents.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Number.h"
#include "framework/clock/DateTime.h"
#include "framework/clock/TimeMgr.h"
#include "framework/models/ControlRoutines.h"
#include "framework/prefs/PlayerPrefsMgr.h"
#include "host/HostSetup.h"
#include "host/PlatformToStage.h"
#include "host/StageToPlatform.h"
#include "play/GameControl.h"
#include "play/GameHelper.h"
#include "play/GameModel.h"
#include "play/map/LevelItem.h"
#include "play/start/MainMgr.h"
#include "puzzle/PackInfo.h"
#include "rewards/invite/InviteModel.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/daily/DailyTaskProxy.h"
#include "rewards/lottery/LotteryCfgTable.h"
#include "rewards/lottery/LotteryControl.h"
#include "rewards/lottery/LotteryModel.h"
#include "rewards/settlement/SettlementView.h"
#include "rewards/treasure/TreasureModel.h"

namespace Tools::Economy {

using namespace Tessera;

namespace {

// Timed routines of the controllers (draw time-outs) run on this object.
class SimRoutineHost : public Engine::Component {};

constexpr double SIM_FRAME = 1.0 / 60.0;
constexpr int SIM_MAX_FRAMES = 60 * 60;  // a minute of frames: far beyond any reply
constexpr int SIM_DAY_START_HOUR = 10;   // every day starts well away from midnight
// The screens after a level take time too. It also keeps a claim (on the way back) and the
// level finish that checks its 24 hours of rest a day later apart by whole seconds, so the
// few microseconds a level really takes never decide whether a task has rested long enough.
constexpr int SIM_SCREENS_SECONDS = 10;

// The level manager's bundles as the main scene configures them; the level list points into
// them, so they live for the process.
std::vector<Blocks::BundleInfo>& SimBundles() {
  static std::vector<Blocks::BundleInfo> bundles;
  return bundles;
}

bool LoadLevelList(std::string* error) {
  const std::string path = Engine::Resources::ContentRoot() + "/Scenes/Main.json";
  const auto text = Engine::Files::ReadAll(path, error);
  if (!text) return false;
  const nlohmann::json scene = nlohmann::json::parse(*text, nullptr, false);
  auto& bundles = SimBundles();
  bundles.clear();
  for (const auto& object : scene.value("objects", nlohmann::json::array())) {
    for (const auto& component : object.value("components", nlohmann::json::array())) {
      if (component.value("type", "") != "GameManager") continue;
      for (const auto& b : component.value("bundleInfos", nlohmann::json::array())) {
        Blocks::BundleInfo bundle;
        std::string why;
        std::vector<std::string> skipped;
        if (Blocks::BundleInfo::FromJson(b, bundle, why, skipped)) bundles.push_back(std::move(bundle));
      }
    }
  }
  GameHelper::Reset();
  GameHelper::GetAllLevel(bundles);
  if (GameHelper::LevelList().empty()) {
    if (error) *error = "no level list in " + path;
    return false;
  }
  return true;
}

std::vector<std::pair<const char*, const std::vector<LotteryCfg>*>> PrizeLists() {
  const LotteryCfgTable& table = LotteryCfgTable::Instance();
  return {{"game", &table.GameLotteryList()},
          {"daily", &table.DailyLotteryList()},
          {"treasure", &table.TreasureLotteryList()},
          {"limit", &table.LimitLotteryList()}};
}

// One prize group's draw counters: paid today and in all, and the draws its row has left.
struct GroupCounts {
  int group = 0, today = 0, total = 0, remaining = 0;
};

struct Balances {
  std::int64_t cashCents = 0, points = 0, coins = 0, keys = 0;
  std::vector<GroupCounts> groups;  // by group number; a group in several rows counts once, by its last row

  const GroupCounts& Of(int group) const {
    const auto it = std::lower_bound(groups.begin(), groups.end(), group,
                                     [](const GroupCounts& g, int n) { return g.group < n; });
    assert(it != groups.end() && it->group == group);
    return *it;
  }
};

Balances TakeBalances() {
  Balances b;
  b.cashCents = std::llround(static_cast<double>(LuckyLotteryModel::Instance().Cash()) * 100.0);
  b.points = LuckyLotteryModel::Instance().Point();
  b.coins = CurrencyModel::Instance().Coin();
  b.keys = CurrencyModel::Instance().KeyCount();
  const LotteryModel& lottery = LotteryModel::Instance();
  for (const auto& [name, list] : PrizeLists()) {
    for (const LotteryCfg& row : *list) {
      b.groups.push_back({row.group, lottery.GetTimesInToday(row.group), lottery.GetTimesLast(row.group),
                          lottery.GetRemainingCount(row)});
    }
  }
  // A group in several rows counts once; its last row gives the draws left.
  std::stable_sort(b.groups.begin(), b.groups.end(),
                   [](const GroupCounts& x, const GroupCounts& y) { return x.group < y.group; });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < b.groups.size(); ++i) {
    if (kept > 0 && b.groups[kept - 1].group == b.groups[i].group) b.groups[kept - 1] = b.groups[i];
    else b.groups[kept++] = b.groups[i];
  }
  b.groups.resize(kept);
  return b;
}

// The loading scene's first answers: cash and points, then the rate and the server time.
void ReadUserInfo() {
  StageToPlatform::GetUserInfo([](const std::string& json) {
    LotteryControl::ApplyUserInfo(json);
  });
  StageToPlatform::GetMidValueRate([](const std::string& text) {
    if (const auto rate = Engine::Number::ParseDouble(text, -3.4e38, 3.4e38))
      LuckyLotteryModel::Instance().CurrencyRate = static_cast<float>(*rate);
    else
      Engine::Log::Error("[EconomySim] the host's rate \"" + text + "\" is not a number");
  });
}

// A claimed daily prize opens the reward display, which only shows it: there is none here.
void QuietRewardDisplay() { DailyTaskProxy::Instance().DailyOption().onRewardViewOpen = nullptr; }

DateTime ServerNow() { return DateTime::FromUnixSeconds(static_cast<double>(DevHost::Host::ServerTimeMs()) / 1000.0); }

}  // namespace

EconomySim::EconomySim() = default;

EconomySim::~EconomySim() { Stop(); }

bool EconomySim::Start(const SimOptions& options, std::string* error) {
  namespace fs = std::filesystem;
  m_options = options;
  m_random.seed(options.seed);
  m_day = 1;
  m_playsToday = 0;
  m_plays = 0;

  Engine::AppConfig config;
  config.headless = true;
  if (!Engine::App::Init(config)) {
    if (error) *error = "the engine did not start";
    return false;
  }
  m_started = true;
  Engine::Resources::SetContentRoot(Engine::Resources::FindDefaultContentRoot());
  const std::string hostConfig =
      options.hostConfig.empty() ? Engine::Resources::ContentRoot() + "/Host/devhost.json" : options.hostConfig;
  if (!fs::is_regular_file(hostConfig)) {
    if (error) *error = "no host settings file " + hostConfig;
    return false;
  }

  // The player's data and the host account change after every draw: a memory-backed
  // scratch folder keeps those writes cheap, and a fresh one means a fresh player.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path(ec);
  std::string pattern = (base / "quillet-sim-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    if (error) *error = "cannot make a scratch folder in " + base.string();
    return false;
  }
  m_dataDir = pattern;
  Engine::Resources::SetPersistentDataPath(m_dataDir);
  // A store opened earlier in this process (another run, a default folder) is left behind.
  std::string problem;
  if (!Engine::PlayerPrefs::Open(m_dataDir, Engine::PlayerPrefs::Access::ReadWrite, &problem)) {
    if (error) *error = "cannot open the player data in " + m_dataDir + ": " + problem;
    return false;
  }
  PlayerPrefsMgr::ResetInstance();
  // The scratch player is thrown away at Stop: its data and the host account are written
  // once at the end instead of after every change.
  PlayerPrefsMgr::Instance().SetDeferredWrites(true);
  Engine::Log::SetFileBuffered(true);  // every draw logs a line
  TimeMgr::ResetInstance();
  StageToPlatform::Reset();
  if (!LoadLevelList(error)) return false;

  Engine::RegisterUiComponents();  // devhost's own panels are made of them
  RegisterHostComponents();
  Engine::SceneObject* bridge = Engine::SceneObject::Create("NativeBridge");
  bridge->AddComponent<PlatformToStage>();
  ControlRoutines::SetHost(bridge->AddComponent<SimRoutineHost>());

  if (!DevHost::Host::Start(hostConfig, m_dataDir)) {
    if (error) *error = "the host settings " + hostConfig + " have faults (see the log)";
    return false;
  }
  DevHost::Host::SetDeferredWrites(true);
  std::string why;
  const bool set = DevHost::Host::SetSetting("latency_ms", "0", &why) &&
                   DevHost::Host::SetSetting("seed", std::to_string(options.seed), &why) &&
                   (options.profile.cashMode || DevHost::Host::SetSetting("box.switch", "0", &why));
  if (!set) {
    if (error) *error = why;
    return false;
  }
  const DateTime now = ServerNow();
  MoveClock(static_cast<std::int64_t>(now.Date().AddSeconds(SIM_DAY_START_HOUR * 3600.0).SecondsSince(now)));
  ReadUserInfo();
  if (!Pump()) {
    if (error) *error = "the host did not answer the start-up";
    return false;
  }
  // The loading scene's last check reads the lottery switch; the invite dialog it may ask
  // for is closed by the simulated player.
  InviteModel::Instance().NeedsStartupDialog();

  // The main scene: daily systems, the day's sign-in and its resets.
  m_mainMgr = Engine::SceneObject::Create("MainMgr")->AddComponent<MainMgr>();
  Engine::App::Step(SIM_FRAME);
  QuietRewardDisplay();
  TreasureModel::Instance().SetRandomSeed(options.seed);
  m_screens = std::make_unique<HeadlessScreens>(m_options.profile, m_random);
  GameControl::Instance().SetScreens(m_screens.get());
  if (!Pump()) {
    if (error) *error = "the host did not answer the main scene";
    return false;
  }
  return true;
}

void EconomySim::MoveClock(std::int64_t seconds) {
  DevHost::Host::MoveClock(seconds);
  TimeMgr::Instance().SyncTime(ServerNow());
}

bool EconomySim::Pump() {
  for (int frame = 0; frame < SIM_MAX_FRAMES; ++frame) {
    Engine::App::Step(SIM_FRAME);
    if (Engine::MessageQueue::PendingCount() == 0 && DevHost::Host::PendingReplies() == 0) return true;
  }
  Engine::Log::Error("[EconomySim] the host's replies did not settle");
  return false;
}

void EconomySim::NewDay() {
  m_dayEndLeft = GroupsLeft();
  m_nextStarted = false;  // the player comes back through the level map
  ++m_day;
  m_playsToday = 0;
  const DateTime now = ServerNow();
  const DateTime next = now.Date().AddDays(1).AddSeconds(SIM_DAY_START_HOUR * 3600.0);
  MoveClock(static_cast<std::int64_t>(next.SecondsSince(now)));
  // The player starts the game again the next day: the loading scene reads the credits,
  // the main scene's entry signs in (the day's resets), restarts the resting tasks and
  // offers what waits.
  ReadUserInfo();
  Pump();
  EnterMainScene();
  Pump();
}

void EconomySim::EnterMainScene() {
  GameModel& game = GameModel::Instance();
  game.InGame = true;
  game.UpdateNewCashUser();
  m_mainMgr->OnGameEnter();
  QuietRewardDisplay();
  m_screens->OfferDailyTasks();
}

std::optional<LevelRecord> EconomySim::PlayNext() {
  const SimProfile& profile = m_options.profile;
  if (m_playsToday >= profile.levelsPerDay) NewDay();
  m_screens->BeginLevel();
  const Balances before = TakeBalances();
  ++m_plays;
  ++m_playsToday;

  LevelRecord rec;
  rec.play = m_plays;
  rec.day = m_day;
  GameModel& model = GameModel::Instance();
  GameControl& control = GameControl::Instance();
  const std::int32_t furthest = PlayerPrefsMgr::Instance().LevelNumber();
  rec.replay = furthest > 1 && std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < profile.replay;
  if (rec.replay) rec.level = std::uniform_int_distribution<int>(1, furthest - 1)(m_random);
  else if (m_nextStarted) rec.level = model.LevelNumber;
  else rec.level = furthest;
  if (rec.replay || !m_nextStarted) {
    // Started from the level map, which counts the draws left when it shows and plans its
    // buttons with that figure; the button starts the level with its plan.
    LevelItem::RemainingCashLottery = LevelItem::CountRemainingCashLottery();
    const PlanRewardType shown = LevelItem::GetRewardPlan(rec.level, LevelItem::RemainingCashLottery);
    model.LevelNumber = rec.level;
    model.CashMode = shown;
    model.RemainingCashLottery = LevelItem::CountRemainingCashLottery();
  }
  m_nextStarted = false;
  // Nothing since the plan was made (on the map or after the last level) wins the challenge.
  rec.limitTable = PlayerPrefsMgr::Instance().IsLimitAchieved();
  rec.region = ILevelRegionConfig::For(rec.limitTable).GetRegion(rec.level);

  // The level is played for its time, then finished.
  MoveClock(profile.secondsPerLevel);
  const PlanRewardType plan = model.CashMode;
  rec.hint = ToInt(plan.hintType);
  rec.real = ToInt(plan.realType);
  control.OnLevelFinish();
  if (!Pump()) return std::nullopt;
  if (control.m_canGetCash && model.cfg) rec.group = model.cfg->group;
  MoveClock(SIM_SCREENS_SECONDS);
  // The settlement screen's next button, after a replay too: the level after the one
  // played starts with its plan, then the way back offers what waits. The player goes on
  // with it only when it is the furthest level; from a replay he goes back to the map.
  m_screens->CloseSettlement();
  SettlementView::PlanNextLevel(rec.level);
  model.LevelNumber = rec.level + 1;
  m_nextStarted = model.LevelNumber == PlayerPrefsMgr::Instance().LevelNumber();
  control.LoadScene(true, plan, rec.level);
  if (!Pump()) return std::nullopt;

  const Balances after = TakeBalances();
  rec.cashCents = after.cashCents - before.cashCents;
  rec.points = after.points - before.points;
  rec.coins = after.coins - before.coins;
  rec.keys = after.keys - before.keys;
  for (const GroupCounts& now : after.groups) {
    const GroupCounts& was = before.Of(now.group);
    const int paid = now.today - was.today;
    // A refusal marks the group used up without a paid draw (the day counter then does not move).
    if (now.total - was.total > std::max(paid, 0)) ++rec.refused;
    if (was.remaining > 0 && now.remaining <= 0) rec.exhausted.push_back(now.group);
  }
  rec.screens = m_screens->Tally();
  return rec;
}

std::vector<GroupLeft> EconomySim::GroupsLeft() const {
  std::vector<GroupLeft> out;
  const LotteryModel& lottery = LotteryModel::Instance();
  for (const auto& [name, list] : PrizeLists()) {
    for (const LotteryCfg& row : *list) {
      if (std::any_of(out.begin(), out.end(), [&](const GroupLeft& g) { return g.group == row.group; })) continue;
      GroupLeft left;
      left.group = row.group;
      left.list = name;
      if (row.limitInDay >= 0) left.today = std::max(0, row.limitInDay - lottery.GetTimesInToday(row.group));
      if (row.limitTimes >= 0) left.total = std::max(0, row.limitTimes - lottery.GetTimesLast(row.group));
      out.push_back(left);
    }
  }
  return out;
}

std::string EconomySim::AccountJson() const {
  DevHost::Host::FlushWrites();
  return Engine::Files::ReadAll(m_dataDir + "/" + "devhost-account.json").value_or("{}");
}

std::string EconomySim::DrawsJsonl() const {
  DevHost::Host::FlushWrites();
  return Engine::Files::ReadAll(m_dataDir + "/" + "draws.jsonl").value_or("");
}

void EconomySim::Stop() {
  if (!m_started) return;
  m_started = false;
  GameControl::Instance().SetScreens(nullptr);
  DevHost::Host::Stop();
  PlayerPrefsMgr::Instance().Flush();
  Engine::PlayerPrefs::Close();
  Engine::Log::SetFileBuffered(false);
  Engine::App::Shutdown();
  GameHelper::Reset();
  m_screens.reset();
  std::error_code ec;
  if (!m_dataDir.empty()) std::filesystem::remove_all(m_dataDir, ec);
  m_dataDir.clear();
}

}  // namespace Tools::Economy
