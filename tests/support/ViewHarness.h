// A headless game UI for view scenario tests: the UI harness plus a content folder
// made of the repository's content and the test templates of tests/content-fixtures
// (copied into a temporary folder, so test templates never ship), the view types
// registered, and the start scene loaded with its view manager.
#pragma once
#include <string>
#include <vector>

#include "engine/gui/Screen.h"
#include "support/TempDir.h"
#include "support/UiHarness.h"

namespace Tessera {
class UIMgr;
class CanvasLayer;
enum class EViewType : int;
}  // namespace Tessera

struct AnalyticsEvent {
  std::string operation, entrance, tab, remark;
};

class ViewHarness : public UiHarness {
 protected:
  void SetUp() override;
  void TearDown() override;

  Tessera::UIMgr& Mgr() const;
  Tessera::CanvasLayer& Layer(Tessera::EViewType type) const;
  // Runs frames of 1/60 s until about `seconds` have passed.
  void Wait(double seconds);
  // The repository's test templates.
  static std::string FixtureContent();
  const std::vector<AnalyticsEvent>& Events() const { return m_events; }
  // Entrances of the "puzzle_interface_show" events so far.
  std::vector<std::string> ShownViews() const;

  // Screen size used for the start scene; set before SetUp (in a constructor).
  int m_screenWidth = Engine::REFERENCE_WIDTH;
  int m_screenHeight = Engine::REFERENCE_HEIGHT;

 private:
  TempDir m_content;
  std::vector<AnalyticsEvent> m_events;
};
