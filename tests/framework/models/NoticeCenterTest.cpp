/*
 * Checks the shared notice center, which stores handlers per notice key and runs them in
 * registration order inside SentNotification. The fixture clears the call list but not the center,
 * so a test has to remove what it registered; a leftover handler would point to a listener that no
 * longer exists. The last test looks at the Notice value type alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/models/NoticeCenter.h"

namespace Tessera {
namespace {

std::vector<std::string> g_calls;

struct Listener {
  std::string name;
  void OnNotice(ENotice type, Notice notice) {
    // Gives name, key and int value: listener a receiving Coin (9) with Notice(1) records "a:9:1".
    g_calls.push_back(name + ":" + std::to_string(ToInt(type)) + ":" + std::to_string(notice.GetInt()));
  }
  // Each call builds a new handler from the same object and method. The two compare equal, which
  // is why Remove can be given a fresh one.
  NoticeHandler Handler() { return NoticeHandler::Bind<&Listener::OnNotice>(this); }
};

class NoticeCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  NoticeCenter& center = NoticeCenter::Instance();
};

TEST_F(NoticeCenterTest, RemoveTakesTheMostRecentOccurrenceThenEmptiesTheKey) {
  Listener a{"a"}, b{"b"};
  center.Register(ENotice::Coin, a.Handler());
  center.Register(ENotice::Coin, b.Handler());
  center.Register(ENotice::Coin, a.Handler());
  center.SentNotification(ENotice::Coin, Notice(1));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:9:1", "b:9:1", "a:9:1"}));

  // Removing the last "a" leaves a, b (removing the first would leave b, a).
  g_calls.clear();
  center.Remove(ENotice::Coin, a.Handler());
  center.SentNotification(ENotice::Coin, Notice(2));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:9:2", "b:9:2"}));

  center.Remove(ENotice::Coin, a.Handler());
  center.Remove(ENotice::Coin, b.Handler());
  // One a and one b were left, so these two removals take the last handlers and the key counts as
  // having none.
  EXPECT_FALSE(center.HasHandlers(ENotice::Coin));
  g_calls.clear();
  center.SentNotification(ENotice::Coin, Notice(3));
  center.Remove(ENotice::Coin, a.Handler());  // nothing stored: no effect
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(NoticeCenterTest, SameMethodOnAnotherObjectIsAnotherHandler) {
  Listener a{"a"}, b{"b"};
  center.Register(ENotice::Cash, a.Handler());
  center.Register(ENotice::Cash, b.Handler());
  // Both handlers share the method, so only the object tells them apart; comparing the method
  // alone could take out a's handler.
  center.Remove(ENotice::Cash, b.Handler());
  center.SentNotification(ENotice::Cash, Notice(4));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:8:4"}));
  center.Remove(ENotice::Cash, a.Handler());
}

TEST_F(NoticeCenterTest, FullAdCloseAndSubscribeDataShareKey107) {
  // Two enumerators share one number and the center keys on that number, so a handler registered
  // under one name is reached, and removed, under the other.
  static_assert(ToInt(ENotice::FullAdClose) == 107 && ToInt(ENotice::SubscribeData) == 107);
  static_assert(ToInt(ENotice::NewHandLimitUpdate) == 12 && ToInt(ENotice::PayDollar) == 102);
  Listener ad{"ad"};
  center.Register(ENotice::FullAdClose, ad.Handler());
  center.SentNotification(ENotice::SubscribeData, Notice(true));
  // Notice(true) sets only the bool, so the int part prints as 0.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"ad:107:0"}));
  center.Remove(ENotice::SubscribeData, ad.Handler());
  EXPECT_FALSE(center.HasHandlers(ENotice::FullAdClose));
}

TEST_F(NoticeCenterTest, ThrowingHandlerStopsLaterOnesAndReachesTheSender) {
  Listener after{"after"};
  auto thrower = [](ENotice, Notice) { throw std::runtime_error("boom"); };
  center.Register(ENotice::UserInfo, NoticeHandler::Of(thrower));
  center.Register(ENotice::UserInfo, after.Handler());
  // The exception leaves SentNotification at the first handler, so "after" is not reached in this
  // send.
  EXPECT_THROW(center.SentNotification(ENotice::UserInfo, Notice(1)), std::runtime_error);
  EXPECT_TRUE(g_calls.empty());
  center.Remove(ENotice::UserInfo, NoticeHandler::Of(thrower));
  // The failed send leaves the center usable: with the thrower gone, the remaining handler gets
  // the next notice.
  center.SentNotification(ENotice::UserInfo, Notice(1));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"after:104:1"}));
  center.Remove(ENotice::UserInfo, after.Handler());
}

TEST_F(NoticeCenterTest, EmptyHandlersAreNotStoredAndTheRealOnesStillRun) {
  Listener real{"real"};
  center.Register(ENotice::Point, NoticeHandler());
  EXPECT_FALSE(center.HasHandlers(ENotice::Point));
  center.SentNotification(ENotice::Point, Notice(1));  // nothing stored: nothing runs
  center.Register(ENotice::Point, real.Handler());
  // A handler made from a null function pointer counts as empty, just like a default-constructed
  // one.
  center.Register(ENotice::Point, NoticeHandler(static_cast<NoticeHandler::FreeFunction>(nullptr)));
  center.SentNotification(ENotice::Point, Notice(2));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"real:7:2"}));
  center.Remove(ENotice::Point, real.Handler());
  EXPECT_FALSE(center.HasHandlers(ENotice::Point));
}

TEST(NoticeTest, SingleValueConstructorsLeaveTheRestAtRest) {
  Notice v(Engine::Vector3(1.f, 2.f, 3.f));
  EXPECT_EQ(v.GetInt(), 0);
  EXPECT_FALSE(v.GetBool());
  // An unset rotation is the identity and not four zeros, so it can be applied without effect.
  EXPECT_EQ(v.GetQuaternion(), Quaternion::Identity());
  EXPECT_EQ(v.GetVector3(), Engine::Vector3(1.f, 2.f, 3.f));
  EXPECT_TRUE(Notice::TRUE.GetBool());
  EXPECT_FALSE(Notice::FALSE.GetBool());
  EXPECT_EQ(Notice(2.5f).GetFloat(), 2.5f);
  Notice all(true, 7, 0.5f, Engine::Vector3(1.f, 0.f, 0.f), Quaternion{0.f, 0.f, 1.f, 0.f});
  EXPECT_EQ(all.GetInt(), 7);
  EXPECT_EQ(all.GetQuaternion().z, 1.f);
}

}  // namespace
}  // namespace Tessera
