/*
 * Appends each draw result as a line of JSON to a file held open between Open and Close. Without
 * an open file Append does nothing, so a failed Open loses the record but does not stop the draws.
 */
#include "DrawRecord.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "Draws.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace DevHost {

bool DrawRecord::Open(const std::string& dataDir) {
  Close();
  m_path = Engine::Files::Join(dataDir, DRAWS_FILE);
  // Append mode keeps the lines of earlier runs.
  m_file = std::fopen(m_path.c_str(), "ab");
  if (!m_file) {
    Engine::Log::Error("[DevHost] cannot open " + m_path + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

void DrawRecord::Close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

void DrawRecord::Append(std::int64_t serverMs, std::int32_t group, const DrawOutcome& outcome) {
  if (!m_file) return;
  const nlohmann::json line = {{"time", serverMs},
                               {"group", group},
                               {"errorCode", outcome.errorCode},
                               {"reward_type", outcome.rewardType},
                               {"content", outcome.content}};
  const std::string text = line.dump() + "\n";
  // The flush is tried only after a complete write and only when buffering is off.
  if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size() || (!m_buffered && std::fflush(m_file) != 0)) {
    Engine::Log::Error("[DevHost] cannot write " + m_path + ": " + std::strerror(errno));
  }
}

void DrawRecord::SetBuffered(bool buffered) {
  // Lines already waiting are written before the switch, not left until the next Append.
  if (m_buffered && !buffered) Flush();
  m_buffered = buffered;
}

bool DrawRecord::Flush() {
  // With no file open nothing can be waiting, so that counts as success.
  if (!m_file || std::fflush(m_file) == 0) return true;
  Engine::Log::Error("[DevHost] cannot write " + m_path + ": " + std::strerror(errno));
  return false;
}

}  // namespace DevHost
