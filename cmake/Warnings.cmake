function(quillet_warnings target)
  # Clang (the fuzz build) spells the local-shadowing warning differently.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(shadow -Wshadow-uncaptured-local)
  else()
    set(shadow -Wshadow=local)
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic ${shadow}
    -Wnon-virtual-dtor -Wno-missing-field-initializers)
  # GCC 12 reports out-of-bounds copies inside std::string concatenation that cannot
  # happen (a known false positive of its -O2 inliner); the sanitizer build checks for real.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow)
  endif()
endfunction()

# Heavy headers compiled once per target instead of once per file.
function(quillet_precompiled target)
  target_precompile_headers(${target} PRIVATE
    <nlohmann/json.hpp> <string> <vector> <memory> <functional> <unordered_map> <algorithm> <optional>)
endfunction()

# __FILE__ (log lines of the fail-soft macros, asserts) reads as a path from the project root.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
