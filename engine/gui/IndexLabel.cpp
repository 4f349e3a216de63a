/*
 * Writes a list item's number into a Text by replacing each {0} mark in a format string.
 */
#include "engine/gui/IndexLabel.h"

#include <nlohmann/json.hpp>

#include "engine/gui/JsonFields.h"
#include "engine/gui/Text.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void IndexLabel::UpdateContent(int index) {
  Text* text = Owner()->GetComponentInChildren<Text>(true);
  if (!text) return;
  std::string s = format;
  const std::string number = std::to_string(index + offset);
  // The search resumes after the inserted digits. With offset 1, index 4 turns "Row {0}" into "Row
  // 5".
  for (auto at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + number.size())) {
    s.replace(at, 3, number);
  }
  text->SetText(s);
}

void IndexLabel::Configure(const nlohmann::json& fields) {
  Json::Read(fields, "format", format);
  Json::Read(fields, "offset", offset);
}

}  // namespace Engine
