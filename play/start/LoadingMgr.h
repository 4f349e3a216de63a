// LoadingMgr: the loading scene. Shows the loading bar; when it is full asks the host for
// the user information (currency, cash, points, server time) and the currency rate,
// records the first install's version code, syncs the clock, runs the invite-code check
// and loads the main scene ("100%", then half a second). Any failure on the way opens the
// network tip, whose retry runs the bar and the questions again; nothing times out.
//
// The steps are public so tests can drive one answer at a time.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Tessera {

class LoadingMgr : public Engine::Component {
 public:
  static constexpr double FULL_WAIT_SECONDS = 0.5;

  LoadingMgr() { SetReceivesUpdates(false); }

  // Opens the loading view with LoadingHandler as its finish action (also the retry).
  void StartLoading();
  void LoadingHandler() { GetCredits(); }
  void GetCredits();
  // The user-information answer.
  void UpdateCredits(const std::string& json);
  // The rate answer, with the user information it follows.
  void UpdateRate(const nlohmann::json& userInfo, const std::string& msg);
  void CheckSwitch();
  // "100%", half a second, then the main scene.
  void GoToMain();

 protected:
  void Start() override { StartLoading(); }

 private:
  void Fail();
  Engine::Routine LoadMain();
};

}  // namespace Tessera
