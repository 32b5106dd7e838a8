// File streams, safe writing and case-insensitive paths.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform_test_util.h"

namespace marindel {
namespace {

using testutil::TempDir;

void WriteRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PlatformFiles, ReadLineRules) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;  // read until Eof
    } cases[] = {
        {"1\r\n280\r\n", {"1", "280"}},
        {"1\n280", {"1", "280"}},
        {"a\rb\r\nc", {"ab", "c"}},            // CR dropped anywhere
        {std::string("ab\0cd\n", 6), {"ab", "cd"}},  // zero byte ends a line
        {"\n\n", {"", ""}},
        {"", {}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        WriteRaw(dir / "t.txt", c.bytes);
        int f = ReadFile(dir / "t.txt");
        ASSERT_NE(f, 0);
        std::vector<std::string> got;
        while (!Eof(f)) got.push_back(ReadLine(f));
        EXPECT_EQ(got, c.lines) << testing::PrintToString(c.bytes);
        EXPECT_EQ(ReadLine(f), "");  // past the end
        EXPECT_EQ(ReadInt(f), 0);
        CloseFile(f);
    }
}

TEST(PlatformFiles, WriteReadRoundTrip) {
    TempDir dir;
    std::string path = dir / "players1.ppp";
    int f = WriteFile(path);
    ASSERT_NE(f, 0);
    WriteInt(f, -2);
    WriteInt(f, 0x12345678);
    WriteString(f, "Ann\xe4");
    WriteLine(f, "x");
    WriteByte(f, 200);
    EXPECT_TRUE(CloseFile(f));
    EXPECT_EQ(ReadRaw(path), std::string("\xfe\xff\xff\xff\x78\x56\x34\x12" "Ann\xe4x\r\n\xc8"));
    EXPECT_EQ(FilesWritten().back(), path);

    f = ReadFile(path);
    EXPECT_EQ(ReadInt(f), -2);
    EXPECT_EQ(ReadInt(f), 0x12345678);
    EXPECT_EQ(ReadString(f, 4), "Ann\xe4");
    EXPECT_EQ(ReadLine(f), "x");
    EXPECT_EQ(ReadByte(f), 200);
    EXPECT_TRUE(Eof(f));
    EXPECT_EQ(ReadString(f, 3), "");
    CloseFile(f);
}

TEST(PlatformFiles, FailedWritesKeepTheOldFile) {
    TempDir dir;
    std::string path = dir / "settings.txt";
    WriteRaw(path, "old\r\n");

    // Nothing is written until the stream is closed, and nothing is left
    // behind but the finished file.
    int f = WriteFile(path);
    ASSERT_NE(f, 0);
    WriteLine(f, "new");
    EXPECT_EQ(ReadRaw(path), "old\r\n");
    // The folder vanishes under the open stream: the rename fails, the
    // close reports it and no temporary file stays.
    std::filesystem::rename(dir.path, dir.path + "-moved");
    std::filesystem::create_directory(dir.path);
    WriteRaw(path, "old\r\n");
    EXPECT_FALSE(CloseFile(f));
    EXPECT_EQ(ReadRaw(path), "old\r\n");
    std::filesystem::remove_all(dir.path + "-moved");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);

    // A missing folder cannot be opened for writing at all.
    EXPECT_EQ(WriteFile(dir / "nope/settings.txt"), 0);
    EXPECT_FALSE(CloseFile(12345));
}

TEST(PlatformFiles, FoldersAndLetterCase) {
    TempDir dir;
    EXPECT_EQ(ReadDir(dir / "Veldrisk/Marindel/"), 0);
    EXPECT_TRUE(CreateDir(dir / "Veldrisk\\Marindel\\", 1));
    EXPECT_NE(ReadDir(dir / "Veldrisk/Marindel/"), 0);

    std::filesystem::create_directories(dir / "data/ui");
    WriteRaw(dir / "data/ui/Cursor.png", "x");
    EXPECT_EQ(ResolvePath(dir / "data\\UI\\cursor.PNG"), dir / "data/ui/Cursor.png");
    EXPECT_TRUE(FileExists(dir / "DATA/Ui/cursor.png"));
    EXPECT_FALSE(FileExists(dir / "data/ui/pointer.png"));
    // A name that does not exist keeps its spelling after the resolved folders.
    EXPECT_EQ(ResolvePath(dir / "Data/UI/New.txt"), dir / "data/ui/New.txt");
    int f = ReadFile(dir / "data/UI/CURSOR.png");
    ASSERT_NE(f, 0);
    EXPECT_EQ(ReadByte(f), 'x');
    CloseFile(f);
}

}  // namespace
}  // namespace marindel
