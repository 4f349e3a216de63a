/*
 * Turns answers into queued messages and posts them once they are due. Send applies the faults and
 * works out the due time; Update takes replies from the front of the list, which works only while
 * the list stays sorted and both get times from one clock.
 */
#include "Replies.h"

#include <algorithm>

#include "Config.h"
#include "engine/app/MessageQueue.h"
#include "engine/core/Log.h"

namespace DevHost {

void Replies::Send(const std::string& method, int key, const std::string& payload, const Config& config,
                   double now) {
  if (config.Faulty("no_reply", method)) {
    Engine::Log::Warning("[DevHost] fault: " + method + " gets no reply");
    return;
  }
  double delay = static_cast<double>(config.Int("latency_ms")) / 1000.0;
  // Added to the normal latency: with latency_ms 200 and fault.late_ms 3000 the reply is due after
  // 3.2 seconds.
  if (config.Faulty("late", method)) {
    delay += static_cast<double>(config.Int("fault.late_ms")) / 1000.0;
    Engine::Log::Warning("[DevHost] fault: the reply to " + method + " comes late");
  }
  std::string message = std::to_string(key) + ":";
  if (config.Faulty("malformed", method)) {
    Engine::Log::Warning("[DevHost] fault: the reply to " + method + " is malformed");
    message += MALFORMED;
  } else {
    message += payload;
  }
  Pending p{now + delay, config.String("receiver"), config.String("reply_method"), std::move(message)};
  // Finds the place after equal due times, so ties keep their sending order, while a late reply
  // can be overtaken by one sent after it.
  auto at = std::upper_bound(m_pending.begin(), m_pending.end(), p.due,
                             [](double due, const Pending& other) { return due < other.due; });
  m_pending.insert(at, std::move(p));
}

void Replies::Update(double now) {
  if (m_pending.empty() || m_pending.front().due > now) return;
  std::size_t n = 0;
  while (n < m_pending.size() && m_pending[n].due <= now) ++n;
  for (std::size_t i = 0; i < n; ++i) {
    Engine::MessageQueue::Post(m_pending[i].object, m_pending[i].method, std::move(m_pending[i].message));
  }
  m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace DevHost
