// Shared game pictures, best times, trophies and the play-time counter.
// (Trophies come with their own change.)
#include "adventure/gamestuff.h"

#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "platform/registry.h"
#include "shell/marindel.h"

namespace marindel {

// Holds the pictures shared by the game screens, the best time and its setter's name for levels
// 1..200, and a per-player play-time counter. loadgamestuff fills the picture tables from index 1
// upward, so slot 0 of each stays empty. loadbesttimes either clears every record and writes the
// empty table at once, or reads the user's file. savebesttimes writes the table back unless an
// existing file could not be read. inctime adds one unit to the active player's time whenever it
// sees the tick count of timetimer rise, and every global is registered by name at the end.
Image ddblack, ddhelpline, ddleinwand, ddminipopup, ddplaysign;
Image ddpusleep[5][8], ddpuawake[5][8], ddpumove[5][8];
Image ddpueyes[5][5];
Image ddpushell[5], ddpearl[5];
int besttime[201];
std::string besttimename[201];
int trophywin = 0;
int oldticks = 0;

int loadgamestuff() {
    ddhelpline = loadimagemid("data/ui/helpline.png");
    ddblack = loadimagemid("data/bg/black2.png");
    ddleinwand = loadimagemid("data/ui/popupbig.png");
    for (int p = 1; p <= 4; p++) {
        std::string pu = "data/pu/pu" + Str(p);
        for (int f = 1; f <= 4; f++) ddpusleep[p][f] = loadimagemid(pu + "/s" + Str(f) + ".png");
        for (int f = 1; f <= 4; f++) ddpuawake[p][f] = loadimagemid(pu + "/a" + Str(f) + ".png");
        // Power-ups 1 and 3 have seven move frames and 2 and 4 have six, while the sleep and awake
        // animations have four frames each.
        int moves = (p == 1 || p == 3) ? 7 : 6;
        for (int f = 1; f <= moves; f++) ddpumove[p][f] = loadimagemid(pu + "/m" + Str(f) + ".png");
        for (int f = 1; f <= 2; f++) ddpueyes[p][f] = loadimagemid(pu + "eyes" + Str(f) + ".png");
        ddpuholder[p] = loadimagemid("data/pu/puholder" + Str(p) + ".png");
        ddpushell[p] = loadimagemid("data/pu/pushell" + Str(p) + ".png");
        ddpearl[p] = loadimagemid("data/pu/pearl" + Str(p) + ".png");
        ddpuholderoff[p] = loadimagemid("data/pu/puholder" + Str(p) + "off.png");
        ddpuholderglow[p] = loadimagemid("data/pu/puholder" + Str(p) + "glow.png");
    }
    ddminipopup = loadimagemid("data/ui/popupsmall.png");
    ddplaysign = loadimagemid("data/texts/gameon.png");
    return 0;
}

static std::string besttimesfile() { return userpath + "besttimes.ppp"; }
// Set when the file exists but cannot be opened. It then keeps savebesttimes from overwriting that
// file and from reporting the problem a second time.
static bool besttimeslocked = false;

int loadbesttimes(int how) {
    besttimeslocked = false;
    // The default path clears the lock first, so the freshly emptied table is written rather than
    // skipped.
    if (how == def) {
        for (int i = 1; i <= 200; i++) {
            besttime[i] = -1;
            besttimename[i] = "";
        }
        savebesttimes();
        return 0;
    }
    int f = ReadFile(besttimesfile());
    // A file there that cannot be read is left alone: no best time is saved this run.
    besttimeslocked = f == 0 && FileExists(besttimesfile());
    if (besttimeslocked)
        savefileproblem(besttimesfile(), "cannot be read (" + LastFileError() + "): no best time is saved this run");
    // Each record is an int time followed by a 12-character name, in level order 1..200. A name
    // padded to twelve characters reads back trimmed.
    for (int i = 1; i <= 200; i++) {
        int t = -1;
        std::string name;
        if (f != 0) {
            t = ReadInt(f);
            name = ReadString(f, 12);
        }
        // A record that a missing or short file lacks, or a time that
        // cannot be one, reads as no record.
        if (name.size() < 12 || t < 0) {
            besttime[i] = -1;
            besttimename[i] = "";
        } else {
            besttime[i] = t;
            besttimename[i] = Trim(name);
        }
    }
    if (f != 0) CloseFile(f);
    return 0;
}

int savebesttimes() {
    int f = besttimeslocked ? 0 : WriteFile(besttimesfile());
    for (int i = 1; i <= 200; i++) {
        // The padded name stays in memory until the next start reads it trimmed.
        if (besttimename[i].size() < 12) besttimename[i].resize(12, ' ');
        if (f != 0) {
            WriteInt(f, besttime[i]);
            WriteString(f, Left(besttimename[i], 12));
        }
    }
    if (!besttimeslocked) savenote(besttimesfile(), f != 0 && CloseFile(f));
    return 0;
}

// A jump of several ticks between two calls still adds only one unit: ticks 5 and then 8 add one,
// and oldticks becomes 8.
int inctime() {
    int h = TimerTicks(timetimer);
    if (h > oldticks) {
        oldticks = h;
        if (winrun == 0 && aktplayer >= 1 && aktplayer <= 15) playertime[aktplayer] += 1;
    }
    return 0;
}

REG_IMAGE(ddblack);
REG_IMAGE(ddhelpline);
REG_IMAGE(ddleinwand);
REG_IMAGE(ddminipopup);
REG_IMAGE(ddplaysign);
REG_IMAGE(ddpusleep, 5, 8);
REG_IMAGE(ddpuawake, 5, 8);
REG_IMAGE(ddpumove, 5, 8);
REG_IMAGE(ddpueyes, 5, 5);
REG_IMAGE(ddpushell, 5);
REG_IMAGE(ddpearl, 5);
REG_TABLE_INT(besttime, 201);
REG_TABLE_STRING(besttimename, 201);
REG_INT(trophywin);
REG_INT(oldticks);

}  // namespace marindel
