// The 24 border rules of a board cell. Columns: above, below, left, right,
// above-left, above-right, below-left, below-right; 1 = that neighbour must
// exist, -1 = it must not, 0 = not tested. The last rule that holds names
// the cell's border piece.
#pragma once

namespace marindel {

inline constexpr signed char borderrules[25][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-1, 0, 1, 1, -1, -1, 0, 0},     // 1
    {0, -1, 1, 1, 0, 0, -1, -1},     // 2
    {1, 1, -1, 0, -1, 0, -1, 0},     // 3
    {1, 1, 0, -1, 0, -1, 0, -1},     // 4
    {-1, 0, -1, 1, 0, -1, -1, 0},    // 5
    {-1, 0, 1, -1, -1, 0, 0, -1},    // 6
    {0, -1, 1, -1, 0, -1, -1, 0},    // 7
    {0, -1, -1, 1, -1, 0, 0, -1},    // 8
    {1, 0, 0, -1, 0, 0, 0, 1},       // 9
    {1, 0, -1, 0, 0, 0, 1, 0},       // 10
    {-1, 0, 0, 1, 1, 0, 0, 0},       // 11
    {-1, 0, 1, 0, 0, 1, 0, 0},       // 12
    {0, 1, 0, -1, 0, 1, 0, 0},       // 13
    {0, 1, -1, 0, 1, 0, 0, 0},       // 14
    {0, -1, 0, 1, 0, 0, 1, 0},       // 15
    {0, -1, 1, 0, 0, 0, 0, 1},       // 16
    {0, -1, -1, 1, 1, 0, 0, -1},     // 17
    {0, -1, 1, -1, 0, 1, -1, 0},     // 18
    {-1, 0, 1, -1, -1, 0, 0, 1},     // 19
    {-1, 0, -1, 1, 0, -1, 1, 0},     // 20
    {-1, 1, 0, -1, 1, 0, 0, -1},     // 21
    {-1, 1, -1, 0, 0, 1, -1, 0},     // 22
    {1, -1, -1, 0, -1, 0, 0, 1},     // 23
    {1, -1, 0, -1, 0, -1, 1, 0},     // 24
};

// The border piece for a cell with these neighbours (same order as the
// rules): the last rule that holds, 0 when none does.
inline int borderpiece(const bool has[8]) {
    int b = 0;
    for (int rule = 1; rule <= 24; rule++) {
        bool ok = true;
        for (int d = 0; d < 8 && ok; d++) {
            int want = borderrules[rule][d];
            if (want == 1 && !has[d]) ok = false;
            if (want == -1 && has[d]) ok = false;
        }
        if (ok) b = rule;
    }
    return b;
}

}  // namespace marindel
