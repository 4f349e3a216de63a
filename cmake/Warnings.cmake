option(QUILLET_WERROR "Treat compiler warnings as errors (the test command's optimised tree)" OFF)

function(quillet_warnings target)
  # Clang (the fuzz build) spells the local-shadowing warning differently.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(shadow -Wshadow-uncaptured-local)
  else()
    set(shadow -Wshadow=local)
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic ${shadow}
    -Wnon-virtual-dtor -Wno-missing-field-initializers)
  if(QUILLET_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12's optimiser reports impossible sizes and overlaps for the memcpy inside
  # std::string's operator+ and assign, known false positives of that release. One copy
  # raises the first of these four checks that is on, so all four go together. They fire
  # wherever such a string is built and inlined (shared test helpers, headers, some twenty
  # files in every target), so a list of files would break the build each time a new
  # caller appears. Only GCC 12 gets this; the sanitizer build checks real overflows and
  # overlapping copies.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-array-bounds
      -Wno-stringop-overread -Wno-restrict)
  endif()
endfunction()

# Heavy headers compiled once per target instead of once per file.
function(quillet_precompiled target)
  target_precompile_headers(${target} PRIVATE
    <nlohmann/json.hpp> <string> <vector> <memory> <functional> <unordered_map> <algorithm> <optional>)
endfunction()

# __FILE__ (log lines of the fail-soft macros, asserts) reads as a path from the project root.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
