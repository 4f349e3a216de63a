// Utils: the game's analytics transport. Every event of every screen goes through
// UploadWithDate, which hands it to the host as one "Upload103Bridge" call; an empty
// tab becomes the install-day label ("day 0" .. "day 7", "day 8+"). Also the links the
// game opens: the store page and the studio's privacy and terms pages, whose web host
// is the "webHost" of the global settings table.
#pragma once
#include <string>

class Utils {
 public:
  static constexpr const char* RATE_URL = "market://details?id=com.block.vornix.quillet";

  static constexpr const char* PRIVACY_PATH = "/marrowick/quillet.html";
  static constexpr const char* TERMS_PATH = "/Marrowick/allgames.html";

  // Opens the game's store page (the rating prompt's five stars).
  static void GotoRate();
  // Open the studio's pages; false (logged) when no web host is set or nothing opened.
  static bool PrivacyPolicy();
  static bool TermsOfUse();
  // The web host followed by path (one slash between them); "" when no host is set.
  static std::string StudioPage(const std::string& webHost, const std::string& path);

  static void UploadWithDate(const std::string& operationCode, const std::string& entrance,
                             const std::string& tab, const std::string& remark);
};
