// The story outro: two pages on the parchment that close the adventure,
// then the profile's entry among the champions and the main menu.
#include "adventure/storyoutro.h"

#include <cmath>

#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/storyintro.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"

namespace marindel {

// Loads nothing and always returns 0; the outro's pictures are loaded in inststoryoutro instead.
int loadstoryoutrostuff() { return 0; }

// Resets the score and the in-game flags and loads the outro's background, parchment, frame and
// one friend picture. It then starts on page 1 with the parchment parked at y 1068, far below the
// frame's centre at 384, so it can rise into view.
int inststoryoutro() {
    killmeldungen();
    killeffs();
    playmusic("introstory.ogg");
    points = 0;
    ingameshow = 0;
    ingame = 0;
    scrollsy = 1068;
    scrolly = 1068;
    ddsbg1[1] = LoadImage("data/bg/bg8.jpg");
    ddstoryperg = loadimagemid("data/story/storyperg.png");
    ddstoryborder = loadimagemid("data/story/storyborder.png");
    ddstorych1 = loadimagemid("data/story/storych1.png");
    pic = 1;
    picrun = 0;
    show = storyoutro;
    fadein();
    return 0;
}

int showstoryoutro() {
    globalph = 1.0f;
    picrun++;
    textalpha = 0;
    if (pic == 1) {
        DrawImage(ddsbg1[1], 0, 0);
        // From frame 51 the parchment eases toward 678. The text fades in from frame 101 at 0.05 a
        // frame and is fully opaque at frame 120.
        if (picrun > 50) scrollsy = 678;
        if (picrun > 100) textalpha = float((picrun - 100) * double(0.05f));
        if (picrun == 70) PlayS(soundturnup, 512);
        sout = 700;
        storypageend();
    }
    if (pic == 2) {
        DrawImage(ddsbg1[1], 0, 0);
        // The second page fades its text in from its first frame and reaches 1 at frame 20.
        if (picrun > 0) textalpha = float(picrun * double(0.05f));
        sout = 800;
        storypageend();
    }
    storyfishchances();
    // Page 3 comes after the last text page and shows only the background while the fade to the
    // menu runs.
    if (pic == 3) {
        DrawImage(ddsbg1[1], 0, 0);
        sout = 999;
    }
    drawfisches();
    SetAlpha(1);
    storyeasing();
    // The friend bobs 4 px up and down; the angle grows 5 degrees a frame, so one swing takes 72
    // frames.
    DrawImage(ddstorych1, 512, scrolly - 145 + 4 * std::sin(5.0 * frame * M_PI / 180.0));
    draweff();
    risingbubbles();
    SetAlpha(1);
    DrawImage(ddstoryperg, 512, scrolly);
    DrawImage(ddstoryborder, 512, 384);
    if (pic == 1 || pic == 2) storypagetext(272, pic, 271);
    layer = ingameshow > 0 ? 2 : 1;
    if (pic == 1 || pic == 2) storybuttons(pic == 2 ? 52 : 51);
    // This runs only on page 3's first frame, so the champions check and the fade toward the menu
    // start once.
    if (pic == 3 && picrun == 1) {
        loserun = 1;
        checkchampions(0);
        fadeout(menu, 0, 0);
    }
    // The outro's pictures are dropped only once the fade toward the menu has reached colour 0.
    if (fadeshow == menu && fadecolor == 0 && pic == 3) {
        ddsbg1[1] = nullptr;
        ddstoryperg = nullptr;
        ddstorych1 = nullptr;
        ddstorybg = nullptr;
    }
    SetAlpha(1);
    showingamemenu();
    return 0;
}

}  // namespace marindel
