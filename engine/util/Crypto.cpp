/*
 * Wraps mbedTLS for AES-CBC, MD5 and Base64, and does the hex and UTF-8 work by hand. Both AES
 * entry points share one helper that checks sizes before any cipher call, and the MD5 result
 * passes through the hex writer. Base64 decoding first proves the text canonical and only then
 * lets the library decode it. Nothing is kept between calls, so order does not matter.
 */
#include "engine/util/Crypto.h"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>
#include <mbedtls/md.h>

#include <array>
#include <cassert>
#include <cstring>

namespace Engine {

namespace {
// Success writes nothing here, so a caller that reuses its error string must test the returned
// optional, not the text.
void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

const unsigned char* Bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// The output has the input's length in both directions: 32 bytes in give 32 out, and padding is
// neither added nor removed.
std::optional<std::string> AesCbc(bool encrypt, std::string_view key, std::string_view iv,
                                  std::string_view data, std::string* error) {
  if (key.size() != Crypto::AES256_KEY_SIZE) {
    SetError(error, "AES key must be 32 bytes, got " + std::to_string(key.size()));
    return std::nullopt;
  }
  if (iv.size() != Crypto::AES_BLOCK_SIZE) {
    SetError(error, "AES IV must be 16 bytes, got " + std::to_string(iv.size()));
    return std::nullopt;
  }
  if (data.size() % Crypto::AES_BLOCK_SIZE != 0) {
    SetError(error,
             "AES-CBC data must be whole 16-byte blocks, got " + std::to_string(data.size()) + " bytes");
    return std::nullopt;
  }
  std::string out(data.size(), '\0');
  // Sizes are checked before this, so empty data with a bad key still fails.
  if (data.empty()) return out;

  mbedtls_aes_context ctx;
  mbedtls_aes_init(&ctx);
  // The two directions need different key schedules; the pick here must match the mode passed to
  // the crypt call below.
  int rc =
      encrypt ? mbedtls_aes_setkey_enc(&ctx, Bytes(key), 256) : mbedtls_aes_setkey_dec(&ctx, Bytes(key), 256);
  if (rc == 0) {
    // mbedTLS advances the IV in place; work on a copy.
    std::array<unsigned char, Crypto::AES_BLOCK_SIZE> chain{};
    std::memcpy(chain.data(), iv.data(), chain.size());
    rc = mbedtls_aes_crypt_cbc(&ctx, encrypt ? MBEDTLS_AES_ENCRYPT : MBEDTLS_AES_DECRYPT, data.size(),
                               chain.data(), Bytes(data), reinterpret_cast<unsigned char*>(out.data()));
  }
  // Reached whether or not the key setup worked, so the context with its key schedule is released
  // on the error path too.
  mbedtls_aes_free(&ctx);
  if (rc != 0) {
    SetError(error, "AES-CBC failed (mbedTLS error " + std::to_string(rc) + ")");
    return std::nullopt;
  }
  return out;
}

// Maps a character to its 6-bit value, or -1. '=' also gives -1, which is how padding in the
// middle of a text gets refused.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::optional<std::string> Crypto::AesCbcEncrypt(std::string_view key, std::string_view iv,
                                                 std::string_view data, std::string* error) {
  return AesCbc(true, key, iv, data, error);
}

std::optional<std::string> Crypto::AesCbcDecrypt(std::string_view key, std::string_view iv,
                                                 std::string_view data, std::string* error) {
  return AesCbc(false, key, iv, data, error);
}

std::string Crypto::Md5Hex(std::string_view data) {
  std::array<unsigned char, 16> digest{};
  const mbedtls_md_info_t* info = mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
  // MD5 is part of the mbedTLS build we link; without it every stored key would be wrong.
  assert(info != nullptr);
  // Where asserts are compiled out, a failure ends as an empty string. A real digest has 32
  // digits, so the two cannot be confused.
  if (!info || mbedtls_md(info, Bytes(data), data.size(), digest.data()) != 0) return std::string();
  return ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

std::string Crypto::Base64Encode(std::string_view bytes) {
  std::size_t needed = 0;
  // With no buffer this call only reports the size needed. Its return code is ignored because "too
  // small" is the expected answer; empty input leaves needed at 0 and returns an empty string
  // below.
  mbedtls_base64_encode(nullptr, 0, &needed, Bytes(bytes), bytes.size());
  std::string out(needed, '\0');  // needed counts the terminating NUL
  std::size_t written = 0;
  if (needed == 0 || mbedtls_base64_encode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &written,
                                           Bytes(bytes), bytes.size()) != 0) {
    return std::string();
  }
  out.resize(written);
  return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text, std::string* error) {
  // mbedTLS tolerates line breaks and spaces; stored values must be exact, so check first.
  if (text.size() % 4 != 0) {
    SetError(error, "Base64 length " + std::to_string(text.size()) + " is not a multiple of 4");
    return std::nullopt;
  }
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=')
    padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (Base64Value(text[i]) < 0) {
      SetError(error, "Base64 has an invalid character at offset " + std::to_string(i));
      return std::nullopt;
    }
  }
  if (padding > 0) {
    // The bits after the last whole byte must be zero, so each byte string has one text.
    int last = Base64Value(text[text.size() - padding - 1]);
    // Two '=' mean the last character carries 2 data bits and 4 unused ones; one '=' means 4 data
    // bits and 2 unused. "QQ==" passes since Q is 16, but "QR==" fails since R is 17 and 17 & 0x0F
    // is 1.
    int unusedMask = padding == 2 ? 0x0F : 0x03;
    if ((last & unusedMask) != 0) {
      SetError(error, "Base64 has non-zero bits after the last byte");
      return std::nullopt;
    }
  }
  std::string out(text.size() / 4 * 3, '\0');
  std::size_t written = 0;
  int rc = mbedtls_base64_decode(reinterpret_cast<unsigned char*>(out.data()), out.size(), &written,
                                 Bytes(text), text.size());
  if (rc != 0) {
    SetError(error, "Base64 cannot be decoded (mbedTLS error " + std::to_string(rc) + ")");
    return std::nullopt;
  }
  // The buffer was sized as if there were no padding, so "QQ==" reserves 3 bytes and shrinks to 1
  // here.
  out.resize(written);
  return out;
}

bool Crypto::IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned int cp;
    // Smallest code point that needs this sequence length; a lower result is an overlong form. C0
    // 80 decodes to 0, below 0x80, and is refused.
    unsigned int min;
    if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07, min = 0x10000;
    } else {
      return false;
    }
    // Must come before the loop, which reads len - 1 bytes past the lead byte.
    if (n - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 starts at 3 and becomes (3 << 6) | 0x29 =
      // 0xE9.
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string Crypto::ToHex(std::string_view bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char b : bytes) {
    // char may be signed, and a negative value shifted right would index before DIGITS.
    const unsigned char u = static_cast<unsigned char>(b);
    out.push_back(DIGITS[u >> 4]);
    out.push_back(DIGITS[u & 0x0F]);
  }
  return out;
}

}  // namespace Engine
