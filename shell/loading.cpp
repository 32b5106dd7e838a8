// The loading screen: title logo, light rays and a load bar over the loading
// background, while the other screens' pictures load in four steps; then
// the menu takes over without a cut.
#include "shell/loading.h"

#include <cmath>
#include <cstdio>

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"

namespace marindel {

Image ddcursor;
Image ddlogo;
Image ddtitelbg1;
Image ddloadbg1;
Image ddloaduidown;
Image ddloadbar;
Image ddloadfill;
Image ddlogoglow;
Image ddrays;
Image ddrays2;
Image ddmenufish[5];

int loadrun = 0;
int loadbary = 0;
float logox = 0.0f, logoy = 0.0f, logosc = 0.0f, logor = 0.0f;
float figurx[5], figury[5];
int figurr[5], figurani[5];
int zr = 0;
int logoglowani = 0;
float loadwaspx = 0.0f, loadwaspy = 0.0f;
int cheatenabled = 0;

// Ten steps run in four frames: two at 200, four at 205, two at 210 and two at 215. Steps that
// share a frame run in table order. showload compares each frame value against loadrun, which
// counts 1 to 430, so a frame outside that range would never run. The null step in slot 10 ends
// its scan.
LoadStep loadschedule[11] = {
    {200, loadmenustuff},   {200, loadtrophystuff}, {205, loadmatch3stuff},
    {205, loadfischstuff},  {205, loadministuff},   {205, instleveltypes},
    {210, loadgamestuff},   {210, loadeffects},     {215, loadmapstuff},
    {215, load_for_preview_match3}, {0, nullptr},
};

static const double pi = 3.14159265358979323846;
// Degrees in, so sindeg(90) is 1 and a full turn is 360.
static double sindeg(double a) { return std::sin(a * pi / 180.0); }
static double cosdeg(double a) { return std::cos(a * pi / 180.0); }

// 5 % of the remaining way toward `to`, worked in double, kept as float.
static float easef(float v, double to, float k) { return float(double(v) - (double(v) - to) * double(k)); }

// With the handle at the picture's centre, DrawImage places its middle: ddloadfill drawn at x 512
// is centred on the 1024-wide frame.
static Image loadcentred(const std::string& path) {
    Image img = LoadImage(path);
    MidHandleImage(img);
    return img;
}

// The pictures the loading steps load, in the order they load them: decoded
// ahead while the splash pages show, so that each step only takes them.
std::vector<std::string> loadsteppictures() {
    std::vector<std::string> p;
    auto add = [&p](const std::string& s) { p.push_back(s); };
    // menu
    for (const char* n : {"coll3", "coll", "scores", "helptileexpl", "helpstoneexpl", "button72-frame", "button72-fill",
                          "button72-empty"})
        add("data/UI/" + std::string(n) + ".png");
    add("data/ui/menuframe.png");
    for (const char* n : {"popupmedium", "bar", "playermenu"}) add("data/UI/" + std::string(n) + ".png");
    add("data/ui/createplayer.png");
    for (const char* n : {"optionstrack", "cb", "h"}) add("data/UI/" + std::string(n) + ".png");
    for (int k : {1, 2, 3, 4, 9}) add("data/UI/button" + Str(k) + ".png");
    for (int k = 5; k <= 7; k++) add("data/texts/gtbutt" + Str(k - 4) + ".png");
    for (int k : {1, 2, 4, 6, 7, 8}) add("data/UI/button" + Str(k) + ".png");
    add("data/ui/bnmove2.png");
    // trophies
    add("data/trophies/trophyroombg.jpg");
    add("data/trophies/trophyframe.png");
    add("data/trophies/trophypopup.png");
    // Nineteen trophies, t1.png to t19.png.
    for (int n = 1; n <= 19; n++) add("data/trophies/t" + Str(n) + ".png");
    // match-three
    add("data/texts/m3uiup.png");
    add("data/match3/m3uidown.png");
    add("data/puzzles/puzzleframe.png");
    for (int n = 1; n <= 24; n++) add("data/match3/border" + Str(n) + ".png");
    for (int n = 1; n <= 3; n++) add("data/fishes/orderbubble" + Str(n) + ".png");
    add("data/fishes/pofbubble.png");
    for (const char* n : {"cell2", "moss", "cellmask", "cellmark"}) add("data/match3/" + std::string(n) + ".png");
    for (int k : {1, 2, 3, 4, 5, 7, 10, 11, 12, 13, 15, 18}) add("data/match3/item1-" + Str(k) + ".png");
    for (int n = 1; n <= 4; n++) add("data/match3/arrow" + Str(n) + ".png");
    // fish
    for (int kind : {1, 2, 3, 4, 7, 8, 13, 14, 15, 16})
        for (int f = 1; f <= 4; f++) add("data/fishes/f" + Str(kind) + Str(f) + ".png");
    for (int n = 1; n <= 3; n++) add("data/fishes/field" + Str(n) + ".png");
    // picture puzzles
    for (const char* k : {"kachel", "shadow"})
        for (const char* size : {"128x120", "80x80", "64x64", "60x60"}) add("data/puzzles/" + std::string(k) + size + ".png");
    for (int n = 1; n <= 12; n++) add("data/puzzles/m" + Str(n) + "/preview.png");
    for (const char* n : {"holder", "brush1", "brush2", "brush3"}) add("data/puzzles/" + std::string(n) + ".png");
    // power-ups and pop-ups
    add("data/ui/helpline.png");
    add("data/bg/black2.png");
    add("data/ui/popupbig.png");
    for (int u = 1; u <= 4; u++) {
        const std::string pu = "data/pu/pu" + Str(u);
        for (int f = 1; f <= 4; f++) add(pu + "/s" + Str(f) + ".png");
        for (int f = 1; f <= 4; f++) add(pu + "/a" + Str(f) + ".png");
        // Power-ups 1 and 3 have seven m-frames; 2 and 4 have six.
        for (int f = 1; f <= ((u == 1 || u == 3) ? 7 : 6); f++) add(pu + "/m" + Str(f) + ".png");
        // No slash here: u = 2, f = 1 gives "data/pu/pu2eyes1.png".
        for (int f = 1; f <= 2; f++) add(pu + "eyes" + Str(f) + ".png");
        for (const char* n : {"puholder", "pushell", "pearl"}) add("data/pu/" + std::string(n) + Str(u) + ".png");
        add("data/pu/puholder" + Str(u) + "off.png");
        add("data/pu/puholder" + Str(u) + "glow.png");
    }
    add("data/ui/popupsmall.png");
    add("data/texts/gameon.png");
    // effects
    add("data/effects/bombflare.png");
    add("data/effects/glowstar.png");
    for (int n = 1; n <= 9; n++)
        for (const char* k : {"glb", "glo", "dirt", "glowstar"}) add("data/effects/" + std::string(k) + Str(n) + ".png");
    add("data/effects/dynamite.png");
    for (int n = 1; n <= 6; n++) add("data/effects/bubble" + Str(n) + ".png");
    // map
    add("data/map/mappopup3.png");
    add("data/texts/stagemap.png");
    add("data/map/mapperg.png");
    for (int n = 1; n <= 12; n++) {
        // For each sign, "mapsignNfull.png" comes before "mapsignN.png".
        for (const char* k : {"full.png", ".png"}) add("data/map/mapsign" + Str(n) + k);
        add("data/map/stagesign" + Str(n) + ".png");
    }
    for (int n : {1, 4}) add("data/map/mapss" + Str(n) + ".png");
    add("data/bg/bg8.jpg");
    add("data/map/mapframe2.png");
    return p;
}

std::vector<std::string> firstscreenfiles() {
    std::vector<std::string> p = {"data/branding/splashconfig.txt", "data/texts/codetexts.txt",
                                  "data/bg/loadbg1.jpg",           "data/UI/logo3.png",
                                  "data/ui/loaduidown.png",        "data/UI/loadbar.png",
                                  "data/UI/loadfill.png"};
    // Font sheets 1 to 8, making 15 files in all.
    for (int i = 1; i <= 8; i++) p.push_back(fontsheet[i]);
    return p;
}

int checkfirstscreenfiles() {
    std::vector<std::string> gone;
    for (const std::string& file : firstscreenfiles()) {
        int f = ReadDataFile(file);
        // Only whether the file opens matters, so a handle that opens is closed at once.
        if (f == 0)
            gone.push_back(ResolvePath(file));  // as the folder spells it
        else
            CloseFile(f);
    }
    // This is the only return. In every other case the function ends the process.
    if (gone.empty()) return 0;
    std::string folder = AbsolutePath("data") + "/";
    std::string text = "Marindel cannot start: its data folder " + folder;
    // If the folder itself cannot be listed, one sentence replaces the list of files.
    if (ReadDir("data") == 0) {
        text += " is missing or cannot be read.";
    } else {
        text += " lacks ";
        // At most four names appear. With five or more, three are named and the rest counted: six
        // missing gives three names "and 3 more", while four missing names all four.
        const size_t named = gone.size() > 4 ? 3 : gone.size();
        // This drops the first five characters, the length of "data/", because the folder is
        // already named in the text.
        for (size_t i = 0; i < named; i++) text += (i > 0 ? ", " : "") + gone[i].substr(5);
        if (named < gone.size()) text += " and " + Str(int(gone.size() - named)) + " more";
        text += ".";
    }
    std::fprintf(stderr, "marindel: %s\n", text.c_str());
    ShowErrorBox("Marindel", text);
    PlatformExit(1);
}

// Loads the loading screen's own pictures, texts and fonts before any splash page shows. The step
// pictures are only queued to decode ahead; the loaders take them in frames 200 to 215.
int loadload() {
    showalt = show;
    cheatenabled = 0;
    ddcursor = loadcentred("data/UI/cursor.png");
    ddlogo = loadcentred("data/UI/logo3.png");
    // The swimming fish and the logo bubble are never drawn: not loaded.
    reload_menu_BG();
    ddloadbg1 = LoadImage("data/bg/loadbg1.jpg");
    ddloaduidown = loadcentred("data/ui/loaduidown.png");
    ddloadbar = loadcentred("data/UI/loadbar.png");
    ddloadfill = loadcentred("data/UI/loadfill.png");
    ddlogoglow = loadcentred("data/effects/logoglow.png");
    ddrays = loadcentred("data/effects/rays.png");
    ddrays2 = loadcentred("data/effects/rays2.png");
    loadcodetexts();
    loadfonts();
    // The logo's alpha is zero or below until frame 40. At that frame showload moves it to y 235,
    // so this value only counts while the logo is not yet visible.
    logoy = -100.0f;
    DecodeAhead(loadsteppictures());
    return 0;
}

// The background of the stage the active profile plays next; the general
// one without a profile or once the adventure is finished.
std::string menubgpath() {
    if (aktplayer >= 1 && aktplayer <= 15) {
        int p = playernextlevel[aktplayer];
        // Ten levels share a background: next level 37 gives (36)/10+1 = 4, "bg4.jpg", and level
        // 120 gives bg12. Values outside 1 to 120 fall through to the general background.
        if (p >= 1 && p <= 120) return "data/bg/bg" + Str((p - 1) / 10 + 1) + ".jpg";
    }
    return "data/bg/menubgalt.jpg";
}

int reload_menu_BG() {
    // The old picture is dropped before the new one loads.
    ddtitelbg1.reset();
    ddtitelbg1 = LoadImage(menubgpath());
    return 0;
}

int instload() {
    HideMouse();
    zr = 0;
    logoglowani = 0;
    // This is 300 pixels below the 768-pixel frame, so the bar starts out of sight and rises from
    // frame 151.
    loadbary = 1068;
    loadrun = 0;
    static const float fx[5] = {0.0f, 210.0f, 70.0f, -70.0f, -210.0f};
    // Each gate climbs by one per frame up to 20. Figure 1 passes 0 at frame 61, so by frame 216,
    // when figurani starts counting, every gate is open.
    static const int fr[5] = {0, -60, -70, -80, -90};
    static const int fa[5] = {0, 0, 45, 90, 135};
    // Slot 0 of each figure table is left unused.
    for (int i = 1; i <= 4; i++) {
        figurx[i] = fx[i];
        figury[i] = 180.0f;
        figurr[i] = fr[i];
        figurani[i] = fa[i];
    }
    initsound();
    playmusic("titel.ogg");
    show = loadd;
    fadein();
    return 0;
}

double loadbgalpha(int n) {
    int before = n - 1;
    // Showing 1 through frame 411, then fading: frame 412 gives 19 × 0.05 = 0.95 and frame 430
    // gives 0.05.
    if (before > 410) return double(430 - before) * double(0.05f);
    return 1.0;
}

// 0 at frame 40 and 1 at frame 90. It is negative before frame 40 and above 1 after frame 90.
double loadlogoalpha(int n) { return double(n - 40) * double(0.02f); }

// 335 at frame 150, plus 3.68 per frame: frame 250 gives 335 + 368 = 703, and frame 320 gives
// int(960.6) = 960.
int loadfilledge(int n) { return int(335.0 + double((n - 150) * 368) * double(0.01f)); }

// Called once per frame while show is loadd. It draws, advances loadrun, runs that frame's loading
// steps and hands over to the menu at frame 430.
int showload() {
    // backgrounds: the menu's underneath, the loading one over it
    SetBlend(SOLIDBLEND);
    DrawImage(ddtitelbg1, 0, 0);
    SetBlend(ALPHABLEND);
    // loadrun + 1 is this frame's number, before loadrun is raised below.
    SetAlpha(loadbgalpha(loadrun + 1));
    DrawImage(ddloadbg1, 0, 0);
    submarine_lights();
    SetAlpha(1.0);
    loadrun = loadrun + 1;
    const int n = loadrun;

    // the logo's motion
    if (n == 40) {
        logor = 0.0f;
        logoy = 235.0f;
        logosc = 1.2f;
    }
    // Easing 5 % a frame from 235: frame 41 gives y 235.5, closing on 245 and scale 1.
    if (n < 380) {
        logoy = easef(logoy, 245.0, 0.05f);
        logox = 512.0f;
        logosc = easef(logosc, 1.0, 0.05f);
    } else {
        logoy = easef(logoy, 200.0, 0.05f);
        logox = easef(logox, 512.0, 0.05f);
        logosc = easef(logosc, double(0.8f), 0.05f);
        loadwaspy = easef(loadwaspy, 160.0, 0.05f);
        loadwaspx = easef(loadwaspx, 900.0, 0.1f);
    }
    // At the hand-over in frame 430 this is 215.
    if (n > 215) zr = zr + 1;
    for (int i = 1; i <= 4; i++) {
        if (figurr[i] < 20) figurr[i] = figurr[i] + 1;
        if (figurr[i] > 0 && n > 215) figurani[i] = figurani[i] + 1;
    }

    // the logo
    SetAlpha(loadlogoalpha(n));
    // x uses the sine and y the cosine, so the two axes swell out of step by ±0.01. figurani[1]
    // counts from frame 216, and one full wobble takes 120 frames (3° a frame).
    SetScale(double(logosc) + double(0.01f) * sindeg(3.0 * figurani[1]),
             double(logosc) + double(0.01f) * cosdeg(3.0 * figurani[1]));
    SetRotation(logor);
    DrawImage(ddlogo, logox, logoy);
    SetRotation(0.0);
    SetAlpha(1.0);
    SetScale(1.0, 1.0);

    // the load bar: rises, rests at 743, drops away
    if (n > 150 && n <= 320) loadbary = int(double(loadbary) - double(loadbary - 743) * double(0.1f));
    if (n > 320) loadbary = loadbary + 5;
    DrawImage(ddloaduidown, 512, loadbary - 17);
    DrawImage(ddloadbar, 512, loadbary + 3);
    const int hx = loadfilledge(n);
    // The clip shows the filling only left of hx.
    SetViewport(0, 0, hx, 768);
    DrawImage(ddloadfill, 512, loadbary + 3);
    // a bright leading edge, three pixels fading off to the left
    SetBlend(LIGHTBLEND);
    SetAlpha(1.0);
    // Column hx lies just outside the clip above, so it gets a lone bright pixel row. Columns hx−1
    // and hx−2 are added in light blend on top of the fill already drawn there.
    SetViewport(hx, 0, 1, 768);
    DrawImage(ddloadfill, 512, loadbary + 3);
    SetAlpha(0.5);
    SetViewport(hx - 1, 0, 1, 768);
    DrawImage(ddloadfill, 512, loadbary + 3);
    SetAlpha(0.25);
    SetViewport(hx - 2, 0, 1, 768);
    DrawImage(ddloadfill, 512, loadbary + 3);
    SetAlpha(1.0);
    SetBlend(ALPHABLEND);
    // Restores the full frame so the text and later screens are not clipped.
    SetViewport(0, 0, 1024, 768);
    textout(tt_text[26], 512, loadbary - 21, 3, 1);

    // the loading steps, each in its own frame
    for (int i = 0; loadschedule[i].step; i++)
        if (loadschedule[i].frame == n) loadschedule[i].step();
    if (n == 430) {
        DropDecodedAhead();  // all taken by now
        // Only the shown pages 1 to intropages hold splash pictures.
        for (int p = 1; p <= intropages; p++) introimage[p].reset();
        loserun = 0;
        // The logo and wasp values stay as they are for the menu to continue.
        instmenu();
    }
    // F3 held in any loading frame sets this. Only loadload clears it.
    if (f3 == 1) cheatenabled = 1;
    return 0;
}

// picture handles: dumped as whether they hold a picture
REG_IMAGE(ddcursor);
REG_IMAGE(ddlogo);
REG_IMAGE(ddtitelbg1);
REG_IMAGE(ddloadbg1);
REG_IMAGE(ddloaduidown);
REG_IMAGE(ddloadbar);
REG_IMAGE(ddloadfill);
REG_IMAGE(ddlogoglow);
REG_IMAGE(ddrays);
REG_IMAGE(ddrays2);
REG_IMAGE(ddmenufish, 5);
// The splash pictures are defined in the splash file but registered here, with the loading
// screen's other pictures.
REG_IMAGE(introimage, 7);
REG_INT(loadrun);
REG_INT(loadbary);
REG_FLOAT(logox);
REG_FLOAT(logoy);
REG_FLOAT(logosc);
REG_FLOAT(logor);
REG_TABLE_FLOAT(figurx, 5);
REG_TABLE_FLOAT(figury, 5);
REG_TABLE_INT(figurr, 5);
REG_TABLE_INT(figurani, 5);
REG_INT(zr);
REG_INT(logoglowani);
REG_FLOAT(loadwaspx);
REG_FLOAT(loadwaspy);
REG_INT(cheatenabled);

}  // namespace marindel
