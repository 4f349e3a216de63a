// Where pixels are kept between drawing and the screen: glyph pages shared by every
// font size, the sprite cache's budget, and screenshots written as PNG. A glyph put
// over another, a cache that forgets a picture for good, or a PNG that reads back
// different would each show up as a wrong picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Sprites.h"
#include "support/TempDir.h"

namespace {
using namespace Engine;

// The size is what the test asks for; the page and the top left corner are filled in by Place.
struct PlacedBox {
  int page, x, y, w, h;
};

TEST(TexturePages, PackWithoutOverlapIntoPagesThatGrow) {
  TexturePages pages;
  std::vector<PlacedBox> boxes;
  // Glyph-like boxes of many sizes, then one larger than the first page.
  for (int i = 0; i < 400; ++i) {
    // Widths run from 8 to 47 and heights from 10 to 59. For i = 6 the width is 8 + 42 % 40 = 10
    // and the height 10 + 78 % 50 = 38. The sizes are fixed by i, so a failure repeats exactly.
    PlacedBox b{0, 0, 0, 8 + (i * 7) % 40, 10 + (i * 13) % 50};
    ASSERT_TRUE(pages.Place(b.w, b.h, b.page, b.x, b.y));
    boxes.push_back(b);
  }
  PlacedBox big{0, 0, 0, 600, 300};
  ASSERT_TRUE(pages.Place(big.w, big.h, big.page, big.x, big.y));
  boxes.push_back(big);
  PlacedBox tooBig{};
  // One pixel too wide is refused even at a height of 4, since the limit holds for the side and
  // not the area.
  EXPECT_FALSE(pages.Place(TexturePages::MAX_PAGE_SIZE + 1, 4, tooBig.page, tooBig.x, tooBig.y));

  // The first page keeps its size; the big box has to go to a larger page instead of stretching
  // this one, which would disturb boxes already placed.
  EXPECT_EQ(pages.Size(0), TexturePages::FIRST_PAGE_SIZE);
  for (int p = 0; p < pages.Count(); ++p) {
    EXPECT_LE(pages.Size(p), TexturePages::MAX_PAGE_SIZE);
    if (p > 0) {
      EXPECT_GE(pages.Size(p), pages.Size(p - 1));
    }
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const PlacedBox& a = boxes[i];
    SCOPED_TRACE("box " + std::to_string(i));
    ASSERT_LT(a.page, pages.Count());
    EXPECT_EQ(pages.Page(a.page)->w, pages.Size(a.page));
    EXPECT_LE(a.x + a.w, pages.Size(a.page));
    EXPECT_LE(a.y + a.h, pages.Size(a.page));
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const PlacedBox& b = boxes[j];
      // Two boxes are apart when they lie on different pages or are separated along at least one
      // axis. Touching edges count as apart: a box at x 0 with width 10 may have a neighbour at x
      // 10.
      const bool apart = a.page != b.page || a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y ||
                         b.y + b.h <= a.y;
      ASSERT_TRUE(apart) << "overlaps box " << j;
    }
  }
}

TEST(TexturePages, ABoxTooLargeForAPageLeavesItsRoomToSmallerOnes) {
  TexturePages pages;
  PlacedBox a{}, b{}, c{};
  ASSERT_TRUE(pages.Place(132, 132, a.page, a.x, a.y));
  // Two such boxes need 264 pixels in either direction, more than the 256 of the first page, so
  // this one opens page 1.
  ASSERT_TRUE(pages.Place(132, 132, b.page, b.x, b.y));
  ASSERT_TRUE(pages.Place(95, 95, c.page, c.x, c.y));
  EXPECT_EQ(a.page, 0);
  EXPECT_EQ(b.page, 1) << "no second 132 box fits a 256 page";
  EXPECT_EQ(c.page, 0) << "the first page still has room beside the first box";
  // The first box ends at 132 and one pixel is left free after it, so the next starts at 133. It
  // ends at 133 + 95 = 228, inside the 256 page.
  EXPECT_EQ(c.x, 133);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(pages.Count(), 2);
  // Two pages exist already, so the limit is reached and a box that fits neither has nowhere to
  // go.
  pages.SetPageLimit(2);
  PlacedBox d{};
  EXPECT_FALSE(pages.Place(600, 600, d.page, d.x, d.y)) << "a third page is over the limit";
}

TEST(GlyphPages, AreSharedAcrossFontSizes) {
  Resources::SetContentRoot(Resources::FindDefaultContentRoot());
  Font* font = Font::Default();
  ASSERT_NE(font, nullptr);
  GlyphAtlas& small = font->AtlasFor(14);
  GlyphAtlas& large = font->AtlasFor(60);
  ASSERT_NE(&small, &large);
  EXPECT_EQ(&small.Pages(), &large.Pages());
  const GlyphInfo a = small.Glyph(U'A');
  const GlyphInfo b = large.Glyph(U'A');
  ASSERT_FALSE(a.empty);
  ASSERT_FALSE(b.empty);
  EXPECT_GT(b.uv.height, a.uv.height);
  // Both on the first page, side by side.
  EXPECT_EQ(a.page, 0);
  EXPECT_EQ(b.page, 0);
  // Only left of or above is accepted, because the small glyph was asked for first and so was
  // placed first.
  EXPECT_TRUE(a.uv.x + a.uv.width <= b.uv.x || a.uv.y + a.uv.height <= b.uv.y);
  Font::ClearAll();
}

