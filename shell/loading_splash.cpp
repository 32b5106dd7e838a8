// The splash pages: full-frame pictures named by
// "data/branding/splashconfig.txt", each fading in, staying for its time or
// until skipped, and fading out into the next; the last one into the
// loading screen.
#include "platform/registry.h"
#include "shell/fader.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

std::string logopath[7];
int introframes[7];
int introposi[7];
int introskip[7];
Image introimage[7];
int intropageslot[7];
int intropages = 0;
int intropage = 0;
int introrun = 0;

int readintrosettings() {
    int page = 1;
    int lines = 0;
    int file = ReadDataFile("data/branding/splashconfig.txt");
    intropages = 0;
    if (file == 0) return 0;  // no configuration: no pages
    while (!Eof(file) && lines < 29) {
        lines = lines + 1;
        std::string line = ReadLine(file);
        std::string key = Left(line, 4);
        std::string value = Mid(line, 6);
        introposi[page] = page;
        if (key == "file") logopath[page] = value;
        if (key == "time") introframes[page] = StrToInt(value);
        if (key == "skip") introskip[page] = value == "true" ? 1 : 0;
        if (key == ";---") {
            if (page == 6) break;  // the tables hold six pages; the rest is ignored
            page = page + 1;
        }
    }
    CloseFile(file);
    // Pages marked "none" are left out; the others are shown in file order.
    for (int p = 1; p <= page; p++) {
        if (logopath[p] == "none") continue;
        intropages = intropages + 1;
        intropageslot[intropages] = p;
    }
    return 0;
}

int instroka(int w) {
    readintrosettings();
    HideMouse();
    if (w < 1 || w > intropages) {
        // nothing (more) to show
        instload();
        return 0;
    }
    if (w == 1) {
        for (int p = 1; p <= intropages; p++) {
            introimage[p] = LoadImage("data/branding/" + logopath[intropageslot[p]]);
            MidHandleImage(introimage[p]);
        }
    }
    show = roka;
    intropage = w;
    introrun = 0;
    fadein();
    return 0;
}

int showroka() {
    introrun = introrun + 1;
    const int slot = intropageslot[intropage];
    int next = 0;
    if (introskip[slot] == 1 && fade != out) {
        if (fireleft == 1 || KeyDown(27) || KeyDown(13) || KeyDown(32)) next = 1;
    }
    if (introrun == introframes[slot] && fade != out) next = 1;
    // A page that can end neither by time nor by a key ends at once.
    if (introframes[slot] <= 0 && introskip[slot] != 1 && fade != out) next = 1;
    if (next == 1) {
        if (intropage < intropages)
            fadeout(roka, intropage + 1, 0);
        else
            fadeout(loadd, 0, 0);
    }
    if (f3 == 1) cheatenabled = 1;
    DrawImage(introimage[intropage], 512, 384);
    return 0;
}

REG_TABLE_STRING(logopath, 7);
REG_TABLE_INT(introframes, 7);
REG_TABLE_INT(introposi, 7);
REG_TABLE_INT(introskip, 7);
REG_TABLE_INT(intropageslot, 7);
REG_INT(intropages);
REG_INT(intropage);
REG_INT(introrun);

}  // namespace marindel
