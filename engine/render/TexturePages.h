// TexturePages: boxes packed into square CPU pages (shelves, left to right), for
// pictures that are drawn together: every font's glyphs share one set, small sprites
// another, so neighbouring quads use one texture and join one draw command. Renderers
// upload a page again when its version changes.
#pragma once
#include <cstddef>
#include <vector>

struct SDL_Surface;

namespace Engine {

// Page n is FIRST_PAGE_SIZE << n pixels square, up to MAX_PAGE_SIZE; a page never
// changes size, so texture coordinates stay valid as boxes are added.
class TexturePages {
 public:
  TexturePages() = default;
  ~TexturePages();
  TexturePages(const TexturePages&) = delete;
  TexturePages& operator=(const TexturePages&) = delete;

  static constexpr int FIRST_PAGE_SIZE = 256;
  static constexpr int MAX_PAGE_SIZE = 1024;

  // A free w x h box (false when it is larger than the largest page, or would need a
  // page beyond the limit).
  bool Place(int w, int h, int& page, int& x, int& y);
  int Count() const { return static_cast<int>(m_pages.size()); }
  SDL_Surface* Page(int index) const { return m_pages[static_cast<std::size_t>(index)].surface; }
  int Size(int index) const;
  unsigned Version(int index) const { return m_pages[static_cast<std::size_t>(index)].version; }
  // Marks a page as changed (a renderer uploads it again).
  void Touch(int index);
  // The most pages there may be (no limit unless set).
  void SetPageLimit(int pages) { m_pageLimit = pages; }
  // Bytes of pixels in all pages.
  std::size_t Bytes() const;
  // Drops every page (whatever pointed into them must be gone).
  void Clear();

 private:
  struct PageData {
    SDL_Surface* surface = nullptr;
    unsigned version = 0;
    int shelfY = 0, shelfH = 0, cursorX = 0;
  };
  bool Fits(PageData& p, int size, int w, int h, int& x, int& y);
  std::vector<PageData> m_pages;
  int m_pageLimit = 1 << 20;
};

}  // namespace Engine
