set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Werror)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library when it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
# A bad index stops the program where it happens.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

set(KOVRA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(KOVRA_SANITIZE)
  add_compile_options(-fsanitize=${KOVRA_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KOVRA_SANITIZE})
endif()
if(KOVRA_SANITIZE STREQUAL "thread")
  # Asio uses a memory fence, which g++ warns that ThreadSanitizer can't follow.
  add_compile_options(-Wno-tsan)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the inode cache saves hashing the
  # precompiled header for every file.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# Thin archives only list their objects, so one changed file doesn't copy all the others.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

set(KOVRA_PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <functional> <list>
    <map> <memory> <numeric> <optional> <ranges> <set> <span> <string> <unordered_map> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)
