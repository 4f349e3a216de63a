/*
 * Holds one sink shared by the whole program and hands events to it synchronously; setting another
 * replaces it.
 */
#include "framework/views/Analytics.h"

#include <utility>

namespace Tessera {
namespace {
Analytics::Sink g_sink;
}

void Analytics::SetSink(Sink sink) {
  g_sink = std::move(sink);
}
bool Analytics::HasSink() {
  return static_cast<bool>(g_sink);
}

void Analytics::UploadWithDate(const std::string& operation, const std::string& entrance,
                               const std::string& tab, const std::string& remark) {
  // Calling an empty std::function would throw.
  if (g_sink) g_sink(operation, entrance, tab, remark);
}

}  // namespace Tessera
