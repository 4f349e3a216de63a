// The storybook scene loads, lays out and reacts: a smoke test of the whole UI.
#include <gtest/gtest.h>

#include "engine/gui/RecyclingListView.h"
#include "engine/gui/Toggle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/UiHarness.h"

using namespace Engine;

namespace {

class GalleryTest : public UiHarness {};

TEST_F(GalleryTest, ListShowsRowsAndControlsReact) {
  ASSERT_TRUE(SceneManager::LoadSceneImmediate("Gallery"));
  Step(3);
  auto* list = Find("Canvas/ListPanel/List")->GetComponent<RecyclingListView>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->FirstVisible(), 0);
  EXPECT_GE(list->LastVisible(), 4);
  ASSERT_NE(list->CellFor(0), nullptr);
  EXPECT_EQ(TextOf("Canvas/ListPanel/List/Content/Row/Text"), "Row");  // the hidden template
  auto* toggle = Find("Canvas/Controls/Toggle")->GetComponent<Toggle>();
  ASSERT_TRUE(toggle->IsOn());
  Tap("Canvas/Controls/Toggle");
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FALSE(IsActive("Canvas/Controls/Toggle/Check"));
}

}  // namespace
