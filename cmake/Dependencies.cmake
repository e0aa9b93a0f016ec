find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Lua is linked as C++, so that a script error unwinds our frames.
pkg_check_modules(System REQUIRED IMPORTED_TARGET
                  sdl2 x11 libpng SDL2_mixer glesv2 harfbuzz lua5.2-c++ libcrypto libcurl vorbisfile)

add_library(kovra-dependencies INTERFACE)
target_link_libraries(kovra-dependencies INTERFACE
                      PkgConfig::System fmt::fmt spdlog::spdlog Threads::Threads)
target_compile_definitions(kovra-dependencies INTERFACE GLM_FORCE_CTOR_INIT)
