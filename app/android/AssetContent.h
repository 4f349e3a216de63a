// AssetContent: on the phone the content folder is packed in the APK's assets, which
// only SDL's file layer can read. The game's loaders read plain files, so the first
// start of each version copies the assets listed in content/index.txt (written by the
// Gradle build) into internal storage, and later starts use that copy.
#pragma once
#include <string>

namespace Android {

// Returns the folder holding the content for this version code, unpacking it when
// needed; empty when the assets cannot be read (the reason is logged).
std::string PrepareContent(const std::string& internalStorage, int versionCode);

}  // namespace Android
