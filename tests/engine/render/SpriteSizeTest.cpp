// The native size of an SVG sprite is read from its root element: width and height,
// else the viewBox. The size decides the rasterised pixels, so a misread is a blurry
// or missing picture; a sprite with no size at all is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"
#include "engine/render/Sprites.h"
#include "support/TempDir.h"

namespace {
using namespace Engine;

struct Case {
  const char* name;
  const char* root;
  float width, height;
};

TEST(SpriteSize, ReadsTheRootElement) {
  const Case cases[] = {
      {"plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)", 64.f, 32.f},
      {"spaced", "<svg\n  width = \" 12.5\"\theight=\"8\" >", 12.5f, 8.f},
      // "stroke-width" is not the width; the real one comes later.
      {"stroke", R"(<svg stroke-width="3" width="40" height="20">)", 40.f, 20.f},
      {"viewbox", R"(<svg viewBox="0 0 100 50">)", 100.f, 50.f},
      {"viewbox commas", R"(<svg viewBox="-10,-5, 30 , 15">)", 30.f, 15.f},
      {"height only", R"(<svg height="9" viewBox="0 0 24 48">)", 24.f, 48.f},
      {"broken viewbox", R"(<svg viewBox="0 0 abc">)", 0.f, 0.f},
      {"no size", R"(<svg>)", 0.f, 0.f},
  };
  TempDir root;
  const std::filesystem::path atlas = std::filesystem::path(root.Path()) / "UI" / "Atlas" / "Sizes";
  std::filesystem::create_directories(atlas);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::ofstream(atlas / ("s" + std::to_string(i) + ".svg")) << cases[i].root << "<rect width=\"1\" height=\"1\"/></svg>";
  }
  Resources::SetContentRoot(root.Path());
  Sprites::Clear();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Sprite* sprite = Sprites::Get("Sizes", "s" + std::to_string(i));
    // A sprite with no size cannot be rasterised and is refused.
    if (cases[i].width == 0.f) {
      EXPECT_EQ(sprite, nullptr);
      continue;
    }
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->size.x, cases[i].width);
    EXPECT_FLOAT_EQ(sprite->size.y, cases[i].height);
  }
  Sprites::Clear();
}

}  // namespace
