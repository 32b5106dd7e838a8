// The per-user folder and the settings file "settings.txt".
#include "adventure/playerstuff.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/eigener_commoncode.h"
#include "shell/marindel.h"

namespace marindel {

std::string userpath;
int virginizer = 0;
int userpatherror = 0;
int aktmenubg = 0;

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
    int f = WriteFile(userpath + "settings.txt");
    if (f == 0) return 0;
    WriteLine(f, Str(fullscreen));
    WriteLine(f, Str(clampvolume(musiklautsoll)));
    WriteLine(f, Str(clampvolume(soundlaut)));
    WriteLine(f, Str(aktplayer));
    WriteLine(f, Str(sprache));
    WriteLine(f, Str(aktmenubg));
    CloseFile(f);
    return 0;
}

REG_STRING(userpath);
REG_INT(virginizer);
REG_INT(userpatherror);
REG_INT(aktmenubg);

}  // namespace marindel
