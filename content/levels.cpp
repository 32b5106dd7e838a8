// The 108 board levels: readable designs in sources/levels/lvlaNNN.txt
// compiled to data/levelz/m3/lvlaNNN.lvl (300 little-endian 32-bit codes,
// rows top to bottom, 20 per row).
//
// Design legend (one character per board position, 15 lines of 20):
//   .  empty           o  cell            p  cell where a pearl starts
//   m  cell with moss  s  cell with stone d  cell with a door
//   1 2 3  customer order place for 1, 2 or 3 items
// Lines starting with ';' are comments.
#include <cstdio>
#include <cstdlib>

#include "content/builder.h"

namespace databuild {

static int CodeOf(char ch) {
    switch (ch) {
        case '.': return -1;
        case 'o': return 0;
        case 'p': return 2;
        case 'm': return 3;
        case 's': return 4;
        case 'd': return 5;
        case '1': return 100;
        case '2': return 101;
        case '3': return 102;
        default: return -1000;
    }
}

BUILD_STEP("levels") {
    for (int n = 1; n <= 108; n++) {
        char name[32];
        std::snprintf(name, sizeof name, "lvla%03d", n);
        std::string src = ReadText(ctx.sources + "/levels/" + name + ".txt");
        std::vector<std::string> rows;
        size_t pos = 0;
        while (pos < src.size()) {
            size_t e = src.find('\n', pos);
            if (e == std::string::npos) e = src.size();
            std::string line = src.substr(pos, e - pos);
            pos = e + 1;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == ';') continue;
            rows.push_back(line);
        }
        std::vector<uint8_t> out;
        bool ok = rows.size() == 15;
        for (size_t j = 0; ok && j < rows.size(); j++) {
            ok = rows[j].size() == 20;
            for (size_t i = 0; ok && i < 20; i++) {
                int v = CodeOf(rows[j][i]);
                ok = v != -1000;
                uint32_t u = uint32_t(v);
                for (int b = 0; b < 4; b++) out.push_back(uint8_t(u >> (8 * b)));
            }
        }
        if (!ok) {
            std::fprintf(stderr, "databuild: level design %s must be 15 lines of 20 legend characters\n", name);
            std::exit(1);
        }
        WriteBytes(OutPath(ctx, std::string("data/levelz/m3/") + name + ".lvl"), out);
    }
}

}  // namespace databuild
