// SceneManager: scenes are JSON files under content/Scenes/:
//   {"objects": [node, ...]}   (nodes as in NodeTree; a root node may say
//                               "dontDestroyOnLoad": true to survive later loads)
// LoadScene replaces the current scene at the end of the frame: every root object
// not marked to survive is destroyed, then the new scene's objects are built.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SceneManager {
 public:
  // Asks for a scene change at the end of this frame.
  static void LoadScene(const std::string& name);
  // Builds a scene now (start-up, tools, tests). False when it cannot be loaded.
  static bool LoadSceneImmediate(const std::string& name);
  static const std::string& ActiveSceneName();
  static bool HasPendingLoad();
  // Called by the app loop at the end of each frame.
  static void ApplyPendingLoad();

  // Called after each scene load with the scene's name.
  static int AddSceneLoadedListener(std::function<void(const std::string&)> listener);
  static void RemoveSceneLoadedListener(int id);
  static void Reset();
};

}  // namespace Engine
