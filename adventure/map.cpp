// The adventure map: the stage and level table, the map screen with its
// twelve stage signs, and the stage pop-up with its ten level buttons.
#include "adventure/map.h"

#include <cmath>

#include "adventure/gamestuff.h"
#include "adventure/instructions.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/registry.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"

namespace marindel {

// Builds the stage table of twelve ten-level stages. It draws the adventure map with one bobbing
// sign per stage, whose filled part shows progress, and draws the stage pop-up, whose level
// buttons start a level. stagefinish, leveltype and levelzeiger, set by instleveltypes, drive
// every drawing and click here. showadventuremap places the signs in mapx and mapy each frame
// before drawing them. A sign click stores its stage in seite and opens the pop-up, whose body
// showmapstage reads seite. Both the map's play button and a pop-up level button set adlevel and
// level and fade out to the game.
int stagefinish[33];
int stagecount[33];
int zm3 = 1, zmj = 1, zsu = 1, zsp = 1;
float mapsigny = 0.0f;
int maprun = 0;
int showprogress = 0;
int mapscrolly = 0;
int mapx[13], mapy[13];
int seite = 0;
int leveltouch[221];
Image ddmapbg, ddmapui, ddmapperg, ddmappopup2, ddstagemap;
Image ddmapempty[13], ddmapfull[13], ddstagesign[21], ddmaps[11];

// Sine and cosine of an angle given in degrees.
static double sind(double deg) { return std::sin(deg * M_PI / 180.0); }
static double cosd(double deg) { return std::cos(deg * M_PI / 180.0); }

int instleveltypes() {
    stagecount[0] = 0;
    for (int s = 1; s <= 13; s++) stagecount[s] = 10;
    stagefinish[0] = 0;
    stagefinish[1] = stagecount[1];
    // stagefinish runs 10, 20, ..., 130 for stages 1..13.
    for (int s = 2; s <= 13; s++) stagefinish[s] = stagecount[s] + stagefinish[s - 1];
    for (int l = 1; l <= 120; l++) {
        leveltype[l] = match3;
        // Every tenth level is a swap puzzle and the rest are match-3.
        if (l % 10 == 0) leveltype[l] = swappuzzle;
    }
    for (int l = 1; l <= 120; l++) {
        int* z = nullptr;
        switch (leveltype[l]) {
            case match3: z = &zm3; break;
            case mahjongg: z = &zmj; break;
            case sudoku: z = &zsu; break;
            case swappuzzle: z = &zsp; break;
            default: break;
        }
        // levelzeiger numbers each level within its type: levels 1..9 get match-3 numbers 1..9,
        // level 10 gets swap puzzle 1, and level 11 gets match-3 10. The counters are not reset
        // here.
        if (z) levelzeiger[l] = (*z)++;
    }
    return 0;
}

// Returns one past the last stage whose final level lies below adlevel. Level 20 gives stage 2,
// level 23 gives stage 3, and level 121 is held at 12.
int whatstage() {
    if (aktplayer < 1 || aktplayer > 15) return 1;
    int r = 1;
    for (int i = 1; i <= 12; i++)
        if (adlevel[aktplayer] > stagefinish[i]) r = i + 1;
    if (r < 1) r = 1;
    if (r > 12) r = 12;
    return r;
}

// With stage 3 and adlevel 23, this returns 23 - 20 = 3.
int whatlevel() {
    int s = stage < 1 ? 1 : (stage > 13 ? 13 : stage);
    return adlevel[aktplayer] - stagefinish[s - 1];
}

int loadmapstuff() {
    ddmappopup2 = loadimagemid("data/map/mappopup3.png");
    ddstagemap = loadimagemid("data/texts/stagemap.png");
    ddmapperg = loadimagemid("data/map/mapperg.png");
    for (int n = 1; n <= 12; n++) {
        // LoadImage leaves an empty handle, which MidHandleImage passes over
        ddmapfull[n] = loadimagemid("data/map/mapsign" + Str(n) + "full.png");
        ddmapempty[n] = loadimagemid("data/map/mapsign" + Str(n) + ".png");
        ddstagesign[n] = loadimagemid("data/map/stagesign" + Str(n) + ".png");
    }
    // Only the button pictures of indices 1 and 4 are loaded.
    for (int n : {1, 4}) ddmaps[n] = loadimagemid("data/map/mapss" + Str(n) + ".png");
    // These two are loaded uncentred and are drawn from the top-left corner.
    ddmapbg = LoadImage("data/bg/bg8.jpg");
    ddmapui = LoadImage("data/map/mapframe2.png");
    return 0;
}

static int pnl() { return playernextlevel[aktplayer]; }

// Setting maprun back to 0 restarts the sign animation and lets the first-level help pop up again
// at frame 20.
int instadventuremap() {
    page = 1;
    mouseok = 1;
    showalt = show;
    ingame = 0;
    pause = -1;
    maprun = 0;
    stage = whatstage();
    showprogress = 0;
    // Music starts, and the newest progress segment grows, only when the map is entered from
    // somewhere other than the menu while winrun is 0.
    if (show != menu && winrun == 0) {
        playmusic("titel.ogg");
        showprogress = 1;
    }
    // Only the hover growth of levels 1..20 is cleared.
    for (int l = 1; l <= 20; l++) leveltouch[l] = 0;
    show = adventuremap;
    fadein();
    return 0;
}

// Ambient life of the map and the trophy room: fish from both sides and
// now and then three rising bubbles.
void ambientlife() {
    for (int side = 0; side < 4; side++) {
        // Each of four slots starts a fish with a chance of 1 in 200 per call. Even slots start
        // left of the screen and odd slots right of it; the first two pass a last argument of 7..8
        // and the other two 13..16.
        if (Rand(1, 200) != 1) continue;
        int x = (side % 2 == 0) ? Rand(-200, -100) : Rand(1100, 1200);
        int y = Rand(200, 600);
        int z = Rand(7, 10);
        int a = side < 2 ? Rand(7, 8) : Rand(13, 16);
        instfisch(x, y, z, a);
    }
}

void risingbubbles() {
    // One call in a hundred releases three effects of kind 21000 from the bottom edge at one x,
    // each with its own offsets between -5 and 5.
    if (Rand(1, 100) != 4) return;
    int x = Rand(0, 1024);
    for (int k = 1; k <= 3; k++) {
        float lx = float(Rand(-100, 100) * 0.05);
        float ly = float(Rand(-100, 100) * 0.05);
        insteff(float(x), 768.0f, 21000, lx, ly);
    }
}

// Number of won levels of stage i: 0..9, or 11 once the stage is finished.
int stagedone(int i, int next) {
    // With next 23, stage 2 returns 11, stage 3 returns 23 - 20 - 1 = 2, and stage 4 returns 0. An
    // unfinished stage never exceeds 9.
    if (next > stagefinish[i]) return 11;
    if (next <= stagefinish[i - 1]) return 0;
    return next - stagefinish[i - 1] - 1;
}

// Right edge of the filled part of sign i.
int stagefilledge(int i, int next) {
    int done = stagedone(i, next);
    if (next > stagefinish[i]) return 1000;
    // Each won level widens the fill by 150 / 10 = 15 pixels from mapx - 76, so 2 won levels reach
    // mapx - 46. A finished stage returns 1000, which lies beyond the screen.
    float step = float(150 / stagecount[i]);
    double left = mapx[i] - 76;
    if (showprogress == 1 && i == stage) {
        int from = int(left + (done - 1) * double(step));
        int to = int(left + done * double(step));
        if (to > mapx[i] + 98) to = mapx[i] + 98;
        // On a progress visit the newest segment stays at its start edge for 30 frames. It then
        // grows by about 0.45 pixels a frame and reaches its end near frame 64.
        if (maprun < 30) return from;
        int w = int(from + (to - from) * (maprun - 30) * double(0.03f));
        return w > to ? to : w;
    }
    return int(left + done * double(step));
}

// The pulsing stage holds the next level, below level 101.
bool stagepulses(int i, int next) {
    // With next 23, only stage 3 pulses, since 20 < 23 <= 30. From level 101 on, no stage pulses.
    return stagefinish[i] - stagecount[i] < next && next <= stagefinish[i] && next < 101;
}

static void drawsign(int i) {
    int next = pnl();
    // Each sign bobs two pixels up and down, with a phase set by its position.
    double sy = mapy[i] + 2.0 * sind(double(frame * 3 + mapx[i] * 133 + mapy[i] * 165));
    SetViewport(0, 0, 1024, 768);
    SetAlpha(1);
    if (ddmapempty[i]) DrawImage(ddmapempty[i], mapx[i], sy);
    int done = stagedone(i, next);
    if (stagepulses(i, next) && maprun > 30) {
        SetBlend(LIGHTBLEND);
        // The pulse alpha swings between 0.25 and 0.75 over 90 frames.
        SetAlpha(0.5 - 0.25 * cosd(double(maprun * 4 - 120)));
        DrawImage(ddmapempty[i], mapx[i], sy);
        SetBlend(ALPHABLEND);
        SetAlpha(1);
    }
    int w = stagefilledge(i, next);
    if (ddmapfull[i] && done > 0) {
        SetAlpha(1);
        // The filled picture is clipped at w. Its last five pixel columns are then redrawn in
        // light blend, fading from 1 to 0.1 going left, to brighten the edge.
        SetViewport(0, 0, w, 768);
        DrawImage(ddmapfull[i], mapx[i], sy);
        SetBlend(LIGHTBLEND);
        int h = int(sy + 35);
        static const double edge[5] = {1, 0.7, 0.4, 0.2, 0.1};
        for (int k = 0; k < 5; k++) {
            SetViewport(w - k, 0, 1, h);
            SetAlpha(edge[k]);
            DrawImage(ddmapfull[i], mapx[i], sy);
        }
        SetBlend(ALPHABLEND);
        SetAlpha(1);
        SetViewport(0, 0, 1024, 768);
    }
    // Hover and click work only on layer 1 with ingame 0, pause -1 and fade 1. The test uses the
    // sign's rest position mapy rather than its bobbing y.
    if (layer == 1 && ingame == 0 && pause == -1 && fade == 1 &&
        ImagesCollide(ddmapfull[i], mapx[i], mapy[i], 0, ddcoll3, mx, my, 0)) {
        SetBlend(LIGHTBLEND);
        SetAlpha(0.5);
        DrawImage(ddmapempty[i], mapx[i], sy);
        if (fireleft == 1) {
            seite = i;
            PlayS(soundbutton1, mx);
            pop(popstage);
        }
    }
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetRotation(0);
    // done is at most 9 for an open stage, so the hook marks only finished stages.
    if (done >= 10) DrawImage(ddhook, mapx[i] + 55, sy);
    SetAlpha(1);
    DrawImage(ddmapperg, mapx[i], sy);
    SetAlpha(1);
    textout(tt_text[67 + i], mapx[i] - 3, float(sy + 35), 3, 2);
}

std::string maptitle(int next) {
    // Levels 121 and above show one fixed title. Below that, level 23 gives stage text 70 and
    // level number 3, followed by the stagecount of the clamped current stage.
    if (next >= 121) return tt_text[105];
    int s = 68 + (next - 1) / 10;
    if (s < 0) s = 0;
    if (s > 600) s = 600;
    int st = stage < 1 ? 1 : (stage > 12 ? 12 : stage);
    return tt_text[s] + " , " + tt_text[81] + " " + Str((next - 1) % 10 + 1) + " " + tt_text[85] + " " +
           Str(stagecount[st]);
}

int showadventuremap() {
    SetColor(fadecolor, fadecolor, fadecolor);
    SetBlend(SOLIDBLEND);
    DrawImage(ddmapbg, 0, 0);
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    mapscrolly = 430;
    draweff();
    ambientlife();
    drawfisches();
    risingbubbles();
    SetAlpha(1);
    DrawImage(ddmapui, 0, 0);
    maprun++;
    int next = pnl();
    // maprun reaches 20 once per visit, so for a player still on level 1 the help pops up once.
    if (next == 1 && maprun == 20) pop(popadventurehelp);
    stage = whatstage();
    SetAlpha(1);
    textout(maptitle(next), 512, 20, 3, 2);
    static const int colx[4] = {215, 415, 615, 815};
    // The signs form four columns at x 215..815 and three rows at y 195, 375 and 555.
    for (int i = 1; i <= 12; i++) {
        mapx[i] = colx[(i - 1) % 4];
        mapy[i] = mapscrolly + (i <= 4 ? -235 : (i <= 8 ? -55 : 125));
    }
    for (int i = 1; i <= 12; i++) drawsign(i);
    SetAlpha(1);
    SetViewport(0, 0, 1024, 768);
    layer = ingame > 0 ? 2 : 1;
    if (butt2(87, 741, 3, 1, tt_text[96]) == 3) fadeout(menu, 0, 0);
    if (butt2(937, 741, 3, 1, tt_text[62]) == 3) pop(popadventurehelp);
    // The play button is enabled only while a level up to 120 remains.
    int p = next < 121 ? 1 : 0;
    if (next < 121) {
        SetScale(0.3, 0.3);
        SetRotation(maprun * 3.0);
        DrawImage(ddlogoglow, 512, 720);
        SetRotation(0);
        SetScale(1, 1);
    }
    if (butt2(512, 730, 1, p, tt_text[97]) == 3 && profileactive()) {
        int ak = aktplayer;
        // A saved game of an earlier level is dropped, together with its play time, before the
        // newest level starts.
        if (adload[ak] > 0 && adlevel[ak] < next) {
            adload[ak] = 0;
            playertime[ak] = 0;
        }
        if (miniload[ak] > 0 && adlevel[ak] < next) {
            miniload[ak] = 0;
            playertime[ak] = 0;
        }
        adlevel[ak] = next;
        level = next;
        fadeout(game, 0, 0);
    }
    SetAlpha(1);
    SetRotation(0);
    showingamemenu();
    return 0;
}

// Hovered when strictly inside the 50 x 50 square around the button.
bool stagebuttonhovered(int k, int x, int y) {
    // Button k is centred at y 557 and at x 275 + 53(k - 1), which runs from 275 for k = 1 to 752
    // for k = 10.
    int bx = 275 + 53 * (k - 1);
    return bx - 25 < x && x < bx + 25 && 532 < y && y < 582;
}

std::string besttimeline(int l) {
    int t = leveltype[l];
    // Only level types 1..3 get a best-time line, and a time of -1 means none has been set yet.
    if (t < 1 || t > 3) return tt_text[348];
    if (besttime[l] == -1) return tt_text[345];
    return tt_text[343] + "  " + timetostr(besttime[l]) + " " + tt_text[344] + " " + besttimename[l];
}

static void startlevel(int l) {
    if (!profileactive()) return;
    int ak = aktplayer;
    PlayS(soundlaypart, 512);
    // A saved game of any other level is dropped, together with its play time.
    if (adload[ak] > 0 && adlevel[ak] != l) {
        adload[ak] = 0;
        playertime[ak] = 0;
    }
    if (miniload[ak] > 0 && adlevel[ak] != l) {
        miniload[ak] = 0;
        playertime[ak] = 0;
    }
    adlevel[ak] = l;
    level = l;
    fadeout(game, 0, 0);
}

// Lists the levels of stage seite, clamped to 1..12. Levels up to the player's next one are open;
// the others are drawn at 30 percent alpha and ignore the pointer.
int showmapstage() {
    double ga = GetAlpha();
    int s = seite < 1 ? 1 : (seite > 12 ? 12 : seite);
    int next = pnl();
    SetScale(1, 1);
    DrawImage(ddmappopup2, 512, 411);
    DrawImage(ddstagemap, 512, 550);
    DrawImage(ddstagesign[s], 512, 314);
    textout(tt_text[67 + s], 512, 114, 3, 4);
    int k = 0;
    for (int l = stagefinish[s - 1] + 1; l <= stagefinish[s]; l++) {
        k++;
        int x = 275 + 53 * (k - 1);
        bool open = l <= next;
        double a = open ? ga : ga * 0.3;
        if (open && stagebuttonhovered(k, mx, my)) {
            // Growth rises by 2 per hovered frame up to 10 and falls by 2 per other frame down to
            // 0, scaling the button from 0.8 to 1.0.
            if (leveltouch[l] < 10) leveltouch[l] += 2;
            // a level click waits for the fully shown pop-up and for a
            // screen at rest, so one click starts exactly one level
            if (fireleft == 1 && ga > 0.95 && fade != out && pause == -1) startlevel(l);
            SetAlpha(a);
            SetScale(1, 1);
            if (leveltype[l] == match3) draw_preview_match3(levelzeiger[l], l);
            if (leveltype[l] == swappuzzle) draw_preview_swappuzzle(levelzeiger[l]);
            SetAlpha(a);
            SetScale(1, 1);
            textout(besttimeline(l), 512, 470, 3, 7);
        } else {
            leveltouch[l] -= 2;
            if (leveltouch[l] < 0) leveltouch[l] = 0;
        }
        double sc = 0.8 + 0.02 * leveltouch[l];
        SetScale(sc, sc);
        SetAlpha(a);
        int t = leveltype[l];
        if (t >= 0 && t <= 10) DrawImage(ddmaps[t], x, 557);
    }
    SetScale(1, 1);
    SetAlpha(ga);
    if (butt2(512, 624, 3, 2, tt_text[4]) == 3) ingamedir = 2;
    SetAlpha(ga);
    SetScale(1, 1);
    return 0;
}

REG_TABLE_INT(stagefinish, 33);
REG_TABLE_INT(stagecount, 33);
REG_INT(zm3);
REG_INT(zmj);
REG_INT(zsu);
REG_INT(zsp);
REG_FLOAT(mapsigny);
REG_INT(maprun);
REG_INT(showprogress);
REG_INT(mapscrolly);
REG_TABLE_INT(mapx, 13);
REG_TABLE_INT(mapy, 13);
REG_INT(seite);
REG_TABLE_INT(leveltouch, 221);
REG_IMAGE(ddmapbg);
REG_IMAGE(ddmapui);
REG_IMAGE(ddmapperg);
REG_IMAGE(ddmappopup2);
REG_IMAGE(ddstagemap);
REG_IMAGE(ddmapempty, 13);
REG_IMAGE(ddmapfull, 13);
REG_IMAGE(ddstagesign, 21);
REG_IMAGE(ddmaps, 11);

}  // namespace marindel
