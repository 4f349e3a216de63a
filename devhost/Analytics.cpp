/*
 * Keeps one append-mode file open between Open and Close and writes each call to it as a JSON
 * line.
 */
#include "Analytics.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace DevHost {

bool Analytics::Open(const std::string& dataDir) {
  // Releases a file still open from an earlier Open before m_file is overwritten.
  Close();
  m_path = Engine::Files::Join(dataDir, ANALYTICS_FILE);
  // Append mode keeps the lines of earlier runs.
  m_file = std::fopen(m_path.c_str(), "ab");
  if (!m_file) {
    Engine::Log::Error("[DevHost] cannot open " + m_path + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

void Analytics::Close() {
  if (m_file) std::fclose(m_file);
  // Null marks the log closed: a second Close, such as the destructor's, does nothing, and Append
  // drops its call.
  m_file = nullptr;
}

void Analytics::Append(std::int64_t serverMs, const std::string& method, const Engine::HostArgs& args) {
  if (!m_file) return;
  nlohmann::json list = nlohmann::json::array();
  for (const auto& arg : args) {
    // Visiting the variant stores each argument under its own type, so numbers stay numbers in the
    // JSON.
    std::visit([&list](const auto& v) { list.push_back(v); }, arg);
  }
  const nlohmann::json line = {{"time", serverMs}, {"method", method}, {"args", std::move(list)}};
  // Texts from the game are written as they are; invalid UTF-8 becomes U+FFFD instead of failing.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size() || std::fflush(m_file) != 0) {
    Engine::Log::Error("[DevHost] cannot write " + m_path + ": " + std::strerror(errno));
  }
}

}  // namespace DevHost
