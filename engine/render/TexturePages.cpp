#include "engine/render/TexturePages.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

TexturePages::~TexturePages() {
  Clear();
}

void TexturePages::Clear() {
  for (auto& p : m_pages) SDL_FreeSurface(p.surface);
  m_pages.clear();
}

void TexturePages::Touch(int index) {
  // Versions are unique across pages and clears, so a renderer never mistakes a new
  // page for one it uploaded before.
  static unsigned next = 0;
  m_pages[static_cast<std::size_t>(index)].version = ++next;
}

std::size_t TexturePages::Bytes() const {
  std::size_t bytes = 0;
  for (const PageData& p : m_pages) bytes += static_cast<std::size_t>(p.surface->pitch) * p.surface->h;
  return bytes;
}

int TexturePages::Size(int index) const {
  return index >= 2 ? MAX_PAGE_SIZE : std::min(MAX_PAGE_SIZE, FIRST_PAGE_SIZE << index);
}

bool TexturePages::Fits(PageData& p, int size, int w, int h, int& x, int& y) {
  int shelfY = p.shelfY, shelfH = p.shelfH, cursorX = p.cursorX;
  if (cursorX + w > size) {  // next shelf
    shelfY += shelfH + 1;
    shelfH = 0;
    cursorX = 0;
  }
  // A box that does not fit leaves the page as it was, for smaller ones later.
  if (shelfY + h > size) return false;
  x = cursorX;
  y = shelfY;
  p.shelfY = shelfY;
  p.cursorX = cursorX + w + 1;
  p.shelfH = std::max(shelfH, h);
  return true;
}

bool TexturePages::Place(int w, int h, int& page, int& x, int& y) {
  if (w > MAX_PAGE_SIZE || h > MAX_PAGE_SIZE || w <= 0 || h <= 0) return false;
  // The first page with room: a box too large for the end of one page may leave room
  // there for smaller ones.
  for (int i = 0; i < Count(); ++i) {
    if (Fits(m_pages[static_cast<std::size_t>(i)], Size(i), w, h, x, y)) {
      page = i;
      return true;
    }
  }
  // A new page, larger than the last, at least as large as the glyph.
  int index = Count();
  while (Size(index) < std::max(w, h)) ++index;
  if (index >= m_pageLimit) return false;
  const int size = Size(index);
  PageData fresh;
  fresh.surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!fresh.surface) return false;
  SDL_FillRect(fresh.surface, nullptr, 0x00FFFFFFu);
  SDL_SetSurfaceBlendMode(fresh.surface, SDL_BLENDMODE_NONE);
  // Pages skipped for a large glyph stay as empty 1 x 1 placeholders, so indices keep their sizes.
  while (Count() < index) {
    PageData skipped;
    skipped.surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!skipped.surface) {
      SDL_FreeSurface(fresh.surface);
      return false;
    }
    skipped.shelfY = 1 << 20;  // full
    m_pages.push_back(skipped);
  }
  m_pages.push_back(fresh);
  Touch(index);
  page = index;
  return Fits(m_pages.back(), size, w, h, x, y);
}

}  // namespace Engine
