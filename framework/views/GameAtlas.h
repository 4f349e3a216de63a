// GameAtlas: names of the sprite atlases under content/UI/Atlas/.
#pragma once

namespace Tessera::GameAtlas {

inline constexpr const char* Main = "Main";
inline constexpr const char* Common = "Common";
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Settlement = "Settlement";

}  // namespace Tessera::GameAtlas
