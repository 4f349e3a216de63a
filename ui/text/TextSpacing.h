// TextSpacing: letter spacing for the Text on the same object. Within each line of
// the text (lines end at line breaks) the character at position k moves right by
// k x _textSpacing units. Put it after the text's other effects that read positions.
// Template field: "textSpacing".
#pragma once
#include "engine/gui/Text.h"
#include "engine/scene/Component.h"

namespace Tessera {

class TextSpacing : public Engine::Component, public Engine::ITextEffect {
 public:
  TextSpacing() { SetReceivesUpdates(false); }

  float Spacing() const { return _textSpacing; }
  void SetSpacing(float spacing);

  void ModifyText(Engine::TextMesh& mesh) override;
  void Configure(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override { Relayout(); }
  void OnDisable() override { Relayout(); }

 private:
  void Relayout();
  float _textSpacing = 0.f;
};

}  // namespace Tessera
