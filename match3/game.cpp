// The match-three level screen: loading its pictures, starting a level and
// running one frame of it. The board itself lives in the game_*.cpp files.
#include "match3/game.h"

#include <cmath>

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game_links.h"
#include "minigames/magiccanvas.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/loading.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"

namespace marindel {

// These colour-indexed glow, soft-glow and dirt pictures are the ones the effects pick by
// effcolour.
Image ddgl[10], ddglo[10], dddirt[10];
Image ddglowstarcolor[11];
Image dddemandfield[7];
// Item pictures indexed [set][kind]; the effects read them through a guard that checks both
// ranges.
Image dditem[5][30];
Image ddcellarrow[7];
Image ddpuholder[5], ddpuholderoff[5], ddpuholderglow[5];
Image ddcolordrop[10];
Image ddcellborder[31];
Image ddorderbubble[11];
int matchcount[31];
int pupop[5];
int hla[502];
int preview_cellx[201][501], preview_celly[201][501], preview_cella[201][501],
    preview_cellmoss[201][501], preview_cellbug[201][501], preview_cellstone[201][501],
    preview_celldoor[201][501], preview_cellbord[201][501], preview_itemx[201][501],
    preview_itemy[201][501], preview_itema[201][501], preview_itemkaefcol[201][501];
// These are per-cell tables for slots 0..500; cellitem and itemcell link a cell and its item both
// ways, and removing an item clears both links.
int cellx[501], celly[501], cella[501], cellmoss[501], cellglow[501], cellfumm[501], cellri[501],
    cellitem[501], cellbug[501], cellstone[501], celldoor[501], cellbord[501];
// Per-item tables for slots 0..500; an itema of 0 marks an empty item slot.
int itemtipp[501], itemx[501], itemy[501], itema[501], itemf[501], itemglow[501], itemcell[501],
    itemkaefcol[501], itemalter[501], itemfalldynamic[501], itemrumble[501], itemnew[501],
    itembef[501], itembombspreng[501];
int fummpipe[201];
int puenabled[5];
// Power-up holder positions, used for indices 1..4; instgame parks every holder at y 838, below
// the 768-pixel frame.
float pux[5], puy[5];
int puglow[5], purun[5], putarget[5], pusollschlafen[5];
int levelzeiger[201];
int leveltype[201];

int level = 0;
int winrun = 0;
int gamerun = 0;
int loserun = 0;
// showgame resets this to 150 every frame, and effblast scans item slots up to this value.
int maxitem = 150;
int alevel = 0;
int showlevel = 0;
// This is the screen fade factor, 0..1, which most effects multiply into their alpha.
float globalph = 0.0f;
// This counter rises by 24 per frame; see the reset in showgame.
int wholeglow = -500;
// A value of -1 means no sound is queued; board code stores an x position here, and showgame plays
// each sound once at the end of the frame.
int stonesoundx = -1, doorsoundx = -1, mosssoundx = -1;
int omax = 0;
int maxorderplaces = 0;
int bugcount = 0;
int mosscount = 0;
int mossda = 0;
int points = 0;
int geholfen = 0;
int sprengpilzrun = 0;
int inruhe = 0;
int purunning = 0;
int swapping = 0;
int nixdo = 0;
int zugpointer = 0;
int hairun = 0;
int tomap = 0;
int abwahl = 0;
int fummcount = 0, fummcol = 0, letztfumm = 0, erstfumm = 0;
int gt3partner1 = 0, gt3partner2 = 0, gt3swap = 0, gt3swapdir = 0, gt3partner1fumm = 0,
    gt3partner2fumm = 0;
int gt3swaplx1 = 0, gt3swaply1 = 0, gt3swaplx2 = 0, gt3swaply2 = 0;

Image ddgamebg1;
Image ddgameuimatch3, ddgameuidownmatch3, ddpuzzleframe, ddpofbubble;
Image ddcell, ddmoss, ddcellmask, ddcellmark;

int loadmatch3stuff() {
    ddgameuimatch3 = loadimagemid("data/texts/m3uiup.png");
    ddgameuidownmatch3 = loadimagemid("data/match3/m3uidown.png");
    ddpuzzleframe = loadimagemid("data/puzzles/puzzleframe.png");
    // Borders 1..24 are loaded into a table of 31 entries.
    for (int n = 1; n <= 24; n++) ddcellborder[n] = loadimagemid("data/match3/border" + Str(n) + ".png");
    for (int n = 1; n <= 3; n++) ddorderbubble[n] = loadimagemid("data/fishes/orderbubble" + Str(n) + ".png");
    ddpofbubble = loadimagemid("data/fishes/pofbubble.png");
    ddcell = loadimagemid("data/match3/cell2.png");
    ddmoss = loadimagemid("data/match3/moss.png");
    ddcellmask = loadimagemid("data/match3/cellmask.png");
    ddcellmark = loadimagemid("data/match3/cellmark.png");
    // the door has a picture of its own, loaded after the other kinds
    for (int k : {1, 2, 3, 4, 5, 7, 10, 11, 12, 13, 15, 18})
        dditem[1][k] = loadimagemid("data/match3/item1-" + Str(k) + ".png");
    for (int n = 1; n <= 4; n++) ddcellarrow[n] = loadimagemid("data/match3/arrow" + Str(n) + ".png");
    return 0;
}

int drawadventurebg() {
    SetBlend(ALPHABLEND);
    SetAlpha(1.0);
    DrawImage(ddgamebg1, 0, 0);
    return 0;
}

int instgame() {
    stage = whatstage();
    hairun = 0;
    showalt = show;
    helpwanted = 0;
    trophywinsave = 0;
    ddgamebg1 = LoadImage("data/bg/bg" + Str(stage) + ".jpg");
    miniart = 0;
    points = 0;
    zugpointer = 0;
    nixdo = 0;
    swapping = 0;
    // On the stage-finish level, winrun starts at 539, past the 520 limit in showgame, so the
    // board never runs and the screen goes straight to the win sequence.
    if (adlevel[aktplayer] == stagefinish[stage]) {
        winrun = 539;
        tomap = 0;
    } else if (adlevel[aktplayer] >= 1 && adlevel[aktplayer] <= 200 && leveltype[adlevel[aktplayer]] == match3) {
        preparelevelmatch3();
    }
    killmeldungen();
    killeffs();
    // All four holders start disabled, parked below the screen and with no charge for the active
    // profile.
    for (int i = 1; i <= 4; i++) {
        puenabled[i] = 0;
        playerpu[aktplayer][i] = 0;
        puy[i] = 838.0f;
        purun[i] = 0;
        pusollschlafen[i] = 0;
    }
    tomap = 0;
    wholeglow = -500;
    ingameshow = 0;
    ingame = 0;
    // A pause of -1 means running: showgame counts gamerun and runs the board only in that state.
    pause = -1;
    adload[aktplayer] = 0;
    musiklaut = 0;
    // Music cycles through three tracks by level: level 4 plays ingame2.
    playmusic("ingame" + Str(level % 3 + 1) + ".ogg");
    mapsigny = -70.0f;
    showlevel = level;
    show = game;
    fadein();
    return 0;
}

// Is this adventure level a board level?
static bool boardlevel(int l) { return l >= 1 && l <= 200 && leveltype[l] == match3; }

// One chance in 400 of a background fish entering from one side; its
// numbers are drawn in the order x, y, depth, kind.
static void fishchance(int xlo, int xhi, int klo, int khi) {
    // Only one call in 400 goes on to draw the further random numbers, so the order in which the
    // numbers are drawn matters only on that frame.
    if (Rand(1, 400) != 1) return;
    int x = Rand(xlo, xhi);
    int y = Rand(200, 600);
    // The depth is drawn from 7..10, the layers that drawfisches handles.
    int z = Rand(7, 10);
    int a = Rand(klo, khi);
    instfisch(x, y, z, a);
}

int showgame() {
    // The queued sound positions are reset at the start of every frame, so a stone, door or moss
    // sound plays at most once per frame however many break.
    stonesoundx = -1;
    doorsoundx = -1;
    mosssoundx = -1;
    // gamerun counts frames only while the game is unpaused and no in-game menu is open; its
    // values time the start of a level: 5 for groups, 35 for the rules page and 150 for the timer.
    if (ingame == 0 && pause == -1) gamerun++;
    layer = 1;
    // maxitem is restored each frame before any board code reads it.
    maxitem = 150;
    stage = whatstage();
    alevel = whatlevel();

    // the rules page of the first seven levels
    if (gamerun == 35 && playertrialsad[aktplayer] == 3) {
        // gamerun moves to 36 at once, so the rules page pops only once even if gamerun does not
        // advance on later frames.
        gamerun = 36;
        // The table maps adventure levels 1..7 to pages, for example level 2 to page 3.
        static const int pages[8] = {0, 1, 3, 4, 5, 6, 7, 8};
        int al = adlevel[aktplayer];
        if (al >= 1 && al <= 7) {
            page = pages[al];
            pop(popinstructions);
        }
    }
    if (gtgametype[aktplayer] == 3 && gamerun == 5) makeno3groups();
    // The timer baseline is taken at frame 150, and time is counted only after that and only while
    // no win is running.
    if (gamerun == 150) oldticks = TimerTicks(timetimer);
    if (gamerun > 150 && pause == -1 && ingame == 0 && winrun == 0) inctime();
    if (ingameshow > 0) layer = 2;

    // developer keys
    if (cheatenabled == 1 && winrun == 0 && loserun == 0) {
        // F1 sets the skip-fill count, F3 wins the level and F4 jumps the profile to level 119 and
        // wins.
        if (f1 == 1) playerskipfill[aktplayer] = 150;
        if (f3 == 1) winrun = 1;
        if (f4 == 1) {
            winrun = 1;
            playernextlevel[aktplayer] = 119;
            adlevel[aktplayer] = 119;
            level = 119;
        }
    }

    // The whole 1024×768 frame is drawn each time, tinted by fadecolor.
    SetViewport(0, 0, 1024, 768);
    SetColor(fadecolor, fadecolor, fadecolor);
    drawadventurebg();
    drawfisches();
    // Each frame gives four separate chances, two kind ranges entering from each side; instfisch
    // turns fish from either side toward the centre.
    fishchance(-200, -100, 7, 8);
    fishchance(1100, 1200, 7, 8);
    fishchance(-200, -100, 13, 16);
    fishchance(1100, 1200, 13, 16);

    SetScale(1, 1);
    SetBlend(ALPHABLEND);
    SetColor(fadecolor, fadecolor, fadecolor);
    for (int i = 1; i <= 4; i++) DrawImage(ddpushell[i], pux[i], puy[i] + 12);

    // The fade-in reaches full at gamerun 40 (gamerun 20 gives 0.5); during a win, the fade-out
    // reaches zero at winrun 40, and the clamp keeps the result within 0..1.
    double ph = double(gamerun) * double(0.025f);
    if (winrun > 0) ph = 1.0 - double(winrun) * double(0.025f);
    if (ph < 0) ph = 0;
    if (ph > 1) ph = 1;
    globalph = float(ph);
    SetAlpha(globalph);

    // The board updates before it draws: items slide, matches are found by game type, hints and
    // swaps run, matched items are removed, and only then are the cells, items, orders and holders
    // drawn, so each frame shows the updated board.
    if (winrun < 520 && pause == -1 && boardlevel(level)) {
        item_slide();
        int gt = gtgametype[aktplayer];
        if (gt == 1) make_chains();
        if (gt == 2) make_groups();
        if (gt == 3) make_swaps();
        if (gt == 1 || gt == 2) gt1_gt2_tipp();
        if (gt == 3) {
            gt3_tipp();
            gt3swappen();
        }
        gt1_gt2_gt3_swapping();
        remove_items();
        drawcells();
        drawitems();
        drawgt3partner();
        // The orders stop being drawn as soon as a win has started.
        if (winrun == 0) draworders();
        drawpu();
    }

    wholeglow += 24;
    // After passing 5000, the counter restarts between -4820 and -740, so at 24 per frame the next
    // sweep starts after roughly 31 to 201 frames.
    if (wholeglow > 5000) wholeglow = -260 - 24 * Rand(20, 190);

    // Effects are drawn with alpha reset to 1, because they apply globalph themselves where they
    // need it.
    SetAlpha(1.0);
    makewin();
    playsign();
    draweff();
    SetAlpha(1.0);

    // The top and bottom board frames appear only on board levels that are not the stage finish.
    if (showlevel != stagefinish[stage] && boardlevel(showlevel)) {
        DrawImage(ddgameuimatch3, 512, 44);
        DrawImage(ddgameuidownmatch3, 512, 726);
    }
    drawgamebuttons();
    drawleveltexts();
    showmeldungen();

    // While paused with no in-game menu, a left click resumes the game and clears both load flags.
    if (ingame == 0 && pause == 1) {
        SetAlpha(1.0);
        if (fireleft == 1) {
            pause = -1;
            adload[aktplayer] = 0;
            miniload[aktplayer] = 0;
        }
    }
    SetAlpha(1.0);
    showingamemenu();

    // The sounds queued during this frame play here, once each, at the stored x position.
    if (stonesoundx > -1) {
        PlayS(soundstone, stonesoundx);
        PlayS(soundexplosion, stonesoundx);
    }
    if (doorsoundx > -1) {
        PlayS(soundpucollect, doorsoundx);
        PlayS(sounddoor, doorsoundx);
    }
    if (mosssoundx > -1) PlayS(soundmoss, mosssoundx);
    return 0;
}


REG_TABLE_INT(matchcount, 31);
REG_TABLE_INT(pupop, 5);
REG_TABLE_INT(hla, 502);
REG_TABLE_INT(preview_cellx, 201, 501);
REG_TABLE_INT(preview_celly, 201, 501);
REG_TABLE_INT(preview_cella, 201, 501);
REG_TABLE_INT(preview_cellmoss, 201, 501);
REG_TABLE_INT(preview_cellbug, 201, 501);
REG_TABLE_INT(preview_cellstone, 201, 501);
REG_TABLE_INT(preview_celldoor, 201, 501);
REG_TABLE_INT(preview_cellbord, 201, 501);
REG_TABLE_INT(preview_itemx, 201, 501);
REG_TABLE_INT(preview_itemy, 201, 501);
REG_TABLE_INT(preview_itema, 201, 501);
REG_TABLE_INT(preview_itemkaefcol, 201, 501);
REG_TABLE_INT(cellx, 501);
REG_TABLE_INT(celly, 501);
REG_TABLE_INT(cella, 501);
REG_TABLE_INT(cellmoss, 501);
REG_TABLE_INT(cellglow, 501);
REG_TABLE_INT(cellfumm, 501);
REG_TABLE_INT(cellri, 501);
REG_TABLE_INT(cellitem, 501);
REG_TABLE_INT(cellbug, 501);
REG_TABLE_INT(cellstone, 501);
REG_TABLE_INT(celldoor, 501);
REG_TABLE_INT(cellbord, 501);
REG_TABLE_INT(itemtipp, 501);
REG_TABLE_INT(itemx, 501);
REG_TABLE_INT(itemy, 501);
REG_TABLE_INT(itema, 501);
REG_TABLE_INT(itemf, 501);
REG_TABLE_INT(itemglow, 501);
REG_TABLE_INT(itemcell, 501);
REG_TABLE_INT(itemkaefcol, 501);
REG_TABLE_INT(itemalter, 501);
REG_TABLE_INT(itemfalldynamic, 501);
REG_TABLE_INT(itemrumble, 501);
REG_TABLE_INT(itemnew, 501);
REG_TABLE_INT(itembef, 501);
REG_TABLE_INT(itembombspreng, 501);
REG_TABLE_INT(fummpipe, 201);
REG_TABLE_INT(puenabled, 5);
REG_TABLE_FLOAT(pux, 5);
REG_TABLE_FLOAT(puy, 5);
REG_TABLE_INT(puglow, 5);
REG_TABLE_INT(purun, 5);
REG_TABLE_INT(putarget, 5);
REG_TABLE_INT(pusollschlafen, 5);
REG_TABLE_INT(levelzeiger, 201);
REG_TABLE_INT(leveltype, 201);
REG_IMAGE(ddgl, 10);
REG_IMAGE(ddglo, 10);
REG_IMAGE(dddirt, 10);
REG_IMAGE(ddglowstarcolor, 11);
REG_IMAGE(dddemandfield, 7);
REG_IMAGE(dditem, 5, 30);
REG_IMAGE(ddcellarrow, 7);
REG_IMAGE(ddpuholder, 5);
REG_IMAGE(ddpuholderoff, 5);
REG_IMAGE(ddpuholderglow, 5);
REG_IMAGE(ddcolordrop, 10);
REG_IMAGE(ddcellborder, 31);
REG_IMAGE(ddorderbubble, 11);
REG_IMAGE(ddgamebg1);
REG_IMAGE(ddgameuimatch3);
REG_IMAGE(ddgameuidownmatch3);
REG_IMAGE(ddpuzzleframe);
REG_IMAGE(ddpofbubble);
REG_IMAGE(ddcell);
REG_IMAGE(ddmoss);
REG_IMAGE(ddcellmask);
REG_IMAGE(ddcellmark);

REG_INT(level);
REG_INT(winrun);
REG_INT(gamerun);
REG_INT(loserun);
REG_INT(maxitem);
REG_INT(alevel);
REG_INT(showlevel);
REG_FLOAT(globalph);
REG_INT(wholeglow);
REG_INT(stonesoundx);
REG_INT(doorsoundx);
REG_INT(mosssoundx);
REG_INT(omax);
REG_INT(maxorderplaces);
REG_INT(bugcount);
REG_INT(mosscount);
REG_INT(mossda);
REG_INT(points);
REG_INT(geholfen);
REG_INT(sprengpilzrun);
REG_INT(inruhe);
REG_INT(purunning);
REG_INT(swapping);
REG_INT(nixdo);
REG_INT(zugpointer);
REG_INT(hairun);
REG_INT(tomap);
REG_INT(abwahl);
REG_INT(fummcount);
REG_INT(fummcol);
REG_INT(letztfumm);
REG_INT(erstfumm);
REG_INT(gt3partner1);
REG_INT(gt3partner2);
REG_INT(gt3swap);
REG_INT(gt3swapdir);
REG_INT(gt3partner1fumm);
REG_INT(gt3partner2fumm);
REG_INT(gt3swaplx1);
REG_INT(gt3swaply1);
REG_INT(gt3swaplx2);
REG_INT(gt3swaply2);

}  // namespace marindel
