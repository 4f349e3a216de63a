/*
 * Checks the Crypto functions against published vectors and against input they must refuse.
 * Expected bytes are written as hex and turned into raw strings by FromHex; AES-CBC, MD5, Base64
 * and the UTF-8 check are then run over small cases. The AES and Base64 decoding calls return an
 * optional and can fill in an error text, so the refusal tests look at both. The vector constants
 * are built before the test bodies run and are only read afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/Crypto.h"

namespace Engine {
namespace {

// Reads two digits per byte. The bound i + 1 < size handles an empty string and drops an odd last
// digit: "abc" gives the single byte 0xAB.
std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// NIST SP 800-38A, F.2.5/F.2.6 (CBC-AES256).
const std::string NIST_KEY = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string NIST_IV = FromHex("000102030405060708090a0b0c0d0e0f");
// Two 64-digit literals joined by the compiler: 128 digits, so 64 bytes or four AES blocks. The
// tests cut it with substr to get one block or a broken length.
const std::string NIST_PLAIN = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string NIST_CIPHER = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(Crypto, AesCbcMatchesNistVectorsBothWays) {
  // A refused call becomes "" and shows up as a mismatch instead of an access to an empty
  // optional. The 64 bytes of plaintext give exactly 64 bytes of ciphertext: no padding block is
  // added.
  EXPECT_EQ(Crypto::ToHex(Crypto::AesCbcEncrypt(NIST_KEY, NIST_IV, NIST_PLAIN).value_or("")),
            Crypto::ToHex(NIST_CIPHER));
  EXPECT_EQ(Crypto::ToHex(Crypto::AesCbcDecrypt(NIST_KEY, NIST_IV, NIST_CIPHER).value_or("")),
            Crypto::ToHex(NIST_PLAIN));
  // A single block chains from the IV alone.
  EXPECT_EQ(Crypto::AesCbcEncrypt(NIST_KEY, NIST_IV, NIST_PLAIN.substr(0, 16)).value_or(""),
            NIST_CIPHER.substr(0, 16));
  // Nothing in, nothing out.
  EXPECT_EQ(Crypto::AesCbcEncrypt(NIST_KEY, NIST_IV, "").value_or("x"), "");
}

TEST(Crypto, AesCbcRejectsBadSizesWithReason) {
  struct Case {
    std::string key, iv, data, errorPart;
  };
  // Each row spoils one argument: a 31- or 16-byte key, a 15-byte IV, or data that is not whole
  // blocks. Sixteen bytes is a proper AES-128 key, but these functions take 32-byte keys.
  const std::vector<Case> cases = {
      {NIST_KEY.substr(0, 31), NIST_IV, NIST_PLAIN, "key"},
      {NIST_KEY.substr(0, 16), NIST_IV, NIST_PLAIN, "key"},
      {NIST_KEY, NIST_IV.substr(0, 15), NIST_PLAIN, "IV"},
      {NIST_KEY, NIST_IV, NIST_PLAIN.substr(0, 15), "16-byte blocks"},
      {NIST_KEY, NIST_IV, NIST_PLAIN.substr(0, 33), "16-byte blocks"},
  };
  for (const auto& c : cases) {
    for (bool encrypt : {true, false}) {
      // Declared inside the loop so that a message left by encryption cannot satisfy the check on
      // decryption.
      std::string error;
      auto out = encrypt ? Crypto::AesCbcEncrypt(c.key, c.iv, c.data, &error)
                         : Crypto::AesCbcDecrypt(c.key, c.iv, c.data, &error);
      EXPECT_FALSE(out.has_value()) << c.errorPart;
      EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
  }
}

TEST(Crypto, Md5MatchesRfc1321Examples) {
  // The 62- and 80-byte inputs need a second 64-byte MD5 block, because padding takes at least 9
  // bytes: 62 + 9 = 71.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [input, digest] : cases) EXPECT_EQ(Crypto::Md5Hex(input), digest) << input;
}

TEST(Crypto, Base64MatchesRfc4648VectorsBothWays) {
  // The last row passes its length because it starts with NUL. Bytes 00 FF FE split into the
  // six-bit values 0, 15, 63, 62, which are A, P, / and +, so both special characters are covered.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Crypto::Base64Encode(bytes), text);
    // The fallback differs from each expected value, the empty one included, so a refused decode
    // cannot pass.
    EXPECT_EQ(Crypto::Base64Decode(text).value_or("<failed>"), bytes) << text;
  }
}

TEST(Crypto, Base64DecoderRejectsMalformedText) {
  // In "Zh==" the first eight bits give 'f', but the four left over are 0001 instead of zero.
  // Accepting them would let several texts stand for the same bytes. The NUL row has length 4, so
  // the length rule alone does not refuse it.
  const std::vector<std::string> cases = {
      "Zg",        // padding missing
      "Zg=",       // length not a multiple of 4
      "Zm9",       //
      "Z===",      // too much padding
      "====",      //
      "Zg=a",      // padding before data
      "=Zm9",      //
      "Zg==Zg==",  // padding in the middle
      "Zm9v\n",    // line break
      " Zm9v",     // space
      "Zm 9v===",  //
      "Zm9v-_==",  // URL-safe alphabet
      "Zm9v*A==",  //
      "Zh==",      // bits after the last byte are set
      "Zm9=",      //
      std::string("Zm\0v", 4),
  };
  for (const auto& text : cases) {
    std::string error;
    EXPECT_FALSE(Crypto::Base64Decode(text, &error).has_value()) << "accepted: " << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(Crypto, Utf8CheckAcceptsWellFormedAndRejectsTheRest) {
  // Refused sequences would decode to something forbidden: E0 80 AF to 0x2F, which fits in one
  // byte, ED A0 80 to the surrogate D800, F4 90 80 80 to 110000. An embedded NUL is valid.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true},
      {"plain text", true},
      {std::string("a\0b", 3), true},
      {"\xC3\xA9", true},           // é
      {"\xE2\x82\xAC", true},       // €
      {"\xF0\x9D\x84\x9E", true},   // U+1D11E
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\x80", false},              // stray continuation byte
      {"\xC3", false},              // cut short
      {"\xE2\x82", false},          //
      {"\xC3\x28", false},          // bad continuation
      {"\xC0\x80", false},          // overlong NUL
      {"\xE0\x80\xAF", false},      // overlong '/'
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xFF", false},
  };
  // The text is printed as hex because the invalid rows would garble the test output.
  for (const auto& [text, valid] : cases) EXPECT_EQ(Crypto::IsValidUtf8(text), valid) << Crypto::ToHex(text);
}

}  // namespace
}  // namespace Engine
