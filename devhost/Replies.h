// Replies: answers on their way back to the game. A reply is queued with the time it is
// due (real time: the host's answers do not follow the game's time scale; headless runs
// advance it 1/60 s per frame) and posted to the message queue by the frame loop once that
// time has come, so it never arrives inside the call that asked for it. The fault
// switches act here: no reply, a late reply, a malformed payload.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace DevHost {

class Config;

class Replies {
 public:
  // Queues "KEY:payload" for the receiver named in the configuration, in answer to method.
  void Send(const std::string& method, int key, const std::string& payload, const Config& config, double now);
  // Posts every reply whose time has come, in the order they fall due.
  void Update(double now);
  void Clear() { m_pending.clear(); }
  std::size_t PendingCount() const { return m_pending.size(); }

  // What a malformed reply carries instead of its payload.
  static constexpr const char* MALFORMED = "{\"malformed\":";

 private:
  struct Pending {
    double due;
    std::string object, method, message;
  };
  std::vector<Pending> m_pending;  // sorted by due time, equal times in sending order
};

}  // namespace DevHost
