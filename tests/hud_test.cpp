// The level screen's heads-up display: the move-type buttons and the menu
// label and Escape key driven through the harness, and the title line and
// orders counter it composes.
#include <gtest/gtest.h>

#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "shell/fonter.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;

namespace {

// Level 23 opens no rules page, so the board takes the pointer from about
// frame 910 on (the level screen starts near frame 757, the board is locked
// for its first 150 frames). The game menu is read on the frame it opens.
std::string RunLevel23(const std::string& name, const std::string& script, std::initializer_list<int> dumps) {
    std::string home = FreshDir(name);
    WriteScript(home + "/s.txt", script);
    std::string args = "--home " + home + " --seed 4 --level 23 --movetype 1 --script " + home +
                       "/s.txt --frames 1100 --tables gtgametype";
    for (int f : dumps) args += " --dump " + std::to_string(f) + ":" + home + "/d" + std::to_string(f) + ".json";
    auto r = RunPlay(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return home;
}

TEST(Hud, MoveTypeButtonsAndMenuLabel) {
    std::string home = RunLevel23("hud_buttons",
                                  "850 click 402 717\n"   // board still locked: ignored
                                  "960 click 402 717\n"   // left: swaps
                                  "980 click 622 717\n"   // right: groups
                                  "1000 click 512 717\n"  // middle: chains
                                  "1020 click 472 30\n"   // on the label's edges: nothing
                                  "1030 click 552 62\n"
                                  "1040 click 473 31\n",  // inside the label: the game menu
                                  {855, 965, 985, 1005, 1035, 1040});
    auto type = [&](int f) { return DumpTable(home + "/d" + std::to_string(f) + ".json", "gtgametype").at(1); };
    auto popup = [&](int f) { return DumpInt(home + "/d" + std::to_string(f) + ".json", "ingameshow"); };
    EXPECT_LT(DumpInt(home + "/d855.json", "gamerun"), 150);
    EXPECT_EQ(type(855), 1);
    EXPECT_EQ(type(965), 3);
    EXPECT_EQ(type(985), 2);
    EXPECT_EQ(type(1005), 1);
    EXPECT_EQ(popup(1035), 0);
    EXPECT_EQ(popup(1040), popingame);
}

TEST(Hud, EscapeOpensTheGameMenu) {
    std::string home = RunLevel23("hud_escape",
                                  "800 key esc down\n"  // the level fades in: the menu opens all the same
                                  "801 key esc up\n"
                                  "840 click 512 474\n"  // its back button closes it again
                                  "1040 key esc down\n"
                                  "1041 key esc up\n",
                                  {800, 1039, 1040});
    auto popup = [&](int f) { return DumpInt(home + "/d" + std::to_string(f) + ".json", "ingameshow"); };
    EXPECT_EQ(popup(800), popingame);
    EXPECT_EQ(popup(1039), 0);
    EXPECT_EQ(popup(1040), popingame);
}

TEST(Hud, TitleLinesAndOrdersLeft) {
    tt_text[66] = "Level";
    tt_text[68] = "Sunny Shallows";
    tt_text[70] = "Coral Garden";
    tt_text[79] = "Tanker Wreck";
    tt_text[90] = "Picture Puzzle";
    EXPECT_EQ(leveltitle(23, 3), "Coral Garden - Level 3");
    EXPECT_EQ(leveltitle(1, 1), "Sunny Shallows - Level 1");
    EXPECT_EQ(leveltitle(119, 9), "Tanker Wreck - Level 9");
    EXPECT_EQ(picturetitle(120), "Tanker Wreck - Picture Puzzle");
    EXPECT_EQ(picturetitle(10), "Sunny Shallows - Picture Puzzle");

    aktplayer = 2;
    struct Case {
        int omax, served, left;
    } cases[] = {{12, 0, 12}, {12, 11, 1}, {12, 12, 0}, {12, 15, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        omax = c.omax;
        playerordercount[2] = c.served;
        EXPECT_EQ(ordersleft(), c.left) << c.omax << " " << c.served;
    }
    aktplayer = -1;
    EXPECT_EQ(ordersleft(), 0);
}

}  // namespace
