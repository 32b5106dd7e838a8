// The per-user folder, the settings file "settings.txt" and how a failed
// save is told.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "adventure/playerstuff.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/eigener_commoncode.h"
#include "shell/fonter.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"

namespace marindel {

std::string userpath;
int virginizer = 0;
int userpatherror = 0;
int aktmenubg = 0;
int savefail = 0;

namespace {
// The save files whose last write failed.
std::vector<std::string> unsavedfiles;
}  // namespace

int savenote(const std::string& file, bool ok) {
    auto at = std::find(unsavedfiles.begin(), unsavedfiles.end(), file);
    if (ok) {
        if (at != unsavedfiles.end()) unsavedfiles.erase(at);
    } else {
        std::fprintf(stderr, "marindel: could not save %s: %s\n", file.c_str(), LastFileError().c_str());
        if (at == unsavedfiles.end()) unsavedfiles.push_back(file);
        // One message on the level screen for the saves of one moment.
        const std::string& text = tt_text[unsavedtext];
        bool shown = false;
        for (int i = 1; i <= maxmeld; i++) shown = shown || (mer[i] > 0 && mes[i] == text);
        if (show == game && !shown) instmeldung(hwidth, hheight, text);
    }
    savefail = int(unsavedfiles.size());
    return 0;
}

void savefileproblem(const std::string& file, const std::string& what) {
    std::fprintf(stderr, "marindel: %s %s\n", file.c_str(), what.c_str());
}

int findUserPath() {
    virginizer = 0;
    userpath = ccGetSpecialFolder(CSIDL_APPDATA) + "Veldrisk/Marindel/";
    if (ReadDir(userpath) == 0) {
        CreateDir(userpath, 1);
        virginizer = 1;
    }
    userpatherror = 0;
    if (ReadDir(userpath) == 0) userpatherror = 1;
    if (userpatherror == 1) {
        // The fallback keeps its saves: a start there is a first run only
        // when the folder itself is new.
        userpath = "data/saves/";
        virginizer = 0;
        if (ReadDir(userpath) == 0) {
            CreateDir(userpath, 1);
            virginizer = 1;
        }
    }
    // Saves cut short by a kill leave their temporary files behind.
    RemoveStaleTempFiles(userpath);
    return 0;
}

namespace {
// settings.txt is there but could not be read: this run keeps the defaults
// in memory and leaves the file alone, saving no settings.
bool settingslocked = false;
}  // namespace

int loadsettings() {
    int f = ReadFile(userpath + "settings.txt");
    settingslocked = f == 0 && FileExists(userpath + "settings.txt");
    if (settingslocked) {
        savefileproblem(userpath + "settings.txt",
                        "cannot be read (" + LastFileError() + "): default settings, not saved this run");
        savesettings(1);  // the defaults, in memory only
    } else if (f == 0) {
        // No settings in an existing folder: the first-run defaults.
        savesettings(1);
        f = ReadFile(userpath + "settings.txt");
    }
    if (f != 0) {
        fullscreen = StrToInt(ReadLine(f));
        musiklautsoll = StrToInt(ReadLine(f));
        soundlaut = StrToInt(ReadLine(f));
        aktplayer = StrToInt(ReadLine(f));
        sprache = StrToInt(ReadLine(f));
        aktmenubg = StrToInt(ReadLine(f));
        CloseFile(f);
    }
    // An edited or torn file must not steer the game out of its ranges.
    if (fullscreen != 1) fullscreen = 0;
    musiklautsoll = clampvolume(musiklautsoll);
    soundlaut = clampvolume(soundlaut);
    if (aktplayer < 1 || aktplayer > 15) aktplayer = -1;
    musiklaut = musiklautsoll;
    return 0;
}

int savesettings(int how) {
    if (how == 1) {
        fullscreen = 1;
        musiklautsoll = 280;
        soundlaut = 280;
        aktplayer = -1;
        sprache = english;
        aktmenubg = 5;
    }
    if (settingslocked) return 0;
    const std::string file = userpath + "settings.txt";
    int f = WriteFile(file);
    if (f == 0) return savenote(file, false);
    WriteLine(f, Str(fullscreen));
    WriteLine(f, Str(clampvolume(musiklautsoll)));
    WriteLine(f, Str(clampvolume(soundlaut)));
    WriteLine(f, Str(aktplayer));
    WriteLine(f, Str(sprache));
    WriteLine(f, Str(aktmenubg));
    return savenote(file, CloseFile(f));
}

REG_STRING(userpath);
REG_INT(virginizer);
REG_INT(userpatherror);
REG_INT(aktmenubg);
REG_INT(savefail);

}  // namespace marindel
