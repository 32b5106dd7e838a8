// JSON dumps of the game's globals.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "platform/registry.h"
#include "tools/harness.h"

using namespace marindel;

namespace harness {

static std::string quote(const std::string& latin1) {
    std::string s = Latin1ToUtf8(latin1), out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 32) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

static std::string number(double v) {
    // JSON has no NaN or infinity, so these become null. Through %.9g a float keeps enough digits
    // to read back to the same value.
    if (!std::isfinite(v)) return "null";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// Reads element `index` of the global's flat storage as its declared type. Images and sounds are
// written only as whether they are set.
static void value(std::ostream& o, const GlobalEntry& e, size_t index) {
    switch (e.type) {
        case GlobalType::Int: o << static_cast<const int*>(e.ptr)[index]; break;
        case GlobalType::Float: o << number(static_cast<const float*>(e.ptr)[index]); break;
        case GlobalType::String: o << quote(static_cast<const std::string*>(e.ptr)[index]); break;
        case GlobalType::Image: o << (static_cast<const Image*>(e.ptr)[index] ? "true" : "false"); break;
        case GlobalType::Sound: o << (static_cast<const Sound*>(e.ptr)[index] ? "true" : "false"); break;
    }
}

// Nested arrays, outermost index first.
static void table(std::ostream& o, const GlobalEntry& e, size_t dim, size_t base) {
    o << "[";
    // stride is the product of the dimensions after `dim`: the flat-index step for one unit of
    // this index. Example: dims {3,4,5} at dim 0 give stride 20, so entry i starts at base + 20*i.
    size_t stride = 1;
    for (size_t d = dim + 1; d < e.dims.size(); d++) stride *= size_t(e.dims[d]);
    for (int i = 0; i < e.dims[dim]; i++) {
        if (i) o << ",";
        // At the last dimension the elements are leaves at base + i; otherwise the next dimension
        // is nested.
        if (dim + 1 == e.dims.size()) value(o, e, base + size_t(i));
        else table(o, e, dim + 1, base + size_t(i) * stride);
    }
    o << "]";
}

static void list(std::ostream& o, const std::vector<std::string>& v) {
    o << "[";
    for (size_t i = 0; i < v.size(); i++) o << (i ? "," : "") << quote(v[i]);
    o << "]";
}

void WriteDump(const std::string& path, int frame, const std::vector<std::string>& tables) {
    std::ostringstream o;
    o << "{\"frame\": " << frame << ",\n\"globals\": {";
    bool first = true;
    for (auto& e : GlobalRegistry()) {
        // Only scalars go under "globals"; arrays appear only when named in `tables`.
        if (!e.dims.empty()) continue;
        o << (first ? "\n" : ",\n") << quote(e.name) << ": ";
        value(o, e, 0);
        first = false;
    }
    o << "},\n\"tables\": {";
    first = true;
    for (auto& name : tables) {
        const GlobalEntry* e = FindGlobal(name);
        // Names unknown to the registry are skipped without a message.
        if (!e) continue;
        o << (first ? "\n" : ",\n") << quote(name) << ": ";
        if (e->dims.empty()) value(o, *e, 0);
        else table(o, *e, 0, 0);
        first = false;
    }
    o << "},\n\"missing_files\": ";
    list(o, MissingFiles());
    o << ",\n\"files_written\": ";
    list(o, FilesWritten());
    o << ",\n\"sounds_played\": [";
    const auto& sp = SoundsPlayed();
    for (size_t i = 0; i < sp.size(); i++) {
        o << (i ? ",\n" : "\n") << "{\"file\": " << quote(sp[i].file) << ", \"frame\": " << sp[i].frame
          << ", \"volume\": " << number(sp[i].volume) << ", \"pan\": " << number(sp[i].pan) << "}";
    }
    o << "]}\n";
    // The text is built in memory and written in one go; a failure is only reported on stderr, and
    // the caller is not told.
    std::ofstream f(path, std::ios::binary);
    f << o.str();
    if (!f) std::fprintf(stderr, "marindel-play: cannot write %s\n", path.c_str());
}

}  // namespace harness
