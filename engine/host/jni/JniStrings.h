// JniStrings: text between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" calls
// use Java's modified UTF-8, which writes NUL and characters beyond the BMP
// differently; going through UTF-16 keeps emoji and every other character exact.
#pragma once
#include <jni.h>

#include <string>
#include <string_view>

namespace Engine::Jni {

// Invalid UTF-8 bytes become U+FFFD. Returns null only when Java is out of memory.
jstring NewJavaString(JNIEnv* env, std::string_view utf8);
// A null reference reads as the empty text.
std::string ToUtf8(JNIEnv* env, jstring text);

// The pure conversions, exposed for tests.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace Engine::Jni
