// libFuzzer targets for every reader that takes a file: the input becomes
// the file, the game's own reader reads it, and what it leaves in memory
// must stay within what the game can use. One executable per reader,
// chosen by FUZZ_<NAME> at compile time.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "platform/platform.h"
#include "shell/easysound.h"
#include "shell/fonter.h"
#include "shell/loading.h"
#include "shell/marindel.h"

using namespace marindel;
namespace fs = std::filesystem;

namespace {

std::string g_dir;

void Put(const std::string& rel, const uint8_t* data, size_t size) {
    std::string p = g_dir + "/" + rel;
    fs::create_directories(fs::path(p).parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "reader left an unusable value: %s\n", what);
        std::abort();
    }
}

[[maybe_unused]] bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // in memory where the system offers it: every run writes its file
    char shm[] = "/dev/shm/marindel-fuzz-XXXXXX", tmp[] = "/tmp/marindel-fuzz-XXXXXX";
    char* tmpl = mkdtemp(shm);
    if (!tmpl) tmpl = mkdtemp(tmp);
    if (!tmpl) std::abort();
    g_dir = tmpl;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(g_dir, ec);
    });
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetKeepWorkingDir(true);
    SetHeadless(true, false);
    if (chdir(g_dir.c_str()) != 0) std::abort();
    userpath = g_dir + "/";
    zm3 = zmj = zsu = zsp = 1;
    instleveltypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#if defined(FUZZ_SETTINGS)
    Put("settings.txt", data, size);
    loadsettings();
    Require(fullscreen == 0 || fullscreen == 1, "fullscreen");
    Require(Within(musiklautsoll, 0, 280) && Within(soundlaut, 0, 280), "volume");
    Require(aktplayer == -1 || Within(aktplayer, 1, 15), "active profile");
#elif defined(FUZZ_TEXTTABLE)
    Put("data/texts/codetexts.txt", data, size);
    loadcodetexts();
    for (int i = 1; i <= codetextcount; i++) Require(tt_text[i].size() <= size, "text longer than its file");
#elif defined(FUZZ_SPLASHCONFIG)
    Put("data/branding/splashconfig.txt", data, size);
    readintrosettings();
    Require(Within(intropages, 0, 6), "page count");
#elif defined(FUZZ_LEVEL)
    Put("data/levelz/m3/lvla001.lvl", data, size);
    aktplayer = 1;
    adventure = 1;
    adload[1] = 0;
    level = 1;
    preparelevelmatch3();
    for (int i = 1; i <= 500; i++) Require(itema[i] == 0 || i <= 150 || itema[i] == 999, "item slot");
    for (int j = 1; j <= 12; j++) Require(Within(ordsize[1][j], 0, 3), "order size");
#elif defined(FUZZ_PROFILE)
    // the profile, then the level set-up that resumes a saved board
    Put("players1.ppp", data, size);
    loadplayers(0);
    Require(Within(gtgametype[1], 1, 3) && Within(adlevel[1], 0, 120), "profile ranges");
    if (adload[1] == 1 && adlevel[1] >= 1 && adlevel[1] % 10 != 0) {
        aktplayer = 1;
        adventure = 1;
        level = adlevel[1];
        preparelevelmatch3();
        for (int j = 1; j <= 12; j++) Require(Within(ordsize[1][j], 0, 3), "order size");
        Require(playerordercount[1] >= 0 && playerordercount[1] <= omax + 11, "order count");
    }
#elif defined(FUZZ_BESTTIMES)
    Put("besttimes.ppp", data, size);
    loadbesttimes(0);
    for (int i = 1; i <= 200; i++) Require(besttime[i] >= -1 && besttimename[i].size() <= 12, "best time");
#elif defined(FUZZ_CHAMPIONS)
    Put("adchampions.ppp", data, size);
    loadchampions();
    for (int e = 1; e <= 15; e++) Require(adchamp[e].size() <= 12, "champion name");
#elif defined(FUZZ_PICTURE)
    // the same bytes as a PNG and as a JPEG name: each decoder gets a go
    Put("p.png", data, size);
    Put("p.jpg", data, size);
    for (const char* name : {"p.png", "p.jpg"}) {
        Image img = LoadImage(g_dir + "/" + name);
        if (img) Require(ImageWidth(img) > 0 && ImageHeight(img) > 0, "picture size");
    }
#else
#error "choose a reader"
#endif
    return 0;
}
