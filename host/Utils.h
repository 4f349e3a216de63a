// Utils: the game's analytics transport. Every event of every screen goes through
// UploadWithDate, which hands it to the host as one "Upload103Bridge" call; an empty
// tab becomes the install-day label ("day 0" .. "day 7", "day 8+").
#pragma once
#include <string>

class Utils {
 public:
  static constexpr const char* RATE_URL = "market://details?id=com.block.vornix.quillet";

  // Opens the game's store page (the rating prompt's five stars).
  static void GotoRate();

  static void UploadWithDate(const std::string& operationCode, const std::string& entrance,
                             const std::string& tab, const std::string& remark);
};
