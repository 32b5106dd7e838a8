// The text table: the reader, and a lint of the authored text file
// (line count, label column, drawable bytes, room on screen).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/fonter.h"
#include "tests/platform_test_util.h"

using namespace marindel;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes with no newline translation; a file that cannot be opened gives an
// empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Runs loadcodetexts on a file holding `bytes` (or on no file at all).
void LoadFrom(const std::string* bytes) {
    // loadcodetexts reads data/texts/codetexts.txt from the current folder, so the test enters the
    // temporary folder for the call and returns afterwards.
    fs::path old = fs::current_path();
    testutil::TempDir dir;
    fs::create_directories(dir / "data/texts");
    if (bytes) std::ofstream(dir / "data/texts/codetexts.txt", std::ios::binary) << *bytes;
    // Clears the table first, so texts left by an earlier case cannot make a later case pass.
    for (auto& t : tt_text) t.clear();
    fs::current_path(dir.path);
    loadcodetexts();
    fs::current_path(old);
}

// The label takes the first 17 bytes of a line; the text starts at byte 17.
const std::string kLabel = "001 label        ";  // 17 characters

}  // namespace

TEST(TextTable, Reader) {
    ASSERT_EQ(kLabel.size(), 17u);
    struct Case {
        std::string file;
        std::vector<std::pair<int, std::string>> expect;
    };
    const Case cases[] = {
        {kLabel + "\n" + kLabel + "x\n" + kLabel + "Hello\n" + kLabel + " a b \n",
         {{1, ""}, {2, "x"}, {3, "Hello"}, {4, " a b "}, {5, ""}}},
        {kLabel + "one\r\n" + kLabel + "t\rwo\r\n", {{1, "one"}, {2, "two"}}},
        {kLabel + "\xc4rger\n", {{1, "\xc4rger"}}},
        {"short\n" + kLabel + std::string("A\0", 2) + kLabel + "B\n", {{1, ""}, {2, "A"}, {3, "B"}}},
    };
    for (const Case& c : cases) {
        LoadFrom(&c.file);
        for (auto& [i, s] : c.expect) EXPECT_EQ(tt_text[i], s) << i;
        // Index 0 is never filled; texts are numbered from 1.
        EXPECT_EQ(tt_text[0], "");
    }
    // A file of 10 lines fills 1..10; the rest stay empty; the line after
    // the table's last is never read.
    std::string ten;
    for (int i = 1; i <= 10; i++) ten += kLabel + "t" + std::to_string(i) + "\n";
    LoadFrom(&ten);
    EXPECT_EQ(tt_text[10], "t10");
    for (int i = 11; i <= 600; i++) EXPECT_EQ(tt_text[i], "") << i;
    std::string many;
    for (int i = 1; i <= 470; i++) many += kLabel + "t" + std::to_string(i) + "\n";
    LoadFrom(&many);
    // Of 470 lines only the first codetextcount are taken; the next entry stays empty.
    EXPECT_EQ(tt_text[codetextcount], "t" + std::to_string(codetextcount));
    EXPECT_EQ(tt_text[codetextcount + 1], "");
    // With no file at all, every entry stays empty.
    LoadFrom(nullptr);
    for (int i = 0; i <= 600; i++) EXPECT_EQ(tt_text[i], "") << i;
}

