# The phone build's dependencies, built from source (the NDK has no Debian packages).
# QUILLET_ANDROID_DEPS holds the unpacked sources; docs/android.md names each version.
# The targets get the same names the desktop finds as packages, so the rest of the
# build does not care where they came from.
if(NOT QUILLET_ANDROID_DEPS OR NOT EXISTS ${QUILLET_ANDROID_DEPS}/SDL2/CMakeLists.txt)
  message(FATAL_ERROR "QUILLET_ANDROID_DEPS must hold SDL2/, SDL2_image/, SDL2_ttf/, SDL2_mixer/, "
                      "json/ and mbedtls/ (see docs/android.md)")
endif()
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLET_ANDROID_DEPS}/SDL2 ${CMAKE_BINARY_DIR}/deps/SDL2)
set(SDL2IMAGE_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLET_ANDROID_DEPS}/SDL2_image ${CMAKE_BINARY_DIR}/deps/SDL2_image)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLET_ANDROID_DEPS}/SDL2_ttf ${CMAKE_BINARY_DIR}/deps/SDL2_ttf)
set(SDL2MIXER_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_OPUS OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_MOD OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_MIDI OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLET_ANDROID_DEPS}/SDL2_mixer ${CMAKE_BINARY_DIR}/deps/SDL2_mixer)
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLET_ANDROID_DEPS}/json ${CMAKE_BINARY_DIR}/deps/json)
set(ENABLE_PROGRAMS OFF CACHE BOOL "" FORCE)
set(ENABLE_TESTING OFF CACHE BOOL "" FORCE)
add_subdirectory(${QUILLET_ANDROID_DEPS}/mbedtls ${CMAKE_BINARY_DIR}/deps/mbedtls)

add_library(quillet_deps INTERFACE)
target_link_libraries(quillet_deps INTERFACE
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  nlohmann_json::nlohmann_json mbedcrypto z log android)
