// Running the headless harness from tests and reading its dumps.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace testing_harness {

struct RunResult {
    int exitCode;
    std::string output;
};

inline std::string BuildDir() { return MARINDEL_BUILD_DIR; }

// Runs a shell command, with its output and exit code.
inline RunResult RunCommand(const std::string& cmd) {
    RunResult r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = pclose(p);
    r.exitCode = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
}

// Runs build/marindel-play with the given arguments (shell-quoted by the
// caller where needed).
// `wrapper` (e.g. "flock FILE ") runs in front of the harness.
inline RunResult RunPlay(const std::string& args, const std::string& wrapper = "") {
    return RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + wrapper + BuildDir() + "/marindel-play " + args + " 2>&1");
}

// The folder under the build folder that holds everything one test writes,
// named after the test and the process: tests running side by side never
// share a file, whatever names they pick inside it.
inline std::string TestFolder(const ::testing::TestInfo* t) {
    std::string name = t ? std::string(t->test_suite_name()) + "." + t->name() : "outside-tests";
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised names
    return BuildDir() + "/test-homes/" + name + "-" + std::to_string(::getpid());
}

// A test's folder goes when the test ends without a failure; after a failure
// it stays for a look.
struct RemoveTestFolderWhenPassed : ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& t) override {
        if (t.result()->Failed()) return;
        std::error_code ec;
        std::filesystem::remove_all(TestFolder(&t), ec);
    }
};

// A fresh folder `name` inside the running test's own folder.
inline std::string FreshDir(const std::string& name) {
    static const bool listening = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new RemoveTestFolderWhenPassed);
        return true;
    }();
    (void)listening;
    std::string d = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()) + "/" + name;
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

inline void WriteScript(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The 32-bit little-endian integer at byte `off` of a file's bytes.
inline int IntAt(const std::string& bytes, size_t off) {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++) v |= uint32_t(uint8_t(bytes.at(off + i))) << (8 * i);
    return int(v);
}

// The scalar globals of a dump, as their JSON text ("1", "-1", "\"Test\"").
inline std::map<std::string, std::string> DumpGlobals(const std::string& path) {
    std::map<std::string, std::string> g;
    std::string text = ReadAll(path);
    auto start = text.find("\"globals\": {");
    auto end = text.find("},\n\"tables\"");
    if (start == std::string::npos || end == std::string::npos) return g;
    std::istringstream in(text.substr(start, end - start));
    std::string line;
    while (std::getline(in, line)) {
        auto q1 = line.find('"');
        auto q2 = line.find("\": ", q1 + 1);
        if (q1 == std::string::npos || q2 == std::string::npos) continue;
        std::string v = line.substr(q2 + 3);
        if (!v.empty() && v.back() == ',') v.pop_back();
        g[line.substr(q1 + 1, q2 - q1 - 1)] = v;
    }
    return g;
}

inline int DumpInt(const std::string& path, const std::string& name) {
    auto g = DumpGlobals(path);
    auto it = g.find(name);
    return it == g.end() ? -12345 : std::stoi(it->second);
}

// A table of a dump as integers (empty when the dump does not hold it).
inline std::vector<int> DumpTable(const std::string& path, const std::string& name) {
    std::string text = ReadAll(path);
    std::vector<int> v;
    auto at = text.find("\"" + name + "\": [");
    if (at == std::string::npos) return v;
    std::istringstream in(text.substr(text.find('[', at) + 1));
    int x;
    char sep;
    while (in >> x) {
        v.push_back(x);
        if (!(in >> sep) || sep != ',') break;
    }
    return v;
}

}  // namespace testing_harness
