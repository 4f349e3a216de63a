function(quillet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wno-missing-field-initializers)
endfunction()

# Heavy headers compiled once per target instead of once per file.
function(quillet_precompiled target)
  target_precompile_headers(${target} PRIVATE
    <nlohmann/json.hpp> <string> <vector> <memory> <functional> <unordered_map> <algorithm> <optional>)
endfunction()