namespace {

// Splits on LF and drops every CR; a last line without a newline is kept, but the empty piece
// after a final newline is not added.
std::vector<std::string> AuthoredLines(std::string* raw = nullptr) {
    std::string bytes = ReadAll(std::string(MARINDEL_SOURCE_DIR) + "/content/sources/texts/codetexts.txt");
    if (raw) *raw = bytes;
    std::vector<std::string> lines;
    std::string cur;
    for (char ch : bytes) {
        if (ch == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else if (ch != '\r') {
            cur += ch;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

}  // namespace

TEST(TextTable, AuthoredFileIsWellFormed) {
    std::string raw;
    std::vector<std::string> lines = AuthoredLines(&raw);
    // The line count must equal codetextcount exactly, so that line n is text n.
    ASSERT_EQ(lines.size(), size_t(codetextcount));
    EXPECT_EQ(raw.find('\0'), std::string::npos);
    EXPECT_EQ(raw.find('\t'), std::string::npos);
    initfonts();
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1));
        for (size_t k = 0; k < line.size() && k < 17; k++)
            EXPECT_LT(static_cast<unsigned char>(line[k]), 128u) << "label byte " << k;
        if (!line.empty()) {
            EXPECT_NE(line.back(), ' ');
        }
        for (size_t k = 17; k < line.size(); k++) {
            unsigned char c = static_cast<unsigned char>(line[k]);
            // drawable: a glyph in every font, and not a blank outside the ASCII space
            EXPECT_TRUE(c == ' ' || (letterh[1][c] != 0 && c > 32)) << "byte " << int(c) << " at " << k;
        }
    }
}

TEST(TextTable, AuthoredTextsFitTheirPlaces) {
    std::vector<std::string> lines = AuthoredLines();
    ASSERT_EQ(lines.size(), size_t(codetextcount));
    initfonts();
    std::string T[codetextcount + 1];
    // T[i] is the text of line i after its 17-byte label; a line of 17 bytes or less gives an
    // empty text, and T[0] stays empty.
    for (int i = 1; i <= codetextcount; i++) T[i] = lines[i - 1].size() > 17 ? lines[i - 1].substr(17) : "";

    // Worst cases the program inserts: the widest name the name entry lets
    // through (< 140 px in font 1), level numbers, a long play time.
    const std::string name = "mmmmmmmmm";
    // Nine 'm's serve as the widest name; this guards that it really is under 140 px in font 1.
    ASSERT_LT(textbreite(name, 1), 140);

    EXPECT_LE(T[111].size(), 12u);
    EXPECT_LT(textbreite(T[111], 1), 140);
    EXPECT_FALSE(T[120].empty());
    EXPECT_NE(T[120].back(), ':');
    EXPECT_EQ(T[34], "");   // would overlap the story heading
    EXPECT_EQ(T[272], "");

    struct Budget {
        int first, last, font, max;
    };
    // Widths in pixels: 130 for btn, 300 for smt and sml, 400 for mdt and mdl, 600 for can.
    const int btn = 130, smt = 300, sml = 300, mdt = 400, mdl = 400, can = 600;
    // Each entry bounds texts first..last inclusive in one font; a text may sit in several
    // entries, for example text 21 within 130 px in font 2 and within 300 px in font 4, and every
    // one must hold.
    const Budget budgets[] = {
        {1, 1, 4, smt},      {2, 3, 7, sml},      {4, 6, 2, btn},      {9, 9, 4, smt},      {10, 11, 7, sml},
        {12, 13, 2, btn},    {15, 15, 4, mdt},    {16, 17, 7, mdl},    {18, 18, 7, 200},    {19, 20, 8, 60},
        {21, 21, 2, btn},    {21, 21, 4, smt},    {22, 22, 7, sml},    {23, 23, 4, mdt},    {25, 25, 2, btn},
        {25, 25, 4, smt},    {26, 26, 1, 400},    {28, 29, 2, btn},    {31, 32, 7, sml},    {35, 49, 2, can},
        {50, 50, 1, 80},     {51, 52, 2, btn},    {54, 57, 2, btn},    {58, 58, 1, 250},    {59, 59, 4, smt},
        {60, 60, 1, 250},    {61, 62, 2, btn},    {68, 79, 2, 190},    {68, 79, 4, mdt},    {82, 82, 4, smt},
        {83, 84, 7, sml},    {88, 89, 1, 250},    {92, 92, 4, 1000},   {93, 93, 1, 1000},   {96, 96, 2, btn},
        {97, 97, 2, 190},    {99, 99, 2, btn},    {101, 102, 2, btn},  {103, 103, 1, 150},  {105, 105, 2, can},
        {106, 106, 1, 60},   {107, 107, 1, 120},  {112, 112, 2, btn},  {117, 119, 2, 250},  {121, 121, 4, mdt},
        {122, 122, 1, 250},  {123, 123, 1, 250},  {124, 124, 2, btn},  {131, 131, 4, can},  {132, 140, 7, can},
        {141, 141, 4, can},  {142, 144, 7, 480},  {145, 145, 4, 370},  {146, 148, 7, 380},  {149, 149, 7, can},
        {151, 151, 4, can},  {152, 152, 7, can},  {153, 156, 7, 440},  {157, 160, 7, 380},  {161, 161, 4, can},
        {162, 162, 7, can},  {163, 166, 7, 440},  {167, 170, 7, 380},  {171, 171, 4, can},  {172, 180, 7, 380},
        {181, 181, 4, can},  {182, 182, 7, can},  {183, 186, 7, 400},  {187, 190, 7, 380},  {191, 191, 4, can},
        {192, 192, 7, can},  {193, 196, 7, 400},  {197, 200, 7, 380},  {201, 201, 4, can},  {203, 207, 7, 380},
        {208, 210, 7, 440},  {251, 251, 4, can},  {252, 256, 7, can},  {273, 279, 2, can},  {281, 281, 4, can},
        {282, 283, 7, can},  {286, 297, 7, 240},  {300, 300, 4, mdt},  {301, 301, 7, mdl},  {302, 304, 7, 200},
        {311, 313, 7, 200},  {331, 331, 4, mdt},  {332, 340, 7, mdl},  {342, 342, 2, btn},  {345, 345, 7, mdl},
        {346, 346, 2, 250},  {348, 348, 7, mdl},  {351, 351, 5, mdt},  {352, 357, 1, mdl},  {358, 358, 5, mdt},
        {359, 364, 1, mdl},  {365, 365, 5, mdt},  {366, 371, 1, mdl},  {372, 372, 5, mdt},  {373, 378, 1, mdl},
        {380, 380, 4, smt},  {381, 382, 7, sml},  {383, 384, 2, btn},  {386, 386, 4, mdt},  {387, 387, 7, 80},
        {388, 388, 7, 150},  {389, 390, 7, 70},   {391, 391, 4, mdt},  {392, 400, 7, mdl},  {401, 401, 4, mdt},
        {459, 459, 1, can},  {460, 460, 7, sml},
    };
    for (const Budget& b : budgets)
        for (int i = b.first; i <= b.last; i++)
            EXPECT_LE(textbreite(T[i], b.font), b.max) << "text " << i << " in font " << b.font;
    // Each of the 19 trophies has three consecutive texts from 402: trophy t uses 402 + 3t to 404
    // + 3t, so the last one (t = 18) uses 456 to 458.
    for (int t = 0; t < 19; t++) {
        EXPECT_LE(textbreite(T[402 + 3 * t], 1), 400) << "trophy name " << t + 1;
        EXPECT_LE(textbreite(T[403 + 3 * t], 2), 400) << "trophy line " << t + 1;
        EXPECT_LE(textbreite(T[404 + 3 * t], 2), 400) << "trophy line " << t + 1;
    }

    // Composite lines, with the program's own parts.
    std::string longestStage;
    // Keeps the widest stage name of 68..79 in font 1 (the first one wins ties) as the worst case
    // for the composite lines; it starts empty, with no width.
    for (int s = 68; s <= 79; s++)
        if (textbreite(T[s], 1) > textbreite(longestStage, 1)) longestStage = T[s];
    struct Composite {
        std::string text;
        int font, max;
    };
    // Each line joins the texts with the program's worst-case inserts: the widest name, two-digit
    // level numbers, "121+" and the play time 99:59:59.
    const Composite composites[] = {
        {T[7] + " " + name, 1, 600},
        {T[33] + " " + name + " !", 1, 600},
        {T[271] + " " + name + " !", 1, 600},
        {longestStage + " - " + T[66] + " 10", 1, 370},
        {longestStage + " - " + T[90], 1, 370},
        {longestStage + " , " + T[81] + " 10 " + T[85] + " 10", 2, 600},
        {T[106] + " 121+", 1, 130},
        {T[120] + " (<10 " + T[113] + "):", 2, 250},
        {T[343] + "  99:59:59 " + T[344] + " " + name, 7, mdl},
    };
    for (const Composite& c : composites) EXPECT_LE(textbreite(c.text, c.font), c.max) << c.text;
}
