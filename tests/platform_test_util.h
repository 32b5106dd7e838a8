// Helpers shared by the platform tests: a headless display and scratch folders.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace marindel::testutil {

inline void HeadlessDisplay() {
    static bool done = false;
    if (done) return;
    done = true;
    SetHeadless(true, false);
    SetKeepWorkingDir(true);
    PlatformInit();
    Graphics(1024, 768, 0, 60, 0);
}

// A fresh folder under the system's temporary folder, removed at the end.
struct TempDir {
    std::string path;
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "marindel-test-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

}  // namespace marindel::testutil
