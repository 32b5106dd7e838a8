// The adventure bot: plays the game as a new player would, through clicks
// and typed keys only. It creates a profile from the main menu, pages
// through the story, answers the rules pages and the trophy pop-ups, uses
// the map and its stage pop-up, and leaves the levels themselves to the
// level bot. It prints one line per level won and a summary, and ends the
// run with a failing exit when a level makes no progress.
#include <cstdio>
#include <string>

#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/storyintro.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "shell/fader.h"
#include "shell/loading.h"
#include "shell/marindel.h"
#include "tools/harness.h"

using namespace marindel;

namespace harness {

namespace {

struct AdventureBot {
    int releaseAt = -1;       // frame of the release of the last press or key
    int keyUp = 0;            // key to release then, 0 the mouse button
    int nextAction = 0;       // no new action before this frame
    int typedName = 0;        // frame the name was typed on, 0 not yet
    int menuSince = 0;        // frame the main menu was entered, 0 elsewhere
    int levelStart = 0;       // frame the current level started
    int movesAtStart = 0;     // the level bot's move count then
    int levelShown = 0;       // level whose start was seen
    int wonLevel = 0;         // level whose win was printed
    int levelsWon = 0;
    long pointsWon = 0;
    std::string stopAfter;    // "", or a screen to stop on
    int stopLevel = 0;        // stop once this level has started (0: never)
    int detourLevel = 0;      // level to leave through the in-game menu and start again from the map
    int detourStep = 0;       // 0 not yet, 1 menu asked for, 2 map asked for, 3 done
    bool jumped = false;      // F4 pressed
    bool sawOutro = false;    // the story outro has run
    bool done = false;
};

AdventureBot ab;

bool settled() { return fade != out && (fade != in || fadecolor >= 255) && marindel::pause == -1; }

bool popupopen(int id) { return ingameshow == id && ingame == 16 && ingamedir == 1; }

void click(int f, int x, int y) {
    InjectMouseMove(x, y);
    InjectMouseButton(1, true);
    ab.releaseAt = f + 1;
    ab.nextAction = f + 12;
}

// A key held over one frame's input sampling.
void presskey(int f, int vk) {
    InjectKey(vk, true);
    ab.keyUp = vk;
    ab.releaseAt = f + 1;
}

void finish(int f, int code, const char* why) {
    std::printf("bot: adventure %s at frame %d: %d levels won, %ld points\n", why, f, ab.levelsWon, ab.pointsWon);
    std::fflush(stdout);
    ab.done = true;
    PlatformExit(code);
}

int profilenext() { return (aktplayer >= 1 && aktplayer <= 15) ? playernextlevel[aktplayer] : 0; }

// The stage of level l, 1..12.
int stageof(int l) {
    int s = 1;
    while (s < 12 && l > stagefinish[s]) s++;
    return s;
}

void onmenu(int f) {
    if (ingameshow == popnewplayer && ingame == 16) {
        if (ab.typedName == 0) {
            InjectText("Bot");
            ab.typedName = f;
        } else if (f > ab.typedName + 10) {
            presskey(f, 13);
            ab.nextAction = f + 20;
        }
        return;
    }
    if (popupopen(popresume)) return click(f, 427, 484);
    if (popupopen(popchamp)) return click(f, 512, 586);
    if (ingame == 0) click(f, 512, 410);  // play
}

void onstory(int f) {
    bool pages = show == storyintro ? pic <= 4 : pic <= 2;
    if (pages && textalpha >= 1 && picrun < sout - 20) click(f, 937, 741);
}

void onmap(int f) {
    int next = profilenext();
    if (popupopen(popadventurehelp)) return click(f, 512, 586);
    if (popupopen(popstage)) {
        int target = next > 120 ? 120 : next;
        if (seite != stageof(target)) return click(f, 512, 624);
        int k = target - stagefinish[seite - 1];
        return click(f, 275 + 53 * (k - 1), 557);
    }
    // the help opens by itself on the first visit: wait for it first
    if (ingame == 0 && maprun > 40) {
        int s = stageof(next > 120 ? 120 : next);
        click(f, mapx[s], mapy[s]);
    }
}

void onlevel(int f) {
    bool picture = leveltype[level] == swappuzzle;
    if ((picture ? winrun < 891 : winrun == 0) && gamerun < 150 && ab.levelShown != level) {
        ab.levelShown = level;
        ab.levelStart = f;
        ab.movesAtStart = BotMoves();
        if (ab.detourLevel == level && ab.detourStep == 2) {
            ab.detourStep = 3;
            finish(f, 0, "started its level again from the map");
        }
        if (ab.stopLevel > 0 && level == ab.stopLevel && ab.detourLevel == 0) finish(f, 0, "reached its last level");
    }
    // the detour: Escape, the in-game menu's map button, then the map as usual
    if (ab.detourLevel == level && ab.detourStep < 2 && f >= ab.nextAction) {
        if (ab.detourStep == 0 && gamerun > 160 && winrun == 0 && ingame == 0 && settled()) {
            presskey(f, 27);
            ab.detourStep = 1;
            ab.nextAction = f + 30;
            return;
        }
        if (ab.detourStep == 1 && popupopen(popingame)) {
            ab.detourStep = 2;
            ab.levelShown = 0;
            return click(f, 432, 414);
        }
    }
    // a board level is won when its win sequence starts, a picture level
    // when its picture is complete
    bool won = picture ? winrun >= 891 : winrun > 0;
    if (won && ab.levelShown == level && ab.wonLevel != level) {
        ab.wonLevel = level;
        ab.levelsWon++;
        ab.pointsWon += points;
        std::printf("bot: level %d, move type %d, %d frames, %d moves, %d points\n", level, gtgametype[aktplayer],
                    f - ab.levelStart, BotMoves() - ab.movesAtStart, points);
        std::fflush(stdout);
    }
    // with the developer keys on, F4 jumps from the first level played to
    // level 119, so a short run reaches the last picture and the outro
    if (cheatenabled == 1 && level < 119 && winrun == 0 && gamerun > 40 && ingame == 0 && !ab.jumped &&
        f >= ab.nextAction) {
        ab.jumped = true;
        return presskey(f, 115);
    }
    if (f >= ab.nextAction) {
        if (popupopen(popinstructions)) return click(f, 512, 610);
        if (popupopen(poptrophywin)) return click(f, 512, 564);
    }
    if (BotStuck() || f - ab.levelStart > 40000) finish(f, 3, "made no progress");
    BotBeforeFrame(f);
}

}  // namespace

void AdventureBotStopAt(int level) { ab.stopLevel = level; }
void AdventureBotDetour(int level) { ab.detourLevel = level; }

void AdventureBotReport() {
    if (!ab.done)
        std::printf("bot: adventure stopped on screen %d, level %d: %d levels won, %ld points\n", show, level,
                    ab.levelsWon, ab.pointsWon);
}

void AdventureBotBeforeFrame(int f) {
    if (ab.done) return;
    if (ab.releaseAt == f) {
        if (ab.keyUp > 0)
            InjectKey(ab.keyUp, false);
        else
            InjectMouseButton(1, false);
        ab.keyUp = 0;
        ab.releaseAt = -1;
        return;
    }
    if (show == game) return onlevel(f);
    if (show != menu) ab.menuSince = 0;
    if (show == menu && ab.menuSince == 0) ab.menuSince = f;
    if (show == menu && f - ab.menuSince > 4000) return finish(f, 3, "found no way from the main menu");
    if (f < ab.nextAction || !settled()) return;
    if (show == menu) {
        if (loserun == 0 && profilenext() > 120 && ab.sawOutro) return finish(f, 0, "finished");
        return onmenu(f);
    }
    if (show == storyoutro) ab.sawOutro = true;
    if (show == storyintro || show == storyoutro) return onstory(f);
    if (show == adventuremap) return onmap(f);
}

}  // namespace harness
