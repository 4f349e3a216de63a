// Analytics: every analytics and attribution call the game makes, one JSON line each
// ({"time": server ms, "method": ..., "args": [...] in call order}) appended to
// analytics.jsonl in the data folder and flushed at once, so a killed program keeps every
// line it had written.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/host/HostObject.h"

namespace DevHost {

inline constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

class Analytics {
 public:
  ~Analytics() { Close(); }
  bool Open(const std::string& dataDir);
  void Close();
  void Append(std::int64_t serverMs, const std::string& method, const Engine::HostArgs& args);

 private:
  std::FILE* m_file = nullptr;
  std::string m_path;
};

}  // namespace DevHost
