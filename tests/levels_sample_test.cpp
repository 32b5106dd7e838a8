// Every board level can be won: a sample of the full sweep (`make levels`),
// one level of each stage with the move types taking turns. The bot plays
// from a fresh home and must win within the same frame budget as the
// sweep; the first level also has the bot answer both rules pages.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness_run.h"

using namespace testing_harness;

namespace {

constexpr int kBudget = 12000;  // level frames, as in tools/levels-sweep.sh

struct Sample {
    int level, type;
};

class LevelSample : public ::testing::TestWithParam<Sample> {};

TEST_P(LevelSample, BotWinsWithinTheBudget) {
    auto [level, type] = GetParam();
    std::string name = "level_sample_" + std::to_string(level) + "_" + std::to_string(type);
    std::string dir = FreshDir(name), dump = dir + "/end.json";
    auto r = RunPlay("--home " + dir + " --level " + std::to_string(level) + " --movetype " + std::to_string(type) +
                     " --bot --until-won --no-draw --frames " + std::to_string(kBudget + 1000) + " --dump end:" + dump +
                     " --tables playerordercount");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("ended: level won"), std::string::npos) << r.output;
    auto at = r.output.find("won in ");
    ASSERT_NE(at, std::string::npos) << r.output;
    EXPECT_LE(std::stoi(r.output.substr(at + 7)), kBudget) << r.output;
    // what the game itself counts as a win: every order served, no moss
    EXPECT_EQ(DumpInt(dump, "mosscount"), 0);
    EXPECT_GE(DumpTable(dump, "playerordercount")[1], DumpInt(dump, "omax"));
    EXPECT_EQ(DumpInt(dump, "level"), level);
    EXPECT_EQ(r.output.find("no progress"), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(OnePerStage, LevelSample,
                         ::testing::Values(Sample{1, 1}, Sample{13, 2}, Sample{29, 3}, Sample{39, 1}, Sample{48, 2},
                                           Sample{59, 3}, Sample{62, 1}, Sample{75, 2}, Sample{82, 3}, Sample{95, 1},
                                           Sample{105, 2}, Sample{114, 3}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Type" + std::to_string(info.param.type);
                         });

}  // namespace
