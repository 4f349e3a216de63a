// On the desktop the window stands for the phone's foreground: minimising it or moving the
// focus away pauses the game, restoring or focusing it again resumes it, and the main
// scene's resume handling runs as on the phone.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/App.h"
#include "play/GameModel.h"
#include "play/start/StartupFixture.h"

namespace Tessera {
namespace {

class WindowPause : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // The same engine with a window (SDL's dummy video driver in tests), so window events
    // reach the frame loop as they do on a desktop.
    Engine::App::Shutdown();
    Engine::AppConfig config;
    config.headless = false;
    ASSERT_TRUE(Engine::App::Init(config));
    ASSERT_NE(Engine::App::Window(), nullptr);
  }
  static void Send(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(Engine::App::Window());
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowPause, MinimisingOrLeavingTheWindowAndComingBackRefreshesTheAccount) {
  // A run that has been in the game already: the 1-second bar keeps the windowed frames few.
  GameModel::Instance().InGame = true;
  Launch();
  AnswerAll();
  ASSERT_TRUE(RunUntilScene("Main", 1.0));
  const struct {
    Uint8 away, back;
  } cases[] = {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
               {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}};
  int asked = host->CountOf("GetUserInfo");
  for (const auto& c : cases) {
    Send(c.away);
    Step(2);
    EXPECT_TRUE(Engine::App::IsPaused());
    EXPECT_EQ(host->CountOf("GetUserInfo"), asked) << "going away asks nothing";
    Send(c.back);
    Step(2);
    EXPECT_FALSE(Engine::App::IsPaused());
    EXPECT_EQ(host->CountOf("GetUserInfo"), ++asked) << "coming back asks for the account";
  }
}

}  // namespace
}  // namespace Tessera
