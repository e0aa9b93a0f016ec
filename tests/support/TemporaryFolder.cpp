/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>

#include "engine/core/Error.h"

namespace Kovra {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in this very string.
    std::string pattern = std::filesystem::temp_directory_path() / "kovra-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("Can't create a folder like {}", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Kovra
