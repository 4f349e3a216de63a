// Hint overlays: a translucent copy of a shape, pulsing on its solution cells above the
// board and the placed shapes. It marks no cell, so the real shape can still be dropped
// there; it stays until the board is cleared (the next set-up draws recorded hints again).
#include "engine/core/Log.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/scene/SceneObject.h"
#include "puzzle/GameArea.h"
#include "ui/animation/UIAnimation.h"

namespace Tessera::Blocks {

void GameArea::DisplayHint(int shapeIndex) {
  if (!m_boardLevel) {
    Engine::Log::Error("[GameArea] DisplayHint | there is no level on the board");
    return;
  }
  const auto& shapes = m_boardLevel->Shapes();
  if (shapeIndex < 0 || shapeIndex >= static_cast<int>(shapes.size())) {
    Engine::Log::Warning("[GameArea] DisplayHint | " + m_boardLevel->Id() + " has no shape " +
                         std::to_string(shapeIndex));
    return;
  }
  const LevelData::Shape& shape = shapes[static_cast<std::size_t>(shapeIndex)];
  hintShapeObjects.push_back(CreateShape(*m_boardLevel, shape, false));
  ShapeObject& hint = *hintShapeObjects.back();

  auto* group = hint.tileContainer->AddComponent<Engine::CanvasGroup>();
  group->blocksRaycasts = false;
  UIAnimation* pulse = UIAnimation::Alpha(*group, hintMinAlpha, hintMaxAlpha, hintAnimDuration);
  pulse->style = UIAnimation::Style::Custom;
  pulse->loopType = UIAnimation::LoopType::Reverse;
  pulse->animationCurve = hintAnimCurve;
  pulse->startOnFirstFrame = true;
  pulse->Play();

  MoveShapeToGrid(hint, shape.Anchor());
}

}  // namespace Tessera::Blocks
