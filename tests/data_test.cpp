// The data folder made by the builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/platform.h"
#include "tests/harness_run.h"

using namespace marindel;
namespace fs = std::filesystem;

// Lists every regular file under the build's data folder, recursively, as paths relative to the
// build directory, so each begins with "data/"; sorting keeps the failure messages in a fixed
// order.
static std::vector<std::string> DataFiles() {
    std::vector<std::string> files;
    for (auto& e : fs::recursive_directory_iterator(testing_harness::BuildDir() + "/data"))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), testing_harness::BuildDir()).string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(DataFolder, NoTwoPathsDifferOnlyByCase) {
    std::map<std::string, std::string> seen;
    for (auto& f : DataFiles()) {
        std::string lower = f;
        for (char& c : lower) c = char(std::tolower((unsigned char)c));
        // The lowercased path is the key. emplace keeps the first path and fails on any later one
        // with the same key, e.g. data/A.png after data/a.png, and it->second then names the
        // earlier file.
        auto [it, fresh] = seen.emplace(lower, f);
        EXPECT_TRUE(fresh) << f << " and " << it->second;
    }
}

// Black is the mask colour: a JPEG pixel that decodes as pure black would
// turn transparent in the game.
TEST(DataFolder, JpegPicturesHaveNoPureBlackPixel) {
    for (auto& f : DataFiles()) {
        // The extension comparison is case-sensitive, so a file ending in ".JPG" is not checked
        // here.
        if (fs::path(f).extension() != ".jpg") continue;
        Image img = LoadImage(testing_harness::BuildDir() + "/" + f, 0);
        ASSERT_TRUE(img) << f;
        int black = 0;
        for (int y = 0; y < ImageHeight(img); y++)
            for (int x = 0; x < ImageWidth(img); x++)
                if ((ImagePixelARGB(img, x, y) & 0xffffff) == 0) black++;
        EXPECT_EQ(black, 0) << f;
    }
}

TEST(DataFolder, PicturesDecode) {
    for (auto& f : DataFiles()) {
        if (fs::path(f).extension() != ".png") continue;
        EXPECT_TRUE(LoadImage(testing_harness::BuildDir() + "/" + f, 0)) << f;
    }
}
