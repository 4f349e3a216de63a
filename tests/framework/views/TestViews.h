// Small views over the test templates, each writing what happens to it into one
// journal ("FullA:OnShow"), so scenarios can check the order of life-cycle calls.
#pragma once
#include <string>
#include <vector>

#include "framework/views/BaseView.h"
#include "framework/views/Dialog.h"
#include "framework/views/FullView.h"

namespace Tessera::TestViews {

// Supplies views that record their life cycle, so tests can compare calls with an expected
// sequence. Recorded overrides the hooks of whichever base it is given and sends them through Note
// into the list returned by Journal. That list is static and outlives a single test, so a fixture
// that checks it clears it first.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}
inline int Count(const std::string& entry) {
  int n = 0;
  for (const auto& e : Journal()) n += e == entry ? 1 : 0;
  return n;
}
// Index of the first entry, or -1.
inline int IndexOf(const std::string& entry) {
  const auto& j = Journal();
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (j[i] == entry) return static_cast<int>(i);
  }
  return -1;
}

template <class Base>
class Recorded : public Base {
 public:
  void Init() override { Note("Init"); }
  void OnShow() override { Note("OnShow"); }
  void OnClose() override { Note("OnClose"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // Leaves no entry, so a view that wants data updates in the journal overrides this and notes
  // them itself.
  void UpdateData(int /*code*/) override {}
  void OnBack() override { Note("OnBack"); }
  void Update() override { Note("Update"); }

 protected:
  // The prefix comes from the object at run time, so DialogB writes "DialogB:OnShow" through code
  // it inherits from DialogA.
  void Note(const char* what) { Journal().push_back(this->ClassName() + ":" + what); }
};

class HomeView : public Recorded<FullView> {
 public:
  std::string Path() const override { return "UI/TestFull"; }
  bool IsHome() const override { return true; }
  bool ShowBanner() const override { return true; }
};
// Shares its template with HomeView and FullB; the separate class gives it its own name and its
// own instance in the manager.
class FullA : public Recorded<FullView> {
 public:
  std::string Path() const override { return "UI/TestFull"; }
};
class FullB : public Recorded<FullView> {
 public:
  std::string Path() const override { return "UI/TestFull"; }
};

class DialogA : public Recorded<Dialog> {
 public:
  std::string Path() const override { return "UI/TestDialog"; }

 protected:
  void AfterOpenTween() override { Note("AfterOpenTween"); }
};
class DialogB : public DialogA {};
class SlowDialog : public DialogA {
 public:
  // Comes on top of the wait for a replaced dialog: 0.5 + 0.2 = 0.7 s before the frame grows.
  float OpenDelay() const override { return 0.2f; }
};
class GuideDialog : public DialogA {
 public:
  EViewType ViewType() const override { return EViewType::Guide; }
};

// Stands in for the network tip: order 0 in the Other layer.
class TipView : public Recorded<BaseView> {
 public:
  std::string Path() const override { return "UI/TestTip"; }
  EViewType ViewType() const override { return EViewType::Other; }
};
class TickingView : public TipView {
 public:
  bool NeedUpdate() const override { return true; }
};

}  // namespace Tessera::TestViews
