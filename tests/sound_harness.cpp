// Sound in the running game, through the headless harness.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness_run.h"

namespace {

using namespace testing_harness;

// Runs the game headless for 330 frames and reads the JSON dump written at the end. The title
// music must appear among the sounds played, at full volume and centred. Sound must be possible,
// and no file under data/sound or data/music may be listed as missing.
TEST(SoundInGame, TitleMusicStartsWithTheLoadingScreenAtFullVolume) {
    std::string home = FreshDir("sound-title");
    RunResult r = RunPlay("--home " + home + " --frames 330 --dump end:" + home + "/end.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string dump = ReadAll(home + "/end.json");
    auto at = dump.find("{\"file\": \"data/music/titel.ogg\"");
    ASSERT_NE(at, std::string::npos) << dump.substr(dump.find("\"sounds_played\""));
    // The record is the dump text from the title's "file" key up to the next closing brace.
    std::string record = dump.substr(at, dump.find('}', at) - at);
    // 1.0000004 is the mixer volume for 280 on the game's volume scale.
    EXPECT_NE(record.find("\"volume\": 1.0000004"), std::string::npos) << record;
    EXPECT_NE(record.find("\"pan\": 0"), std::string::npos) << record;
    EXPECT_EQ(DumpInt(home + "/end.json", "soundpossible"), 1);
    auto missing = dump.find("\"missing_files\"");
    ASSERT_NE(missing, std::string::npos);
    std::string list = dump.substr(missing, dump.find(']', missing) - missing);
    EXPECT_EQ(list.find("data/sound/"), std::string::npos) << list;
    EXPECT_EQ(list.find("data/music/"), std::string::npos) << list;
}

}  // namespace
