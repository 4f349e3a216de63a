// Analytics: the game's one way to report an event ("puzzle_interface_show" with the
// view's class name, and so on). The host bridge installs the sink that sends it on
// (Utils.UploadWithDate); until then events are dropped. Main thread only.
#pragma once
#include <functional>
#include <string>

namespace Tessera {

class Analytics {
 public:
  using Sink = std::function<void(const std::string& operation, const std::string& entrance,
                                  const std::string& tab, const std::string& remark)>;
  static void SetSink(Sink sink);
  static bool HasSink();
  static void UploadWithDate(const std::string& operation, const std::string& entrance,
                             const std::string& tab = {}, const std::string& remark = {});
};

}  // namespace Tessera