TEST(SpriteCache, StaysWithinItsBudgetAndMakesDroppedPicturesAgain) {
  TempDir root;
  const std::filesystem::path atlas = std::filesystem::path(root.Path()) / "UI" / "Atlas" / "Budget";
  std::filesystem::create_directories(atlas);
  for (const char* name : {"red", "green", "blue"}) {
    // The names are compared as std::string, since comparing the char pointers would compare
    // addresses.
    const std::string colour = name == std::string("red") ? "#ff0000" : name == std::string("green") ? "#00ff00" : "#0000ff";
    std::ofstream(atlas / (std::string(name) + ".svg"))
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill=")"
        << colour << R"("/></svg>)";
  }
  Resources::SetContentRoot(root.Path());
  Sprites::Clear();
  // One picture takes 64 * 64 * 4 = 16384 bytes, so the budget below holds exactly two and the
  // third must push one out.
  const std::size_t one = 64 * 64 * 4;
  Sprites::SetCacheBudget(2 * one);
  auto centre = [](SDL_Surface* s) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // The pitch is in bytes, so dividing it by 4 gives pixels per row; the sample is at 32, 32.
    // SDL_GetRGBA unpacks it by the surface's own format, so the result does not depend on channel
    // order.
    SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[32 * (s->pitch / 4) + 32], s->format, &r, &g, &b, &a);
    return (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | b;
  };
  // These pointers are used again after a picture was dropped, so eviction may discard pixels but
  // must leave the Sprite itself valid.
  const Sprite* red = Sprites::Get("Budget", "red");
  const Sprite* green = Sprites::Get("Budget", "green");
  const Sprite* blue = Sprites::Get("Budget", "blue");
  ASSERT_TRUE(red && green && blue);
  ASSERT_NE(Sprites::Surface(*red, 0, false), nullptr);
  ASSERT_NE(Sprites::Surface(*green, 0, false), nullptr);
  Sprites::Surface(*red, 0, false);  // red is now the more recently used
  SDL_Surface* b = Sprites::Surface(*blue, 0, false);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(centre(b), 0x0000FFu);
  EXPECT_LE(Sprites::CachedBytes(), 2 * one);
  // Green went first; asked for again, it is rasterised again with the right pixels.
  SDL_Surface* g = Sprites::Surface(*green, 0, false);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(centre(g), 0x00FF00u);
  EXPECT_LE(Sprites::CachedBytes(), 2 * one);
  // A released picture gives its bytes back.
  Sprites::Release(*green, 0, false);
  EXPECT_LE(Sprites::CachedBytes(), one);
  // Budget and cache are process-wide, so the tiny budget and the temporary pictures must not
  // reach later tests.
  Sprites::SetCacheBudget(48u << 20);
  Sprites::Clear();
}

TEST(PngWriter, ReadsBackTheSamePixels) {
  TempDir dir;
  const int w = 37, h = 23;  // odd sizes: rows of no round length
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Each channel follows its own formula, so swapped channels or shifted rows show. Red reaches
  // 216 and green 242, which fit a byte, while alpha and blue are masked because they wrap. At x
  // 36, y 4 alpha is 256 & 255 = 0 over red 216, green 44 and blue 144, so colour beneath a fully
  // clear pixel must survive too.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
          (static_cast<Uint32>((x * 7 + y) & 255) << 24) | (static_cast<Uint32>(x * 6) << 16) |
          (static_cast<Uint32>(y * 11) << 8) | static_cast<Uint32>((x * y) & 255);
  const std::string file = dir.File("shot.png");
  std::string error;
  ASSERT_TRUE(WritePng(s, file, &error)) << error;
  SDL_Surface* read = IMG_Load(file.c_str());
  ASSERT_NE(read, nullptr) << IMG_GetError();
  // The loader may choose another channel order, so the picture is converted before whole pixels
  // are compared.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_EQ(argb->w, w);
  ASSERT_EQ(argb->h, h);
  int different = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x] !=
          static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x])
        ++different;
  EXPECT_EQ(different, 0);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(read);

  // Refusals name their reason and leave no file behind.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
  EXPECT_FALSE(WritePng(rgb, dir.File("rgb.png"), &error));
  EXPECT_NE(error.find("ARGB"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir.File("rgb.png")));
  // The surface was written successfully above, so only the absent folder can make this call fail.
  EXPECT_FALSE(WritePng(s, dir.File("no-such-folder/shot.png"), &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(s);
}

}  // namespace
