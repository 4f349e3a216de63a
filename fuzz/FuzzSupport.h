// Shared set-up of the fuzz harnesses: a quiet headless engine, one scratch folder per
// process and file helpers. Every harness is one LLVMFuzzerTestOneInput; libFuzzer
// drives it when built with clang, ReplayMain.cpp replays stored inputs otherwise.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Fuzz {

// The input as text (any bytes).
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Logging off (QUILLET_FUZZ_LOG=1 keeps it on stderr) and, on the first call, the headless engine with every component type
// registered. Safe to call on every input.
void QuietEngine();

// A folder made on first use and removed when the process ends.
const std::string& ScratchFolder();

// Replaces path with bytes (folders made as needed); aborts when it cannot, since a
// harness that silently tests nothing is worse than one that stops.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace Fuzz
