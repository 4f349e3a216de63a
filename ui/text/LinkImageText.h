// LinkImageText: a link text with inline pictures written as quad tags:
//   "Win 50 <quad name="Main/token" width=1 offset=0></quad> today"
// Each tag takes the room of one character of width `width` x the font size (a
// percentage is of the font size: width=120% is 1.2) and shows a picture there, as
// tall as the font size, moved up by `offset` units (or percent of the size; negative
// moves it down). The picture is the sprite that funLoadSprite returns for the name
// (by default the sprite reference "Atlas/name"), else the placeHolder sprite.
//
// The pictures are child Images of the text, kept in a pool and placed after each
// layout (in LateUpdate, so they never change the tree while it is drawn).
//
// Template fields: "placeHolder" (a sprite reference), plus the LinkText fields.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/text/LinkText.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Tessera {

struct ImageInfo {
  int vIndex = -1;     // first vertex of the picture's placeholder (four per character)
  int lineBefore = 0;  // line breaks written before the tag
  int lineIndex = 0;   // laid-out line the picture sits on
};

class LinkImageText : public LinkText {
 public:
  LinkImageText() { SetReceivesUpdates(true); }

  std::vector<const Engine::Sprite*> placeHolder;
  std::function<const Engine::Sprite*(const std::string& name)> funLoadSprite;

  // Places the pictures now (tests, and callers that read them in the same frame).
  void UpdateImages();
  const std::vector<ImageInfo>& ImagesVertexIndex();
  // The pooled picture objects (some may be inactive when the text has fewer tags).
  const std::vector<Engine::Ref<Engine::Image>>& ImagesPool() const { return m_ImagesPool; }

  void Configure(const nlohmann::json& fields) override;

 protected:
  void LateUpdate() override { UpdateImages(); }
  void RewriteBeforeLinks(std::string_view text, std::string& out) override;
  void AfterParse(std::vector<Engine::RichChar>& chars) override;
  void AfterLayout(Engine::TextMesh& mesh) override;

 private:
  struct Quad {
    std::string name;
    float width = 1.f;  // times the font size
    float offset = 0.f;
    bool offsetIsShare = false;  // offset given in percent of the size
  };
  struct Placement {
    Engine::Vector2 center;
    Engine::Vector2 size;
    bool visible = true;
  };
  const Engine::Sprite* SpriteFor(const std::string& name) const;

  std::vector<Quad> m_quads;
  std::vector<Placement> m_placements;
  std::vector<ImageInfo> m_ImagesVertexIndex;
  std::vector<Engine::Ref<Engine::Image>> m_ImagesPool;
  std::vector<float> offsetY;
  bool m_imagesDirty = false;
};

}  // namespace Tessera
