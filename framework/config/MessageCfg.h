// MessageCfg: one row of the message table "MessageCfg": a text key and the text the
// player sees for it. Plain record, not keyed by an integer.
#pragma once
#include <string>

#include "framework/config/ConfigFields.h"

struct MessageCfg {
  std::string key;
  std::string message;

  const std::string& Key() const { return key; }
  const std::string& Message() const { return message; }

  void Read(const ConfigFields& in) {
    in.Field("key", key);
    in.Field("message", message);
  }
};
