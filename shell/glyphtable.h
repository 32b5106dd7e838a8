// The character repertoire of the font sheets: which character sits in which
// cell of the 29-column atlas, and the glyph widths of the two glyph tables.
// Shared by the game's font installer and the data builder that draws the
// sheets, so both agree cell by cell.
#pragma once

#include <string_view>

namespace marindel::glyphtable {

using namespace std::literals;

constexpr int cells = 428;     // cells in the atlas
constexpr int columns = 29;    // cells per atlas row
constexpr int rows = 15;

// The sheets' cells in order, one atlas row (29 cells) per entry; a zero
// marks an empty cell.
constexpr std::u32string_view cellrows[15] = {
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"sv,
    U"abcdefghijklmnopqrstuvwxyzäöü"sv,
    U"0123456789ß!\"§%&/()=?,.-#+;:_"sv,
    U"'*~<>|@€{[]}\\ $\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv,
    U"´ÁáĆćÉéÍíĹĺŃńÓóŐőŔŕŚśÚúŰűÝýŹź"sv,
    U"ĂăĔĕĞğĬĭŎŏŬŭČčĎďĚěĽľŇňŘřŠšŤťŽ"sv,
    U"ž¸ÇçĢģĶķĻļŅņŖŗŞşŢţ¨ËëÏïŸÿÀàÈè"sv,
    U"ÌìÒòÙùÆæŒœĲĳ¯ĀāĒēĪīŌōŪū·ĿŀĄąĘ"sv,
    U"ęĮįŲųḂḃĊċḊḋĖėḞḟĠġḢḣİ\0\0ıṀṁṄṅṖṗ"sv,
    U"ṘṙṠṡṪṫŻżḌḍḤḥḲḳḶḷṂṃṚṛṢṣṬṭṾṿĐđĦ"sv,
    U"ħŦŧÅåŮůŁłØøÃãĨĩÑñÕõŨũÂâĈĉÊêĜĝ"sv,
    U"ĤĥÎîĴĵÔôŜŝÛûŴŵŶŷ¶¡¿\0«»‘’‚“”„‟"sv,
    U"•‹›¤¢€£¥$АаБбВвГгДдЕеЖжЗзИиЙй"sv,
    U"КкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШ"sv,
    U"шЩщЪъЫыЬьЭэЮюЯяÞþÐðſªº"sv,
};

constexpr bool RowsComplete() {
    int n = 0;
    for (int r = 0; r < 15; r++) {
        if (r < 14 && cellrows[r].size() != 29) return false;
        n += int(cellrows[r].size());
    }
    return n == 428;
}
static_assert(RowsComplete(), "the atlas holds 428 cells, 29 per row");

// Glyph widths of table 1, cells 1..428, in cell order.
constexpr int widths1[428] = {
    // row 0: A..Z Ä Ö Ü
    12, 12, 12, 12, 10, 11, 12, 12, 7, 8, 12, 11, 14, 13, 12, 12, 12, 13, 10, 10, 12, 13, 15, 14, 14, 11, 11, 12, 11,
    // row 1: a..z ä ö ü
    11, 11, 9, 12, 10, 10, 11, 12, 8, 7, 12, 7, 16, 11, 11, 11, 12, 10, 9, 9, 12, 11, 15, 12, 12, 11, 12, 11, 12,
    // cells 59..69: digits, sharp s
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,
    // cells 70..102: punctuation
    7, 9, 11, 16, 14, 12, 10, 10, 21, 11, 6, 6, 10, 22, 22, 8, 8, 16, 7, 12, 22, 21, 21, 10, 28, 11, 14, 14, 14, 14,
    12, 7, 12,
    // cells 103..116: empty
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // row 4
    13, 12, 11, 22, 17, 11, 11, 10, 10, 19, 10, 21, 19, 12, 12, 24, 20, 22, 15, 21, 17, 14, 14, 22, 19, 14, 12, 22, 18,
    // row 5
    20, 17, 18, 17, 21, 17, 13, 10, 21, 18, 20, 17, 20, 16, 21, 22, 17, 17, 17, 14, 19, 17, 22, 14, 12, 9, 20, 14, 11,
    // row 6
    11, 14, 12, 10, 21, 17, 20, 18, 16, 9, 19, 17, 22, 14, 19, 16, 20, 12, 12, 11, 11, 7, 7, 14, 12, 12, 11, 11, 11,
    // row 7
    7, 7, 12, 12, 12, 12, 15, 14, 16, 14, 24, 16, 12, 21, 17, 18, 17, 13, 10, 22, 18, 20, 17, 7, 17, 14, 23, 20, 19,
    // row 8
    17, 14, 10, 20, 20, 19, 16, 20, 16, 21, 16, 18, 17, 17, 11, 21, 17, 19, 14, 12, 0, 0, 7, 22, 22, 20, 15, 19, 17,
    // row 9
    21, 12, 19, 15, 17, 10, 20, 16, 21, 16, 20, 15, 20, 16, 16, 7, 22, 23, 21, 12, 18, 15, 18, 9, 20, 16, 21, 19, 22,
    // row 10
    17, 20, 12, 12, 11, 20, 17, 11, 8, 12, 12, 12, 11, 14, 11, 13, 12, 12, 12, 20, 17, 12, 11, 20, 16, 11, 11, 21, 17,
    // row 11
    20, 17, 8, 8, 15, 12, 12, 12, 18, 16, 12, 18, 28, 23, 19, 16, 16, 7, 12, 0, 12, 12, 8, 8, 8, 12, 12, 12, 13,
    // row 12
    14, 8, 8, 18, 12, 12, 12, 13, 14, 12, 11, 12, 11, 12, 12, 10, 10, 14, 12, 10, 11, 16, 15, 11, 10, 12, 11, 12, 11,
    // row 13
    12, 11, 12, 11, 15, 15, 12, 12, 12, 11, 12, 11, 11, 11, 11, 9, 10, 15, 13, 12, 16, 16, 13, 11, 13, 12, 12, 11, 17,
    // row 14
    16, 18, 17, 14, 13, 16, 15, 12, 12, 11, 9, 17, 16, 12, 12, 11, 11, 12, 11, 13, 10, 10,
};

// Table 2 differs from table 1 in cells 1..69, 82 (hyphen-minus) and 101 (space).
constexpr int widths2head[69] = {
    20, 21, 22, 32, 29, 26, 26, 22, 11, 26, 23, 18, 30, 22, 30, 23, 34, 26, 26, 25, 18, 28, 29, 24, 30, 30, 21, 30, 18,
    21, 22, 25, 26, 18, 25, 22, 22, 16, 16, 22, 20, 30, 23, 28, 23, 28, 25, 27, 26, 24, 25, 28, 24, 26, 32, 21, 28, 24,
    28, 14, 28, 25, 25, 30, 26, 23, 33, 27, 34,
};

// Character code of cell j (1..428); 0 for an empty cell.
constexpr int CellChar(int j) { return int(cellrows[(j - 1) / columns][(j - 1) % columns]); }

// Width of cell j (1..428) in glyph table 1 or 2.
constexpr int CellWidth(int j, int table) {
    if (table == 2) {
        if (j <= 69) return widths2head[j - 1];
        if (j == 82) return 24;
        if (j == 101) return 20;
    }
    return widths1[j - 1];
}

}  // namespace marindel::glyphtable
