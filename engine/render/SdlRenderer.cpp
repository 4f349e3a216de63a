/*
 * Draws a DrawList with SDL, either through an SDL renderer or straight into an ARGB surface.
 * Render picks the path: with m_target set, RenderDirect blits upright rectangles itself and
 * leaves other shapes to SDL; otherwise each command becomes SDL_RenderGeometry calls, with large
 * textured triangles split first on a software renderer. TextureFor turns keys into cached
 * textures and stamps them with the frame number, by which DropUnused later frees them. Commands
 * are drawn in list order, since later ones cover earlier ones.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/Sprites.h"

namespace Engine {

// The drawing code casts the list's vertices to SDL_Vertex without copying, so size and member
// offsets must agree.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex must match SDL_Vertex");
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color), "DrawVertex colour offset");
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord), "DrawVertex uv offset");

// Mixes in the same four fields that TextureKey compares, so equal keys hash alike. Kind and grey
// use separate bits: a grey Page (kind 2) contributes 17.
std::size_t SdlRenderer::KeyHash::operator()(const TextureKey& k) const {
  std::size_t h = std::hash<const void*>()(k.source);
  h ^= static_cast<std::size_t>(k.variant + 1024) * 0x9E3779B97F4A7C15ull;
  h ^= (static_cast<std::size_t>(k.kind) << 3) | (k.grey ? 1u : 0u);
  return h;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    Log::Error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  auto renderer = std::unique_ptr<SdlRenderer>(new SdlRenderer(r));
  SDL_RendererInfo info;
  // The accelerated request may have failed above, so the renderer is asked what it is. The flag
  // sends textured commands through RenderSplit.
  if (SDL_GetRendererInfo(r, &info) == 0) renderer->m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return renderer;
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(SDL_Surface* surface) {
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    Log::Error(std::string("cannot create a software renderer: ") + SDL_GetError());
    return nullptr;
  }
  auto renderer = std::unique_ptr<SdlRenderer>(new SdlRenderer(r));
  renderer->m_software = true;
  // Only this format is drawn into directly. With any other, m_target is left alone and Render
  // goes through SDL's software renderer, with splitting.
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) renderer->m_target = surface;
  return renderer;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {}

// Textures belong to their renderer and must be destroyed before it. The window or surface stays
// with the caller.
SdlRenderer::~SdlRenderer() {
  for (auto& [key, entry] : m_textures) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
}

void SdlRenderer::OutputSize(int& width, int& height) const {
  SDL_GetRendererOutputSize(m_renderer, &width, &height);
}

// Returns the texture for a key, uploading it on first use, or null for untextured geometry and on
// failure. A failed creation is cached too, as a null texture, so it is not repeated every frame
// while the key stays in use. The cache owns the result.
SDL_Texture* SdlRenderer::TextureFor(const TextureKey& key) {
  if (key.kind == TextureKind::None) return nullptr;
  auto it = m_textures.find(key);
  if (it != m_textures.end()) it->second.lastUsed = m_frame;
  if (key.kind == TextureKind::Sprite) {
    if (it != m_textures.end()) return it->second.texture;
    const auto* sprite = static_cast<const Sprite*>(key.source);
    SDL_Surface* surface = Sprites::Surface(*sprite, key.variant, key.grey);
    SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(m_renderer, surface) : nullptr;
    if (tex) {
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      // The texture holds the pixels now; a software screenshot draws from the cache
      // and would need them again, a window's renderer does not.
      if (!m_target) Sprites::Release(*sprite, key.variant, key.grey);
    }
    m_textures.emplace(key, Entry{tex, 0, m_frame});
    return tex;
  }
  // A page: created once, refreshed when glyphs or sprites were added to it.
  auto* pages = static_cast<TexturePages*>(const_cast<void*>(key.source));
  if (key.variant >= pages->Count()) return nullptr;
  SDL_Surface* page = pages->Page(key.variant);
  const unsigned version = pages->Version(key.variant);
  // A changed version alone means new pixels in the same page, handled by an upload further down.
  // A changed size needs a new texture, as an SDL texture cannot be resized.
  if (it != m_textures.end() && it->second.version != version && it->second.texture) {
    int tw = 0, th = 0;
    SDL_QueryTexture(it->second.texture, nullptr, nullptr, &tw, &th);
    if (tw != page->w || th != page->h) {  // the pages were cleared and made again
      SDL_DestroyTexture(it->second.texture);
      m_textures.erase(it);
      it = m_textures.end();
    }
  }
  if (it == m_textures.end()) {
    SDL_Texture* tex =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, page->w, page->h);
    if (tex) {
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      SDL_UpdateTexture(tex, nullptr, page->pixels, page->pitch);
    }
    m_textures.emplace(key, Entry{tex, version, m_frame});
    return tex;
  }
  if (it->second.version != version && it->second.texture) {
    SDL_UpdateTexture(it->second.texture, nullptr, page->pixels, page->pitch);
    it->second.version = version;
  }
  return it->second.texture;
}

void SdlRenderer::Render(const DrawList& list, Color clear) {
  // Clamps to 0..1 and rounds to the nearest step: 0.5 becomes 128, and 1.7 becomes 255.
  auto byte = [](float f) {
    return static_cast<Uint8>(std::lround((f < 0.f ? 0.f : f > 1.f ? 1.f : f) * 255.f));
  };
  ++m_frame;
  // Sprites packed while the list was built get their pixels before their pages are drawn.
  Sprites::FillPages();
  if (m_target) {
    // SDL may still hold queued drawing for this surface. It has to land before the pixels are
    // written directly, or it would cover them later.
    SDL_RenderFlush(m_renderer);
    SDL_FillRect(m_target, nullptr,
                 SDL_MapRGBA(m_target->format, byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a)));
    for (const DrawCommand& cmd : list.Commands()) {
      if (cmd.indexCount > 0) RenderDirect(list, cmd);
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    DropUnused();
    return;
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m_renderer, byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a));
  SDL_RenderClear(m_renderer);
  // Untextured geometry blends with the draw blend mode.
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
  const int vertexCount = static_cast<int>(list.Vertices().size());
  const int* indices = list.Indices().data();
  for (const DrawCommand& cmd : list.Commands()) {
    if (cmd.indexCount <= 0) continue;
    if (cmd.clipped) {
      SDL_Rect clip{static_cast<int>(std::floor(cmd.clip.x)), static_cast<int>(std::floor(cmd.clip.y)),
                    static_cast<int>(std::ceil(cmd.clip.width)),
                    static_cast<int>(std::ceil(cmd.clip.height))};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(m_renderer, &clip);
    } else {
      SDL_RenderSetClipRect(m_renderer, nullptr);
    }
    SDL_Texture* tex = TextureFor(cmd.texture);
    // Without this, a null texture would make SDL fill the shape with its plain vertex colour.
    // Only untextured commands may pass null on.
    if (cmd.texture.kind != TextureKind::None && !tex) continue;
    if (tex && m_software) {
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      RenderSplit(tex, vertices, indices + cmd.firstIndex, cmd.indexCount,
                  static_cast<float>(tw > th ? tw : th));
      continue;
    }
    // Indices count from the start of the list's vertices, so the whole vertex array is passed and
    // only the index pointer moves.
    SDL_RenderGeometry(m_renderer, tex, vertices, vertexCount, indices + cmd.firstIndex, cmd.indexCount);
  }
  SDL_RenderSetClipRect(m_renderer, nullptr);
  DropUnused();
}

// Looks through the cache on every 64th frame only, so a texture may outlive kUnusedFrames by up
// to 63 frames. One used in this frame has an age of zero and stays.
void SdlRenderer::DropUnused() {
  if (m_frame % 64 != 0) return;
  for (auto it = m_textures.begin(); it != m_textures.end();) {
    if (m_frame - it->second.lastUsed > kUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = m_textures.erase(it);
    } else {
      ++it;
    }
  }
}

// Gives the CPU pixels behind a key, for blitting without a texture. Null means untextured, no
// surface, or a page index past the end.
SDL_Surface* SdlRenderer::PixelsFor(const TextureKey& key) {
  if (key.kind == TextureKind::Sprite)
    return Sprites::Surface(*static_cast<const Sprite*>(key.source), key.variant, key.grey);
  if (key.kind == TextureKind::Page) {
    const auto* pages = static_cast<const TexturePages*>(key.source);
    return key.variant < pages->Count() ? pages->Page(key.variant) : nullptr;
  }
  return nullptr;
}

namespace {
// SDL 2.26's software triangle filler overflows its fixed-point texture stepping
// (and reads outside the texture) once twice a triangle's pixel area times the
// texture's size passes about 2^29; split such triangles into quarters first.
constexpr float kSoftwareLimit = 268435456.f;  // 2^28, half the point where it fails

// Position and texture coordinates are averaged alike, so the split pieces show the same picture
// as the whole triangle. Colours round down, which leaves a flat colour unchanged.
SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  SDL_Vertex m;
  m.position.x = (a.position.x + b.position.x) * 0.5f;
  m.position.y = (a.position.y + b.position.y) * 0.5f;
  m.tex_coord.x = (a.tex_coord.x + b.tex_coord.x) * 0.5f;
  m.tex_coord.y = (a.tex_coord.y + b.tex_coord.y) * 0.5f;
  m.color.r = static_cast<Uint8>((a.color.r + b.color.r) / 2);
  m.color.g = static_cast<Uint8>((a.color.g + b.color.g) / 2);
  m.color.b = static_cast<Uint8>((a.color.b + b.color.b) / 2);
  m.color.a = static_cast<Uint8>((a.color.a + b.color.a) / 2);
  return m;
}

// Cuts a triangle at its edge midpoints into four until each piece is within the limit. Half of a
// 1920 x 1080 quad with a 2048 texture has area2 2073600; after two cuts a piece has 129600, and
// 129600 * 2048 = 265420800 fits, so 16 triangles come out. The depth limit of 10 bounds the
// recursion for huge shapes.
void Split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texSize, int depth,
           std::vector<SDL_Vertex>& out) {
  // Twice the area, from the cross product; fabs makes the winding irrelevant.
  float area2 = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                          (c.position.x - a.position.x) * (b.position.y - a.position.y));
  if (area2 * texSize <= kSoftwareLimit || depth >= 10) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    return;
  }
  SDL_Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
  Split(a, ab, ca, texSize, depth + 1, out);
  Split(ab, b, bc, texSize, depth + 1, out);
  Split(ca, bc, c, texSize, depth + 1, out);
  Split(ab, bc, ca, texSize, depth + 1, out);
}
}  // namespace

void SdlRenderer::RenderSplit(SDL_Texture* tex, const SDL_Vertex* vertices, const int* indices, int count,
                              float texSize) {
  // clear() keeps the capacity, so later commands reuse the storage. RenderDirect uses the same
  // buffer.
  m_split.clear();
  for (int i = 0; i + 2 < count; i += 3) {
    Split(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texSize, 0, m_split);
  }
  SDL_RenderGeometry(m_renderer, tex, m_split.data(), static_cast<int>(m_split.size()), nullptr, 0);
}

// Walks one command's indices, blitting upright rectangles at once and collecting all other
// triangles in m_split for SDL. The two kinds of drawing reach the same surface by different
// routes, so flushTriangles has to run at each switch to keep the list's order.
void SdlRenderer::RenderDirect(const DrawList& list, const DrawCommand& cmd) {
  SoftBlit::Clip clip{0, 0, m_target->w, m_target->h};
  SDL_Rect sdlClip{0, 0, m_target->w, m_target->h};
  if (cmd.clipped) {
    sdlClip = SDL_Rect{static_cast<int>(std::floor(cmd.clip.x)), static_cast<int>(std::floor(cmd.clip.y)),
                       static_cast<int>(std::ceil(cmd.clip.width)), static_cast<int>(std::ceil(cmd.clip.height))};
    if (sdlClip.w <= 0 || sdlClip.h <= 0) return;
    // SoftBlit takes edges where SDL takes a size: x 10, y 20, width 30, height 40 becomes 10, 20,
    // 40, 60.
    clip = SoftBlit::Clip{sdlClip.x, sdlClip.y, sdlClip.x + sdlClip.w, sdlClip.y + sdlClip.h};
  }
  SDL_Surface* pixels = PixelsFor(cmd.texture);
  if (cmd.texture.kind != TextureKind::None && !pixels) return;
  if (pixels && pixels->format->format != SDL_PIXELFORMAT_ARGB8888 &&
      pixels->format->format != SDL_PIXELFORMAT_ABGR8888)
    pixels = nullptr;
  const bool textured = cmd.texture.kind != TextureKind::None;
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
  const DrawVertex* corners = list.Vertices().data();
  const int* indices = list.Indices().data() + cmd.firstIndex;
  // Quads that are not upright rectangles go to SDL's triangle filler, in order.
  m_split.clear();
  auto flushTriangles = [&] {
    if (m_split.empty()) return;
    SDL_Texture* tex = textured ? TextureFor(cmd.texture) : nullptr;
    if (!textured || tex) {
      SDL_RenderSetClipRect(m_renderer, cmd.clipped ? &sdlClip : nullptr);
      SDL_RenderGeometry(m_renderer, tex, m_split.data(), static_cast<int>(m_split.size()), nullptr, 0);
      // SDL queues geometry; without the flush, a rectangle blitted next would end up underneath
      // it.
      SDL_RenderFlush(m_renderer);
    }
    m_split.clear();
  };
  float texSize = 0.f;
  if (pixels) texSize = static_cast<float>(pixels->w > pixels->h ? pixels->w : pixels->h);
  // The step depends on what is found: 6 indices for a quad, 3 for a lone triangle. One or two
  // left over at the end are ignored.
  for (int i = 0; i + 2 < cmd.indexCount;) {
    const int b = indices[i];
    // Matches the index pattern of a quad, such as 8 9 10 8 10 11. Its four corners then lie side
    // by side, which AsRect needs because it gets only a pointer to the first.
    const bool quad = i + 5 < cmd.indexCount && indices[i + 1] == b + 1 && indices[i + 2] == b + 2 &&
                      indices[i + 3] == b && indices[i + 4] == b + 2 && indices[i + 5] == b + 3;
    SoftBlit::Rect rect;
    if (quad && (pixels || !textured) && SoftBlit::AsRect(corners + b, rect)) {
      flushTriangles();
      SoftBlit::Draw(m_target, clip, rect, pixels);
      i += 6;
      continue;
    }
    const int count = quad ? 6 : 3;
    for (int t = 0; t + 2 < count; t += 3) {
      const SDL_Vertex* v0 = vertices + indices[i + t];
      const SDL_Vertex* v1 = vertices + indices[i + t + 1];
      const SDL_Vertex* v2 = vertices + indices[i + t + 2];
      if (textured) {
        // Without readable pixels the texture's size is unknown here, so 4096 is assumed;
        // triangles with area2 above 65536 are then split.
        Split(*v0, *v1, *v2, texSize > 0.f ? texSize : 4096.f, 0, m_split);
      } else {
        m_split.push_back(*v0);
        m_split.push_back(*v1);
        m_split.push_back(*v2);
      }
    }
    i += count;
  }
  flushTriangles();
}

// SDL leaves the back buffer's contents undefined after this, so each frame depends on the full
// clear in Render.
void SdlRenderer::Present() {
  SDL_RenderPresent(m_renderer);
}

}  // namespace Engine
