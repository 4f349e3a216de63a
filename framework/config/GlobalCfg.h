// GlobalCfg: the game-wide settings row of table "GlobalCfg"; ConfigMgr::Global() is the
// row with key 1. The JSON members are the field names.
#pragma once
#include <cstdint>
#include <string>

#include "framework/config/ConfigFields.h"
#include "framework/config/IConfig.h"

struct GlobalCfg : AbstractConfig {
  static constexpr const char* TABLE_NAME = "GlobalCfg";

  std::int32_t key = 0;
  std::int32_t fullPhysicalPower = 0;
  std::string accountTestServer;
  std::string accountOfficalServer;
  std::string quizTestServer;
  std::string quizOfficalServer;
  std::int32_t cardCash = 0;
  std::int32_t cardPoint = 0;
  std::string webHost;  // the studio's web site: scheme and host, no path

  int Key() const override { return key; }
  std::int32_t FullPhysicalPower() const { return fullPhysicalPower; }
  const std::string& AccountTestServer() const { return accountTestServer; }
  const std::string& AccountOfficalServer() const { return accountOfficalServer; }
  const std::string& QuizTestServer() const { return quizTestServer; }
  const std::string& QuizOfficalServer() const { return quizOfficalServer; }
  std::int32_t Card_Cash() const { return cardCash; }
  std::int32_t Card_Point() const { return cardPoint; }
  const std::string& WebHost() const { return webHost; }

  void Read(const ConfigFields& in) {
    in.Field("key", key);
    in.Field("fullPhysicalPower", fullPhysicalPower);
    in.Field("accountTestServer", accountTestServer);
    in.Field("accountOfficalServer", accountOfficalServer);
    in.Field("quizTestServer", quizTestServer);
    in.Field("quizOfficalServer", quizOfficalServer);
    in.Field("cardCash", cardCash);
    in.Field("cardPoint", cardPoint);
    in.Field("webHost", webHost);
  }
};
