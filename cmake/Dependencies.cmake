# Everything comes from Debian's packages; scripts/deps.sh installs what is missing.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
find_library(MBEDCRYPTO_LIB mbedcrypto REQUIRED)
find_path(MBEDTLS_INCLUDE mbedtls/aes.h REQUIRED)

add_library(quillet_deps INTERFACE)
target_link_libraries(quillet_deps INTERFACE
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  nlohmann_json::nlohmann_json ZLIB::ZLIB ${MBEDCRYPTO_LIB})
target_include_directories(quillet_deps SYSTEM INTERFACE ${MBEDTLS_INCLUDE})
