// Crypto: the byte transforms the game's stored data needs, on top of mbedTLS:
// AES-256 in CBC mode over whole blocks, the MD5 digest as hex text, standard Base64
// and a strict UTF-8 check. All functions are stateless and never throw; a bad input
// comes back as nullopt plus a reason in *error. Keys and IVs are passed in by the
// caller and never kept or logged here.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Crypto {
 public:
  static constexpr std::size_t AES_BLOCK_SIZE = 16;
  static constexpr std::size_t AES256_KEY_SIZE = 32;

  // AES with a 32-byte key, CBC chaining, over data whose length is a multiple of 16
  // (the caller pads). Wrong key/IV sizes or a partial block give nullopt.
  static std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv,
                                                  std::string_view data, std::string* error = nullptr);
  static std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv,
                                                  std::string_view data, std::string* error = nullptr);

  // MD5 of the bytes, as 32 lower-case hex digits.
  static std::string Md5Hex(std::string_view data);

  // Standard alphabet with "=" padding.
  static std::string Base64Encode(std::string_view bytes);
  // Accepts only canonical Base64: length a multiple of 4, alphabet characters, at most
  // two "=" at the very end, unused low bits zero. No whitespace, no missing padding.
  static std::optional<std::string> Base64Decode(std::string_view text, std::string* error = nullptr);

  // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
  static bool IsValidUtf8(std::string_view text);

  // Lower-case hex of the bytes (two digits per byte, in order).
  static std::string ToHex(std::string_view bytes);
};

}  // namespace Engine
