// The story intro: four timed pages on a parchment over an underwater
// scene, then the first level.
#include "adventure/storyintro.h"

#include <cmath>

#include "adventure/map.h"
#include "adventure/menu.h"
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
#include "shell/loading.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"

namespace marindel {

// pic is the page (1..4 text, 5 starts the game), picrun counts frames into the page, sout is the
// frame at which the page ends, and scrolly eases toward scrollsy.
int pic = 0, picrun = 0, sout = 0, scrolly = 0, scrollsy = 0, nebelrun = 0;
float storyalph = 0, textalpha = 0;
Image ddsbg1[11], ddsbg2[11];
Image ddstoryperg, ddstoryborder, ddoil, ddstorych1, ddstorych2, ddstorych3, ddstorych4;

static double sind(double deg) { return std::sin(deg * M_PI / 180.0); }

int loadstoryintrostuff() { return 0; }

// The parchment starts at y 1068, with its target also 1068, so it stays out of view until frame
// 51 of page 1 moves the target to 678.
int inststoryintro() {
    killfisches();
    for (int k = 1; k <= 5; k++) {
        int x = Rand(-200, 1300);
        int y = Rand(200, 600);
        int z = Rand(7, 10);
        int a = Rand(13, 16);
        instfisch(x, y, z, a);
    }
    nebelrun = 0;
    killmeldungen();
    killeffs();
    points = 0;
    ingameshow = 0;
    ingame = 0;
    scrollsy = 1068;
    scrolly = 1068;
    ddsbg1[1] = LoadImage("data/bg/bg8.jpg");
    ddsbg2[1] = LoadImage("data/bg/bgtanker.png");
    ddstoryperg = loadimagemid("data/story/storyperg.png");
    ddstoryborder = loadimagemid("data/story/storyborder.png");
    ddoil = loadimagemid("data/story/oil.png");
    ddstorych1 = loadimagemid("data/story/storych1.png");
    ddstorych2 = loadimagemid("data/story/storych2.png");
    ddstorych3 = loadimagemid("data/story/storych3.png");
    ddstorych4 = loadimagemid("data/story/storych4.png");
    pic = 1;
    picrun = 0;
    show = storyintro;
    musiklaut = 0;
    playmusic("introstory.ogg");
    fadein();
    return 0;
}

// The text fades out over the last 20 frames; at picrun = sout - 10 it is at 0.5. Since picrun is
// reset to 0 here and increased before drawing, the next page's first frame is picrun 1.
int storypageend() {
    if (picrun > sout - 20) textalpha = float((sout - picrun) * double(0.05f));
    if (picrun == sout) {
        picrun = 0;
        pic++;
    }
    return 0;
}

// One chance in 400 of a fish of kinds lo..hi entering from one side.
static void storyfish(bool left, int lo, int hi) {
    // One chance in 400 per call, with six calls per frame.
    if (Rand(1, 400) != 1) return;
    int x = left ? Rand(-200, -100) : Rand(1100, 1200);
    int y = Rand(200, 600);
    int z = Rand(7, 10);
    int a = Rand(lo, hi);
    instfisch(x, y, z, a);
}

int storyfishchances() {
    storyfish(true, 1, 4);
    storyfish(false, 1, 4);
    storyfish(true, 7, 8);
    storyfish(false, 7, 8);
    storyfish(true, 13, 16);
    storyfish(false, 13, 16);
    return 0;
}

int storyeasing() {
    // Each frame covers 10% of the remaining distance. Example: 1068 toward 678 gives
    // int(1028.9999994) = 1028. Truncation keeps each step at least one pixel while above the
    // target, so the parchment lands exactly on scrollsy.
    scrolly = int(scrolly - (scrolly - scrollsy) * double(0.1f));
    return 0;
}

// The parameter first hides the global first. Rows are tt_text[first + 4*(pageno-1) + r]; for
// example, first 34 on page 2 gives texts 38..41. Page 1 adds a heading with the active profile's
// name, or no name if none is active.
int storypagetext(int first, int pageno, int headtext) {
    // the text and the buttons after it take the opacity as drawn (0..1),
    // so a hovered button's glow stays as faint as on every other screen
    SetAlpha(textalpha < 0 ? 0.0 : (textalpha > 1 ? 1.0 : double(textalpha)));
    if (pageno == 1) {
        std::string name = (aktplayer >= 1 && aktplayer <= 15) ? player[aktplayer] : "";
        textout(tt_text[headtext] + " " + name + " !", 512, float(scrolly - 75), 3, 1);
    }
    static const int dy[4] = {-70, -33, 2, 37};
    for (int r = 0; r < 4; r++) textout(tt_text[first + 4 * (pageno - 1) + r], 512, float(scrolly + dy[r]), 3, 2);
    return 0;
}

// Skip fades to the menu. Next sets picrun to sout - 20, which starts the usual 20-frame fade-out,
// after which the page advances.
int storybuttons(int nexttext) {
    if (butt2(87, 741, 3, 1, tt_text[112]) == 3) fadeout(menu, 0, 0);
    if (butt2(937, 741, 3, 1, tt_text[nexttext]) == 3) picrun = sout - 20;
    return 0;
}

// Background and the large rays at full page opacity or, where asked, fully opaque.
static void scene(Image& bg, bool opaque) {
    if (opaque) SetAlpha(1);
    DrawImage(bg, 0, 0);
    submarine_lights();
    SetAlpha(storyalph);
}

// On page 4 each figure fades in at 0.05 per frame from its own frame (ddstorych2: frames 30..50)
// and plays a sound at its x on that frame. Each figure bobs 4 px with its own phase.
static void figures() {
    struct Figure {
        Image* img;
        int x, dy, from, phase;
    };
    const Figure fig[4] = {{&ddstorych1, 612, -153, 20, 100},
                           {&ddstorych2, 412, -162, 30, 150},
                           {&ddstorych3, 812, -160, 40, 200},
                           {&ddstorych4, 212, -153, 50, 250}};
    for (const Figure& f : fig) {
        double y = scrolly + f.dy + 4.0 * sind(5.0 * frame + f.phase);
        if (picrun == f.from) PlayS(soundturnup, f.x);
        double a = (picrun - f.from) * double(0.05f);
        if (picrun > sout - 20) a = (sout - picrun) * double(0.05f);
        SetAlpha(a);
        submarine_lights3(float(f.x), float(y));
        DrawImage(*f.img, f.x, y);
    }
}

// storyalph rises 0.05 per frame over a page's first 20 frames and falls over its last 20. On page
// 1 the text appears only from frame 101; on pages 2..4 it appears from frame 1.
int showstoryintro() {
    globalph = 1.0f;
    picrun++;
    storyalph = float(picrun * double(0.05f));
    if (picrun > sout - 20) storyalph = float((sout - picrun) * double(0.05f));
    textalpha = 0;
    SetAlpha(storyalph);

    if (pic == 1) {
        scene(ddsbg1[1], false);
        if (picrun > 50) scrollsy = 678;
        if (picrun == 70) PlayS(soundturnup, 512);
        if (picrun > 100) textalpha = float((picrun - 100) * double(0.05f));
        sout = 700;
        storypageend();
    }
    if (pic == 2) {
        DrawImage(ddsbg2[1], 0, 0);
        if (picrun > 0) textalpha = float(picrun * double(0.05f));
        sout = 800;
        storypageend();
    }
    if (pic == 3) {
        scene(ddsbg1[1], picrun > sout - 30);
        if (picrun > 0) textalpha = float(picrun * double(0.05f));
        sout = 700;
        // After frame 50 of page 3, each living fish has one chance in 100 per frame of being
        // marked dying.
        if (picrun > 50) {
            for (int i = 1; i <= maxfisch; i++)
                if (fischa[i] > 0 && fischtod[i] == 0 && Rand(1, 100) == 1) fischtod[i] = 1;
        }
        storypageend();
    }
    if (pic == 4) {
        scene(ddsbg1[1], picrun < 30);
        if (picrun > 0) textalpha = float(picrun * double(0.05f));
        sout = 800;
        storypageend();
    }
    if (pic == 5) {
        scene(ddsbg1[1], false);
        sout = 999;
    }

    storyfishchances();

    // There are 16 oil rows 64 px apart. Row i fades in from nebelrun 15*i at 0.04 per frame (row
    // 2: 30..55), then follows the page's fade-out.
    if (pic == 3) {
        nebelrun++;
        for (int i = 1; i <= 16; i++) {
            double a = (nebelrun - 15 * i) * double(0.04f);
            if (picrun > sout - 20) a = storyalph;
            SetAlpha(a);
            DrawImage(ddoil, 512 + 30 * sind(double(frame + 90 * i)), 64 * i - 32);
        }
    }
    SetAlpha(1);

    // Fish are hidden on page 2. In page 3's last 20 frames they stay at the alpha of 1 set above.
    if (pic == 1) SetAlpha(storyalph);
    if (pic == 2) SetAlpha(0);
    if (pic == 3 && picrun < sout - 20) SetAlpha(storyalph);
    drawfisches();
    SetAlpha(storyalph);

    storyeasing();
    if (pic == 1) DrawImage(ddstorych1, 512, scrolly - 145 + 4 * sind(5.0 * frame));
    if (pic != 2) {
        SetAlpha(storyalph);
        draweff();
    }
    if (pic == 4) figures();
    risingbubbles();

    SetAlpha(1);
    DrawImage(ddstoryperg, 512, scrolly);
    DrawImage(ddstoryborder, 512, 384);
    if (pic >= 1 && pic <= 4) storypagetext(34, pic, 33);
    layer = ingameshow > 0 ? 2 : 1;
    if (pic >= 1 && pic <= 4) storybuttons(pic == 4 ? 52 : 51);
    // sout 999 keeps page 5 from ending itself. On its first frame the adventure starts at level 1
    // for the active profile and the fade to the game begins.
    if (pic == 5 && picrun == 1) {
        adventure = 1;
        if (aktplayer >= 1 && aktplayer <= 15) adlevel[aktplayer] = 1;
        level = 1;
        fadeout(game, 0, 0);
    }
    // The story images are released once the fade has reached the game.
    if (fadeshow == game && fadecolor == 0 && pic == 5) {
        ddsbg1[1] = nullptr;
        ddsbg2[1] = nullptr;
        ddstoryperg = nullptr;
        ddstorych1 = ddstorych2 = ddstorych3 = ddstorych4 = nullptr;
        ddstorybg = nullptr;
    }
    SetAlpha(1);
    showingamemenu();
    return 0;
}

REG_INT(pic);
REG_INT(picrun);
REG_INT(sout);
REG_INT(scrolly);
REG_INT(scrollsy);
REG_INT(nebelrun);
REG_FLOAT(storyalph);
REG_FLOAT(textalpha);
REG_IMAGE(ddsbg1, 11);
REG_IMAGE(ddsbg2, 11);
REG_IMAGE(ddstoryperg);
REG_IMAGE(ddstoryborder);
REG_IMAGE(ddoil);
REG_IMAGE(ddstorych1);
REG_IMAGE(ddstorych2);
REG_IMAGE(ddstorych3);
REG_IMAGE(ddstorych4);

}  // namespace marindel
