# The packer takes only the crypter and the PNG coder from the game, so content is packed while the
# game compiles.
kovra_sources(sources src/packer)
list(FILTER sources EXCLUDE REGEX "src/packer/main\\.cpp$")
add_library(kovra-packer STATIC ${sources})
target_include_directories(kovra-packer PUBLIC src)
target_link_libraries(kovra-packer PUBLIC kovra-dependencies)

add_executable(kovra-pack src/packer/main.cpp src/engine/services/Crypto.cpp
               src/engine/services/Png.cpp src/engine/render/assets/Bitmap.cpp
               src/foundation/storage/AesCrypter.cpp)
target_link_libraries(kovra-pack PRIVATE kovra-packer)

# Runs on every build: the packer itself knows what changed.
add_custom_target(kovra-content ALL
  COMMAND kovra-pack content ${CMAKE_BINARY_DIR}/content
  COMMAND kovra-pack tests/content ${CMAKE_BINARY_DIR}/test-content content
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Packing content")
