/*
 * Runs the chest screen on top of a TreasureSession, which decides every opening while this code
 * draws the result. Init binds nodes, chests and fly pools once, and OnShow starts a new visit
 * with a fresh plan. A chest tap goes through the session to the chest's own animation, then to
 * the flying icons, and the keys and buttons are redrawn from the session's counts. A video answer
 * adds keys and returns the screen to its key state. Leaving closes the view first and then runs
 * the stored callback.
 */
#include "rewards/treasure/TreasureView.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "engine/scene/NodeTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Number.h"
#include "framework/views/Analytics.h"
#include "framework/views/UIMgr.h"
#include "host/StageToPlatform.h"
#include "rewards/currency/CurrencyFormat.h"
#include "rewards/currency/CurrencyModel.h"
#include "rewards/currency/LuckyLotteryModel.h"
#include "rewards/currency/SwitchModel.h"
#include "rewards/treasure/TreasureConfigModel.h"
#include "rewards/treasure/TreasureItem.h"
#include "ui/buttons/UIButton.h"
#include "ui/fly/PathAnim.h"
#include "ui/pools/ObjectPool.h"
#include "ui/text/Toast.h"

namespace Tessera {
namespace {

constexpr const char* TREASURE_POOL_CONTAINER = "pool_container";

// The step function holds the Ref by value and looks the object up each time, so a target
// destroyed in mid-tween is skipped instead of written to.
Engine::Tween TreasureScaleTween(const Engine::Ref<Engine::SceneObject>& target, float from, float to,
                                 float seconds) {
  return Engine::Tween::Value(from, to, seconds, [target](float s) {
    if (Engine::SceneObject* o = target.Get()) o->Rect().SetLocalScale(s);
  });
}

// A pool of one fly template, parked under the view manager's shared container; the
// template itself stays there too, in original.
std::unique_ptr<ObjectPool> MakeTreasureFlyPool(const char* path,
                                                Engine::Ref<Engine::SceneObject>& original) {
  // Without a view manager or a template the result is a null pool. Fly checks for that, so the
  // visit still works, only without flying icons.
  UIMgr* mgr = UIMgr::Instance();
  Engine::SceneObject* root = mgr ? mgr->Owner() : nullptr;
  if (!root) return nullptr;
  // Both pools share one container: the first call creates it when it is absent, and the second
  // finds it.
  Engine::SceneObject* container = root->Find(TREASURE_POOL_CONTAINER);
  if (!container) container = ObjectPool::CreatePoolContainer(root, TREASURE_POOL_CONTAINER);
  original = Engine::NodeTree::Instantiate(path, container);
  ENGINE_REJECT_IF(!original, nullptr, std::string("[TreasureView] Init | no fly icon ") + path);
  return std::make_unique<ObjectPool>(original.Get(), 1, container, ObjectPool::PoolBehaviour::CanvasGroup);
}

}  // namespace

TreasureView::TreasureView() = default;
TreasureView::~TreasureView() = default;

bool TreasureView::Offered(std::int32_t levelNumber, std::int32_t lastLevelNumber) {
  if (!SwitchModel::Instance().bShowCash() || levelNumber < lastLevelNumber) return false;
  return TreasureConfigModel::Instance().OpensAfterLevel(levelNumber);
}

void TreasureView::OpenFor(std::int32_t levelNumber, std::function<void()> done) {
  TreasureView* view = UIMgr::GetView<TreasureView>();
  if (!view) {
    // Without its template the screen cannot show: the chain must still go on.
    if (done) done();
    return;
  }
  view->Open(levelNumber, std::move(done));
}

void TreasureView::Open(std::int32_t levelNumber, std::function<void()> callback) {
  // Level and callback are stored before the plain Open, so whatever that call sets off already
  // sees the values of this visit.
  m_levelNumber = levelNumber;
  m_callback = std::move(callback);
  Open();
}

// Cash goes through GetRealCash and the currency format, while any other type prints the row's raw
// cash field as a whole number.
std::string TreasureView::PrizeText(const LotteryCfg& row) {
  if (row.RewardType() == TaskRewardType::Cash)
    return FormatCashBalance(LuckyLotteryModel::Instance().Currency(), row.GetRealCash());
  return std::to_string(row.cash);
}

// Gives null for an index out of range and also for a slot Init could not fill, so callers need
// just one check.
TreasureItem* TreasureView::Item(int i) const {
  return i >= 0 && i < TreasureModel::CHEST_COUNT ? m_items[static_cast<std::size_t>(i)] : nullptr;
}

void TreasureView::Init() {
  Engine::SceneObject* go = GetSceneObject();
  // Above the screens it follows, the settlement screen's icons included.
  std::vector<Engine::Canvas*> canvases;
  go->GetComponentsInChildren<Engine::Canvas>(canvases, true);
  // The raise is added to each canvas's own order, so the canvases keep their order among
  // themselves: 1 and 3 become 21 and 23.
  for (Engine::Canvas* c : canvases) c->SetSortingOrder(c->SortingOrder() + SORTING_RAISE);

  // Cash mode is read once here and kept for the life of the view. When it is off, the top bar
  // blocks are hidden and the two text references stay empty.
  m_cashMode = SwitchModel::Instance().bShowCash();
  for (const char* block : {"IPX/TopBar/Point", "IPX/TopBar/Cash"}) {
    Engine::SceneObject* o = Find(block);
    if (!o) continue;
    o->SetActive(m_cashMode);
    if (!m_cashMode) continue;
    if (auto* button = o->GetComponent<UIButton>())
      button->OnClick([](UIButton&) { StageToPlatform::OpenDetail(); });
  }
  if (m_cashMode) {
    m_cashText = Find<Engine::Text>("IPX/TopBar/Cash/Text");
    m_pointText = Find<Engine::Text>("IPX/TopBar/Point/Text");
  }

  if (Engine::SceneObject* first = Find("IPX/Content/Item")) {
    Engine::SceneObject* grid = first->Parent();
    for (int i = 0; i < TreasureModel::CHEST_COUNT; ++i) {
      // The template's own chest serves as index 0 and is the source of the other eight, which
      // join the same parent.
      Engine::SceneObject* chest = i == 0 ? first : Engine::NodeTree::Clone(first, grid);
      if (!chest) break;
      chest->SetName("Item" + std::to_string(i));
      chest->Rect().SetLocalScale(1.f);
      auto* item = chest->GetComponent<TreasureItem>();
      if (!item) {
        Engine::Log::Error("[TreasureView] Init | a chest has no TreasureItem");
        // The slot stays null, so this chest gets no click handler and Item reports it as absent,
        // while the loop goes on with the rest.
        continue;
      }
      item->Init();
      m_items[static_cast<std::size_t>(i)] = item;
      // The key set on the button is the chest index; the shared handler reads it back from b.Key
      // to know which chest was tapped.
      if (UIButton* button = item->btn_open.Get())
        button->OnClick([this](UIButton& b) { OnChestClick(b.Key); })->SetKey(i);
    }
  }

  keyList = Find("IPX/KeyList");
  rewardBlock = Find("IPX/Reward");
  videoBtn = Find("IPX/VideoBtn");
  noThankBtn = Find("IPX/NoThankBtn");
  nextBtn = Find("IPX/NextBtn");
  animLayer = Find("IPX/Collect prizes");
  if (auto* video = Find<UIButton>("IPX/VideoBtn")) video->OnClick([this](UIButton&) { OnVideoClick(); });
  if (auto* no = Find<UIButton>("IPX/NoThankBtn")) no->OnClick([this](UIButton&) { Leave(true); });
  if (auto* next = Find<UIButton>("IPX/NextBtn")) next->OnClick([this](UIButton&) { Leave(false); });

  cashPool = MakeTreasureFlyPool(CASH_FLY_TEMPLATE, m_cashTemplate);
  pointPool = MakeTreasureFlyPool(POINT_FLY_TEMPLATE, m_pointTemplate);
}

void TreasureView::OnShow() {
  if (m_cashMode) {
    DrawCash();
    DrawPoint();
  }
  // Every visit costs the stored keys three; the screen's own keys are its own.
  CurrencyModel::Instance().AddKey(-TreasureSession::KEYS_PER_VISIT);
  // PreparePrizes has to run before DrawKeys, because it starts the session and so sets the key
  // count that DrawKeys shows.
  PreparePrizes();
  DrawKeys();
  LuckyLotteryModel::Instance().RegisterDataUpdate(this);
  CurrencyModel::Instance().RegisterDataUpdate(this);
  // An answer dropped for belonging to an earlier visit never reaches OnVideoAnswer, so the flag
  // must be cleared here or the video button would stay dead.
  m_waitingVideo = false;
  // The new number makes answers to videos requested in earlier visits fail the comparison in
  // OnVideoClick.
  ++m_visit;
  StopTweens();
  if (Engine::SceneObject* keys = keyList.Get()) keys->SetActive(true);
  ShowButton(videoBtn, false);
  ShowButton(noThankBtn, false);
  ShowButton(nextBtn, false);
  // A pulse killed halfway leaves the button at a scale between 0.95 and 1, so the full size is
  // restored.
  if (Engine::SceneObject* video = videoBtn.Get()) video->Rect().SetLocalScale(1.f);
}

void TreasureView::OnClose() {
  LuckyLotteryModel::Instance().UnRegisterDataUpdate(this);
  CurrencyModel::Instance().UnRegisterDataUpdate(this);
  StopTweens();
  // Icons still in flight go back now, since their paths may not have finished when the screen
  // closes.
  if (cashPool) cashPool->ReturnAllObjectsToPool();
  if (pointPool) pointPool->ReturnAllObjectsToPool();
}

void TreasureView::OnDestroy() {
  // The icons live under the manager's container, which outlives this view.
  if (cashPool) cashPool->DestroyAllObjects();
  if (pointPool) pointPool->DestroyAllObjects();
  // The templates were instantiated by this view's helper and not by the pools, so they are
  // destroyed separately, after the pooled copies.
  for (Engine::Ref<Engine::SceneObject>* original : {&m_cashTemplate, &m_pointTemplate}) {
    if (Engine::SceneObject* o = original->Get()) Engine::SceneObject::Destroy(o);
  }
}

// Only point and cash notices matter here; other codes fall through. Outside cash mode there are
// no texts to refresh.
void TreasureView::UpdateData(int code) {
  if (!m_cashMode) return;
  if (code == ToInt(ENotice::Point)) DrawPoint();
  if (code == ToInt(ENotice::Cash)) DrawCash();
}

void TreasureView::DrawCash() {
  const LuckyLotteryModel& lucky = LuckyLotteryModel::Instance();
  if (Engine::Text* text = m_cashText.Get()) text->SetText(FormatCashBalance(lucky.Currency(), lucky.Cash()));
}

void TreasureView::DrawPoint() {
  if (Engine::Text* text = m_pointText.Get())
    text->SetText(std::to_string(LuckyLotteryModel::Instance().Point()));
}

void TreasureView::PreparePrizes() {
  for (TreasureItem* item : m_items)
    if (item) item->Reset();
  // The session begins before the header is looked up, so a template without the header still gets
  // a playable visit.
  m_session.Begin(TreasureModel::Instance().MakePlan());
  Engine::SceneObject* header = rewardBlock.Get();
  if (!header) return;
  const int cash = m_session.CashCount();
  Engine::SceneObject* money = header->Find("Money");
  Engine::SceneObject* point = header->Find("Point");
  // Exactly one of the two header blocks is shown: with 2 cash entries it is Money reading "x2",
  // with none it is Point.
  if (money) money->SetActive(cash > 0);
  if (point) point->SetActive(cash <= 0);
  if (Engine::SceneObject* label = money ? money->Find("Text") : nullptr) {
    if (auto* text = label->GetComponent<Engine::Text>()) text->SetText("x" + std::to_string(cash));
  }
}

void TreasureView::DrawKeys() {
  Engine::SceneObject* keys = keyList.Get();
  if (!keys) return;
  int key = 0;  // children without an "Icon" (the hint) are no keys
  for (int i = 0; i < keys->ChildCount(); ++i) {
    // The counter advances only for children that have an icon. With 2 keys left, icons 0 and 1
    // are on and the third is off. More than three keys simply light every icon.
    if (Engine::SceneObject* icon = keys->Child(i)->Find("Icon"))
      icon->SetActive(key++ < m_session.KeyCount());
  }
}

void TreasureView::ShowButton(const Engine::Ref<Engine::SceneObject>& button, bool on) {
  if (Engine::SceneObject* o = button.Get()) o->SetActive(on);
}

void TreasureView::StopTweens() {
  m_videoPulse.Kill();
  m_videoPulse = {};
  m_noThankGrow.Kill();
  m_noThankGrow = {};
}

// The session is asked before anything is drawn, so a tap it refuses leaves the chest, the keys
// and the buttons as they were.
void TreasureView::OnChestClick(int chest) {
  TreasureItem* item = Item(chest);
  if (!item) return;
  const std::optional<TreasureSession::Opening> opening = m_session.Open(chest);
  if (!opening) return;  // no key, no closed chest or no plan entry left
  // An opening without a row is shown as UnKnown with an empty text, not as the point type the
  // session reports. Fly has no path group for UnKnown, so no icons start.
  const TaskRewardType shown = opening->row ? opening->rewardType : TaskRewardType::UnKnown;
  const std::string text = opening->row ? PrizeText(*opening->row) : std::string();
  // The callback may run after the chest object is gone; the Ref then yields null and Fly returns.
  Engine::Ref<Engine::SceneObject> from(item->Owner());
  item->Open(shown, text, [this, shown, from] { Fly(shown, from.Get()); });
  DrawKeys();
  DrawButtons();
}

void TreasureView::DrawButtons() {
  // While keys remain the layout is already right, because OnShow and OnVideoAnswer both set the
  // key state themselves.
  if (m_session.ShownButtons() == TreasureSession::Buttons::Keys) return;
  if (Engine::SceneObject* keys = keyList.Get()) keys->SetActive(false);
  // Old tweens are stopped before new ones are stored, so two of them never scale the same button.
  StopTweens();
  if (m_session.ShownButtons() == TreasureSession::Buttons::NextOnly) {
    ShowButton(videoBtn, false);
    ShowButton(noThankBtn, false);
    ShowButton(nextBtn, true);
    return;
  }
  ShowButton(nextBtn, false);
  ShowButton(videoBtn, true);
  ShowButton(noThankBtn, true);
  Engine::SceneObject* go = GetSceneObject();
  if (Engine::SceneObject* video = videoBtn.Get()) {
    video->Rect().SetLocalScale(1.f);
    m_videoPulse = TreasureScaleTween(videoBtn, 1.f, PULSE_SCALE, PULSE_SECONDS)
                       .SetLoops(PULSE_LOOPS, Engine::LoopType::Yoyo)
                       .SetLink(go->Id());
  }
  if (Engine::SceneObject* no = noThankBtn.Get()) {
    // The button has just been activated, so it is set to zero before the tween starts and does
    // not flash at full size.
    no->Rect().SetLocalScale(0.f);
    m_noThankGrow = TreasureScaleTween(noThankBtn, 0.f, 1.f, GROW_SECONDS).SetLink(go->Id());
  }
}

void TreasureView::OnVideoClick() {
  if (m_waitingVideo) return;  // one video at a time
  Analytics::UploadWithDate("puzzle_video_click", "box", std::to_string(m_levelNumber));
  Analytics::UploadWithDate("puzzle_lottery_click", "video");
  m_waitingVideo = true;
  Engine::Ref<Engine::SceneObject> alive = GetSceneObject();
  // The visit number is copied at the click, as m_visit may have moved on by the time the host
  // answers.
  const int visit = m_visit;
  StageToPlatform::WatchVideo([this, alive, visit](const std::string& answer) {
    // The view may be gone when the host answers, or left and opened again: the keys
    // belong to the visit that asked for them.
    if (!alive || visit != m_visit || UIMgr::GetState<TreasureView>() != EViewState::Open) return;
    OnVideoAnswer(answer);
  });
}

void TreasureView::OnVideoAnswer(const std::string& answer) {
  m_waitingVideo = false;
  const std::optional<std::int64_t> watched = Engine::Number::ParseInt<std::int64_t>(answer);
  // The answer must parse as a number above zero: "1" grants keys, while "0", "-1" or plain text
  // shows the failure toast. The buttons stay up and the waiting flag is already cleared, so the
  // player can try again.
  if (!watched || *watched <= 0 || m_session.ClosedCount() <= 0) {
    if (Toast* toast = UIMgr::GetView<Toast>()) toast->Open("Video_failure");
    return;
  }
  m_session.AddVideoKeys();
  DrawKeys();
  StopTweens();
  // Back to the key state: after three openings and one video the row shows three keys again, with
  // six chests still closed.
  if (Engine::SceneObject* keys = keyList.Get()) keys->SetActive(true);
  ShowButton(videoBtn, false);
  ShowButton(noThankBtn, false);
  ShowButton(nextBtn, false);
}

void TreasureView::Leave(bool noThanks) {
  Close();
  if (noThanks) Analytics::UploadWithDate("puzzle_lottery_click", "nothanks");
  // The chain's next step may open other screens: it runs once per visit.
  auto callback = std::move(m_callback);
  // Cleared before the call and not after it. If the callback opens this view again, it stores a
  // new callback, which a later clearing would wipe out.
  m_callback = nullptr;
  if (callback) callback();
}

// Sends one pooled icon along each path of the group that matches the prize type. A missing group,
// pool, layer or start object means no flight, and the prize itself is not affected.
void TreasureView::Fly(TaskRewardType type, Engine::SceneObject* from) {
  const char* group = type == TaskRewardType::Cash    ? "cash_path_End"
                      : type == TaskRewardType::Point ? "coin_path_End"
                                                      : nullptr;
  ObjectPool* pool = type == TaskRewardType::Cash ? cashPool.get() : pointPool.get();
  Engine::SceneObject* layer = animLayer.Get();
  if (!group || !pool || !layer || !from) return;
  Engine::SceneObject* end = layer->Find(group);
  if (!end) return;
  for (int i = 0; i < end->ChildCount(); ++i) {
    auto* path = end->Child(i)->GetComponent<PathAnim>();
    if (!path) continue;
    Engine::SceneObject* icon = pool->GetObject(layer);
    if (!icon) return;
    std::shared_ptr<PathOption> option = path->Play(icon, from);
    if (!option) {
      // No path took the icon, so no completion will ever return it; it goes back at once.
      ObjectPool::ReturnObjectToPool(icon);
      continue;
    }
    Engine::Ref<Engine::SceneObject> flying(icon);
    // The option is kept only to hang the return on its end, which frees the icon for the next
    // flight.
    option->onComplete = [flying] { ObjectPool::ReturnObjectToPool(flying.Get()); };
  }
}

}  // namespace Tessera
