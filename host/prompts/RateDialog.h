// RateDialog: asks for one to five stars. Submitting thanks the player and marks them
// as having rated; five stars also open the store page. Template "UI/RateDialog": the
// star buttons "Panel/StarsPanel/Star1" .. "Star5", each with its lit "Image", and the
// buttons "Panel/btn_close" (later) and "Panel/btn_Rate" (submit).
#pragma once
#include <vector>

#include "framework/views/Dialog.h"

namespace Tessera {

class RateDialog : public Dialog {
 public:
  using Dialog::Open;
  // number: which prompt this is (reported with every event).
  void Open(int number);

  void Init() override;
  void OnShow() override;
  void OnClose() override {}
  void OnBack() override { OnLater(); }
  void OnDestroy() override {}

  int starsCount = 5;
  int point = 5;  // stars lit
  std::vector<Engine::Ref<Engine::SceneObject>> stars;

 private:
  void OnStar(int k);
  void OnSubmit();
  void OnLater();

  int m_number = 0;
};

}  // namespace Tessera
