// Small sprites packed into shared pages: each raster lands whole in its own box, with
// its edge repeated around it so filtering never takes a neighbour's colour, and a
// picture drawn from the page is the picture drawn from the sprite's own pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TexturePages.h"
#include "support/TempDir.h"

namespace {
using namespace Engine;

// Four coloured quarters, so a box turned or shifted in the page shows.
std::string Quarters(int w, int h) {
  // Integer halves: a 40 x 30 cell gets four rects of 20 x 15. Both sides must be even, or the
  // last column or row stays uncovered.
  const std::string W = std::to_string(w), H = std::to_string(h), w2 = std::to_string(w / 2),
                    h2 = std::to_string(h / 2);
  // The bottom-left quarter is half transparent, so comparing pixels also compares alpha.
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + W + R"(" height=")" + H + R"(">)" +
         R"(<rect width=")" + w2 + R"(" height=")" + h2 + R"(" fill="#ff0000"/>)" + R"(<rect x=")" + w2 +
         R"(" width=")" + w2 + R"(" height=")" + h2 + R"(" fill="#00ff00"/>)" + R"(<rect y=")" + h2 +
         R"(" width=")" + w2 + R"(" height=")" + h2 + R"(" fill="#0000ff" fill-opacity="0.5"/>)" +
         R"(<rect x=")" + w2 + R"(" y=")" + h2 + R"(" width=")" + w2 + R"(" height=")" + h2 +
         R"(" fill="#ffff00"/></svg>)";
}

// Writes three SVG files into a temporary content root. Sprites and its pages are static state
// shared by the whole test program, so they are cleared both before and after each test.
class SpritePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path atlases = std::filesystem::path(root.Path()) / "UI" / "Atlas";
    auto write = [&](const char* atlas, const char* name, const std::string& svg) {
      std::filesystem::create_directories(atlases / atlas);
      std::ofstream(atlases / atlas / (std::string(name) + ".svg")) << svg;
    };
    write("Up", "cell", Quarters(40, 30));
    write("Down", "cell", Quarters(30, 40));
    // At 600 x 300 this one is over the size limit for packing; the other two are small enough to
    // share a page.
    write("Wide", "wall", Quarters(600, 300));
    Resources::SetContentRoot(root.Path());
    Sprites::Clear();
  }
  // One test lowers the static page limit to 1. Putting it back here rather than in the test body
  // means it also happens when an ASSERT leaves that test early.
  void TearDown() override {
    Sprites::SetPageLimit(5);
    Sprites::Clear();
  }
  TempDir root;
};

// Reads one 32-bit pixel as ARGB whichever of the two channel orders the surface has. The row step
// comes from pitch, since rows may be padded. For ABGR, red and blue change places while alpha and
// green stay: opaque red stored as 0xFF0000FF comes back as 0xFFFF0000.
Uint32 Argb(const SDL_Surface* s, int x, int y) {
  Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  if (s->format->format == SDL_PIXELFORMAT_ABGR8888) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
  return p;
}

