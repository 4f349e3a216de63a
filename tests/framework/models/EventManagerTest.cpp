/*
 * Drives an event manager component inside a scene fixture and checks what reaches its handlers.
 * Events sent before the first frame are held and go out in that frame; later ones are delivered
 * inside SendEvent itself. The fixture turns a delivery into one text line in a shared vector, so
 * order, item count and payload can be compared together, while refused sends are seen through the
 * captured log. An event whose id has no handler leaves no trace in either place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/models/EventManager.h"
#include "support/EngineFixture.h"

namespace Tessera {
namespace {

// Shape and Triangle exist to show that payload types are matched exactly: a Triangle is a Shape
// to the language, but not to the payload check.
struct Shape {
  virtual ~Shape() = default;
};
struct Triangle : Shape {};

// Lists the payload each event id expects, item by item; SendEvent compares the data with this
// table. An empty EventTypes means the event must carry no items.
class PuzzleEvents : public EventManager<PuzzleEvents> {
 protected:
  EventDataTypes GetEventDataTypes() override {
    return {
        {"LevelStarted", EventTypes<>()},
        {"ShapePlaced", EventTypes<std::string, int>()},
        {"ShapePicked", EventTypes<Shape>()},
    };
  }
};

class EventManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    events = Engine::SceneObject::Create("Events")->AddComponent<PuzzleEvents>();
  }
  // The any_casts throw on a wrong type, so this handler relies on the manager having checked the
  // payload first. A ShapePlaced event with "L" and 3 becomes "ShapePlaced(2)L3".
  void OnEvent(const std::string& id, const EventData& data) {
    std::string line = id + "(" + std::to_string(data.size()) + ")";
    if (id == "ShapePlaced")
      line += std::any_cast<std::string>(data[0]) + std::to_string(std::any_cast<int>(data[1]));
    received.push_back(line);
  }
  EventHandler Handler() { return EventHandler::Bind<&EventManagerTest::OnEvent>(this); }

  PuzzleEvents* events = nullptr;
  std::vector<std::string> received;
};

TEST_F(EventManagerTest, EarlyEventsWaitForTheFirstFrameAndThenGoInOrder) {
  events->RegisterEventHandler("ShapePlaced", Handler());
  events->RegisterEventHandler("LevelStarted", Handler());
  events->SendEvent("LevelStarted");
  events->SendEvent("ShapePlaced", {std::string("L"), 3});
  events->SendEvent("ShapePlaced", {std::string("L")});  // wrong: checked before it is queued
  EXPECT_TRUE(received.empty());
  // Two and not three: the short ShapePlaced payload was refused at the send and never took a
  // place in the queue.
  EXPECT_EQ(events->EarlyEventCount(), 2u);
  EXPECT_TRUE(
      Logged("E: [EventManager] Number of data items does not match number of types the event is "
             "expecting, eventId: ShapePlaced"));

  Frames(1);
  EXPECT_EQ(received, (std::vector<std::string>{"LevelStarted(0)", "ShapePlaced(2)L3"}));
  EXPECT_EQ(events->EarlyEventCount(), 0u);

  events->SendEvent("ShapePlaced", {std::string("T"), 1});  // now at once
  EXPECT_EQ(received.back(), "ShapePlaced(2)T1");
  Frames(1);
  // Two queued events plus one direct one; a fourth line would mean the queue had been sent again
  // in the second frame.
  EXPECT_EQ(received.size(), 3u);
}

TEST_F(EventManagerTest, EventWithoutHandlersIsDroppedSilentlyEvenWhenMalformed) {
  // One int where a string and an int are declared, yet nothing is logged, because without a
  // handler the payload is not reported on.
  events->SendEvent("ShapePlaced", {1});
  events->SendEvent("NeverDeclared");
  Frames(1);
  EXPECT_TRUE(received.empty());
  EXPECT_TRUE(LogLines().empty());
}

struct BadPayload {
  const char* name;
  std::string eventId;
  EventData data;
  std::string message;
};

TEST_F(EventManagerTest, WrongPayloadsAreDroppedWithTheirMessage) {
  const std::string prefix = "E: [EventManager] ";
  // std::any keeps the exact type it is given: "L" is held as const char* and 3L as long, so
  // neither matches the declared std::string and int, and no conversion is tried.
  const std::vector<BadPayload> cases = {
      {"undeclared id",
       "Unknown",
       {},
       "Event Id does not exists in the data types dictionary, eventId: Unknown"},
      {"too many items",
       "LevelStarted",
       {1},
       "Number of data items does not match number of types the event is expecting, eventId: LevelStarted"},
      {"int for string", "ShapePlaced", {7, 3}, "Mismatched data type for event, eventId: ShapePlaced"},
      {"char text for string",
       "ShapePlaced",
       {"L", 3},
       "Mismatched data type for event, eventId: ShapePlaced"},
      {"long for int",
       "ShapePlaced",
       {std::string("L"), 3L},
       "Mismatched data type for event, eventId: ShapePlaced"},
      {"derived for base",
       "ShapePicked",
       {Triangle{}},
       "Mismatched data type for event, eventId: ShapePicked"},
  };
  // Even the undeclared id gets a handler; without one the event would be dropped silently and no
  // message would appear.
  for (const char* id : {"Unknown", "LevelStarted", "ShapePlaced", "ShapePicked"}) {
    events->RegisterEventHandler(id, Handler());
  }
  // Past the first frame events are no longer queued, so a payload that wrongly passed would show
  // up in received at once.
  Frames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = LogLines().size();
    events->SendEvent(c.eventId, c.data);
    ASSERT_EQ(LogLines().size(), before + 1);
    EXPECT_EQ(LogLines().back(), prefix + c.message);
  }
  EXPECT_TRUE(received.empty());
  // An exact Shape gets through, so the Triangle above was refused for its type and not for the
  // event id.
  events->SendEvent("ShapePicked", {Shape{}});
  EXPECT_EQ(received, (std::vector<std::string>{"ShapePicked(1)"}));
}

TEST_F(EventManagerTest, AnEmptyHandlerIsIgnoredAndTheOthersStillGetTheEvent) {
  events->RegisterEventHandler("LevelStarted", EventHandler());
  events->RegisterEventHandler("LevelStarted", Handler());
  events->RegisterEventHandler("LevelStarted", EventHandler());
  EXPECT_TRUE(Logged("W: [EventManager] RegisterEventHandler | empty handler for LevelStarted ignored"));
  events->SendEvent("LevelStarted");  // queued, then sent in the first frame
  Frames(1);
  events->SendEvent("LevelStarted");
  EXPECT_EQ(received, (std::vector<std::string>{"LevelStarted(0)", "LevelStarted(0)"}));
}

TEST_F(EventManagerTest, HandlersRunInOrderAndUnregisterRemovesTheFirstOccurrence) {
  std::vector<std::string> order;
  auto first = [&](const std::string&, const EventData&) { order.push_back("first"); };
  auto second = [&](const std::string&, const EventData&) { order.push_back("second"); };
  events->RegisterEventHandler("LevelStarted", EventHandler::Of(first));
  events->RegisterEventHandler("LevelStarted", EventHandler::Of(second));
  events->RegisterEventHandler("LevelStarted", EventHandler::Of(first));
  Frames(1);
  // The list is first, second, first. Taking out the earliest match leaves second, first; taking
  // out the last would leave first, second.
  events->UnRegisterEventHandler("LevelStarted", EventHandler::Of(first));
  events->UnRegisterEventHandler("NotKnown", EventHandler::Of(first));
  events->SendEvent("LevelStarted");
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
}  // namespace Tessera
