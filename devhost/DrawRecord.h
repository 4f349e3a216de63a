// DrawRecord: every draw the host answered, one JSON line each ({"time": server ms,
// "group": G, "errorCode": 10000 or a refusal, "reward_type": 0 cash / 1 points / 2 coins,
// "content": the prize as the reply gives it}) appended to draws.jsonl in the data folder
// and flushed at once (buffered for the economy simulator, see Host::SetDeferredWrites).
// The payments of two runs can be compared line by line.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace DevHost {

inline constexpr const char* DRAWS_FILE = "draws.jsonl";

struct DrawOutcome;

class DrawRecord {
 public:
  ~DrawRecord() { Close(); }
  bool Open(const std::string& dataDir);
  void Close();
  void Append(std::int64_t serverMs, std::int32_t group, const DrawOutcome& outcome);
  // Buffered: lines wait in the file's buffer until Flush, Close or switching back.
  void SetBuffered(bool buffered);
  // False when the waiting lines could not be written (logged).
  bool Flush();

 private:
  std::FILE* m_file = nullptr;
  std::string m_path;
  bool m_buffered = false;
};

}  // namespace DevHost