// Weighted brightness with alpha kept. The weights 77, 150 and 29 add up to 256, so the shift by 8
// maps white to 255 again. Opaque red gives 255 * 77 >> 8 = 76, that is 0xFF4C4C4C.
Uint32 Grey(Uint32 p) {
  const Uint32 l = (((p >> 16) & 255) * 77 + ((p >> 8) & 255) * 150 + (p & 255) * 29) >> 8;
  return (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
}

TEST_F(SpritePagesTest, SmallRastersOfEveryAtlasShareAPageWholeWithTheirEdgesRepeated) {
  const Sprite* up = Sprites::Get("Up", "cell");
  const Sprite* down = Sprites::Get("Down", "cell");
  const Sprite* wall = Sprites::Get("Wide", "wall");
  ASSERT_TRUE(up && down && wall);
  struct Case {
    const Sprite* sprite;
    int bucket;
    bool grey;
  };
  // The same cell comes in colour, in grey and at another bucket. Each combination needs a box of
  // its own, or one of them would be compared with the wrong pixels.
  const std::vector<Case> cases = {{up, 0, false}, {down, 0, false}, {up, 0, true}, {up, 4, false}, {down, -3, false}};
  std::vector<PackedSprite> packed;
  for (const Case& c : cases) packed.push_back(Sprites::Packed(*c.sprite, c.bucket, c.grey));
  EXPECT_EQ(Sprites::Packed(*wall, 0, false).page, -1) << "larger than a packed sprite may be";
  // Called once after all the requests: Packed gives out the places, and the page pixels are read
  // only after this.
  Sprites::FillPages();

  TexturePages& pages = Sprites::Pages();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    ASSERT_EQ(packed[i].page, 0) << "all on the first page";
    EXPECT_EQ(Sprites::Packed(*c.sprite, c.bucket, c.grey).page, packed[i].page) << "asked again, the same place";
    SDL_Surface* page = pages.Page(packed[i].page);
    const float size = static_cast<float>(pages.Size(packed[i].page));
    // The uv box is in fractions of the page side, and one size serves both axes because pages are
    // square. Adding 0.5 before the cast rounds to the nearest pixel; a product of 41.9999 would
    // otherwise be cut to 41.
    const int x0 = static_cast<int>(packed[i].uv.x * size + 0.5f), y0 = static_cast<int>(packed[i].uv.y * size + 0.5f);
    const int w = static_cast<int>(packed[i].uv.width * size + 0.5f), h = static_cast<int>(packed[i].uv.height * size + 0.5f);
    // The raster is fetched in colour even for the grey case; the expected grey is worked out
    // below with Grey, independently of the page.
    SDL_Surface* raster = Sprites::Surface(*c.sprite, c.bucket, false);
    ASSERT_NE(raster, nullptr);
    ASSERT_EQ(w, raster->w);
    ASSERT_EQ(h, raster->h);
    int wrong = 0;
    // The loops run past the box by the edge width on every side. Clamping turns an outside
    // position into the nearest raster pixel: x = -1 expects column 0, and x = w expects column w
    // - 1. The page reads need the box to lie at least that far from the page border.
    for (int y = -Sprites::PACKED_EDGE; y < h + Sprites::PACKED_EDGE; ++y) {
      for (int x = -Sprites::PACKED_EDGE; x < w + Sprites::PACKED_EDGE; ++x) {
        Uint32 want = Argb(raster, std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
        if (c.grey) want = Grey(want);
        if (Argb(page, x0 + x, y0 + y) != want) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "pixels of the box or its edge that differ from the raster";
  }
}

// Follows one page through full, dropped and full again. A drop shows as a change of
// PagesGeneration, and BeginFrame is what counts the frames.
TEST_F(SpritePagesTest, FullPagesAreDroppedAndFilledAgainAtMostOnceInAWhile) {
  const Sprite* up = Sprites::Get("Up", "cell");
  ASSERT_NE(up, nullptr);
  Sprites::SetPageLimit(1);  // one page of 256 pixels
  ASSERT_EQ(Sprites::Packed(*up, 8, false).page, 0);    // 160 x 120
  // Neither direction has room beside the first box: 160 + 190 = 350 across and 120 + 143 = 263
  // down, both over 256.
  ASSERT_EQ(Sprites::Packed(*up, 9, false).page, -1);   // 190 x 143 no longer fits
  const unsigned before = Sprites::PagesGeneration();
  // Runs one frame fewer than the reset interval: with an interval of 60 this would be 59 calls,
  // and the single BeginFrame further down would be the 60th, which drops the page.
  for (unsigned i = 0; i + 1 < Sprites::PAGES_RESET_FRAMES; ++i) Sprites::BeginFrame();
  EXPECT_EQ(Sprites::PagesGeneration(), before) << "not dropped again so soon";
  EXPECT_EQ(Sprites::Packed(*up, 9, false).page, -1);
  Sprites::BeginFrame();
  EXPECT_NE(Sprites::PagesGeneration(), before);
  // The place given out earlier for bucket 8 went with the old generation, so a PackedSprite must
  // be asked for again after a drop.
  const PackedSprite again = Sprites::Packed(*up, 9, false);
  EXPECT_EQ(again.page, 0) << "what is drawn now gets the room";
  // The new box has to be filled before its pixels are read.
  Sprites::FillPages();
  SDL_Surface* raster = Sprites::Surface(*up, 9, false);
  ASSERT_NE(raster, nullptr);
  const int size = Sprites::Pages().Size(0);
  EXPECT_EQ(Argb(Sprites::Pages().Page(0), static_cast<int>(again.uv.x * size + 0.5f),
                 static_cast<int>(again.uv.y * size + 0.5f)),
            Argb(raster, 0, 0));
  // Full again at once: the pages stay until the next while has passed.
  ASSERT_EQ(Sprites::Packed(*up, 8, false).page, -1);
  const unsigned after = Sprites::PagesGeneration();
  Sprites::BeginFrame();
  EXPECT_EQ(Sprites::PagesGeneration(), after);
  // Pages that never filled are never dropped.
  Sprites::SetPageLimit(5);
  Sprites::Clear();  // frees the sprites too: look the cell up again
  up = Sprites::Get("Up", "cell");
  ASSERT_NE(up, nullptr);
  // Read after SetPageLimit and Clear, so whatever those two do to the count cannot affect the
  // comparison.
  const unsigned kept = Sprites::PagesGeneration();
  ASSERT_EQ(Sprites::Packed(*up, 0, false).page, 0);
  for (unsigned i = 0; i < 2 * Sprites::PAGES_RESET_FRAMES; ++i) Sprites::BeginFrame();
  EXPECT_EQ(Sprites::PagesGeneration(), kept);
}

TEST_F(SpritePagesTest, AScreenshotDrawnFromThePageMatchesOneFromTheSpritesOwnPixels) {
  const Sprite* up = Sprites::Get("Up", "cell");
  ASSERT_NE(up, nullptr);
  // Only the place is asked for here and FillPages is not called, so the page has to be filled by
  // the time the renderer samples it.
  const PackedSprite packed = Sprites::Packed(*up, 0, false);
  ASSERT_GE(packed.page, 0);
  struct Case {
    const char* name;
    RectF screen;  // pixels
    RectF uv;      // of the sprite (x = left, y = top)
  };
  const std::vector<Case> cases = {
      {"same size", RectF(10, 20, 40, 30), RectF(0, 0, 1, 1)},
      {"enlarged", RectF(13.5f, 7.25f, 97, 71), RectF(0, 0, 1, 1)},
      {"shrunk", RectF(5, 5, 23, 17), RectF(0, 0, 1, 1)},
      {"a part, as a 9-slice draws", RectF(30, 40, 60, 50), RectF(0.25f, 0.2f, 0.5f, 0.6f)},
  };
  // Draws one textured quad on a fresh 128 x 128 surface and returns its pixels as ARGB, so two
  // pictures differ only by key and uv.
  auto draw = [](const TextureKey& key, const RectF& screen, const RectF& uv) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    auto renderer = SdlRenderer::ForSurface(target);
    DrawList list;
    DrawVertex c[4];
    // The four arrays share one corner order: bottom left, top left, top right, bottom right.
    // Changing it in one array alone would twist or flip the picture.
    const float xs[4] = {screen.x, screen.x, screen.XMax(), screen.XMax()};
    const float ys[4] = {screen.YMax(), screen.y, screen.y, screen.YMax()};
    const float us[4] = {uv.x, uv.x, uv.XMax(), uv.XMax()};
    const float vs[4] = {uv.YMax(), uv.y, uv.y, uv.YMax()};
    for (int i = 0; i < 4; ++i) {
      c[i].x = xs[i];
      c[i].y = ys[i];
      c[i].u = us[i];
      c[i].v = vs[i];
    }
    list.AddQuad(key, c);
    renderer->Render(list, Color(0.1f, 0.2f, 0.3f, 1.f));
    std::vector<Uint32> pixels(128 * 128);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) pixels[y * 128 + x] = Argb(target, x, y);
    // The renderer draws into target, so it is released before the surface is freed.
    renderer.reset();
    SDL_FreeSurface(target);
    return pixels;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Uint32> own = draw(TextureKey{TextureKind::Sprite, false, 0, up}, c.screen, c.uv);
    const RectF box = packed.uv;
    // Maps uv of the sprite into its box on the page. With a box at x = 0.5 of width 0.2, the part
    // starting at 0.25 with width 0.5 begins at 0.5 + 0.25 * 0.2 = 0.55 and is 0.1 wide.
    const RectF inPage(box.x + c.uv.x * box.width, box.y + c.uv.y * box.height, c.uv.width * box.width,
                       c.uv.height * box.height);
    const std::vector<Uint32> paged =
        draw(TextureKey{TextureKind::Page, false, packed.page, &Sprites::Pages()}, c.screen, inPage);
    // Pixel 0 is the top-left corner, which lies outside every screen rect above and so holds the
    // clear colour. Counting pixels unlike it makes sure that two empty pictures don't pass as
    // equal.
    int drawn = 0, differ = 0;
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (own[i] != own[0]) ++drawn;
      if (own[i] != paged[i]) ++differ;
    }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
