// The fish pool. Every fish swims in bursts: when it has slowed down it picks
// a new target speed and tilt and eases toward them, while the target speed
// itself fades away. Far layers are drawn smaller, move slower and lie under
// the near ones.
#include "match3/fischstuff.h"

#include <cmath>

#include "match3/effects.h"
#include "match3/game.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

float fischx[maxfischa], fischy[maxfischa], fischzx[maxfischa], fischzy[maxfischa];
float fischlx[maxfischa], fischlxs[maxfischa], fischly[maxfischa];
int fischri[maxfischa], fischa[maxfischa], fischani[maxfischa];
float fischr[maxfischa], fischrz[maxfischa];
int fischtod[maxfischa], fischz[maxfischa];
Image ddfisch[21][11];

namespace {

// std::sin takes radians, and every angle in this file is in degrees.
double sind(double deg) { return std::sin(deg * M_PI / 180.0); }

// The swimming of the kind groups: a new burst starts once the speed along
// the fish's direction has dropped below `threshold`.
struct SwimStyle {
    // The fields are the burst threshold, the tilt amplitude, the degree range from which a burst
    // draws its tilt, and the multiplier on the random target speed.
    float threshold;
    float tiltAmp;
    int tiltLo, tiltHi;
    float speedFactor;
};

// For slim kinds, sind over 315..405 degrees lies between -0.707 and 0.707, so the tilt reaches
// about ±3.5; for stocky kinds, 345..375 gives about ±0.52.
const SwimStyle kSlim = {0.5f, 5.0f, 315, 405, 0.15f};     // kinds 7, 8, 11..16
const SwimStyle kStocky = {1.5f, 2.0f, 345, 375, 0.35f};   // kinds 1..4
const SwimStyle kDrifter = {0.2f, 2.0f, 335, 385, 0.05f};  // kinds 5, 6

// Kinds without a style get nullptr and keep their speeds unchanged; Swim handles kinds 9 and 10
// before this is called.
const SwimStyle* StyleOf(int kind) {
    switch (kind) {
        case 7: case 8: case 11: case 12: case 13: case 14: case 15: case 16: return &kSlim;
        case 1: case 2: case 3: case 4: return &kStocky;
        case 5: case 6: return &kDrifter;
        default: return nullptr;
    }
}

void Burst(int i, const SwimStyle& s) {
    // fischlx times fischri is the speed along the facing direction; once it drops below the
    // threshold, a new burst picks a target speed of Rand(20, 50) times the factor, for example 3
    // to 7.5 for slim kinds.
    if (double(fischlx[i]) * fischri[i] < double(s.threshold)) {
        fischrz[i] = float(double(s.tiltAmp) * sind(Rand(s.tiltLo, s.tiltHi)));
        fischlxs[i] = float(double(fischri[i]) * Rand(20, 50) * double(s.speedFactor));
    }
    // The target speed decays 2% per frame, and both the speed and the tilt close 2% of their gap
    // each frame, which gives the surge-and-glide motion.
    fischlxs[i] = float(double(fischlxs[i]) * double(0.98f));
    fischlx[i] = float(double(fischlx[i]) + (double(fischlxs[i]) - double(fischlx[i])) * double(0.02f));
    fischr[i] = float(double(fischr[i]) + (double(fischrz[i]) - double(fischr[i])) * double(0.02f));
}

void Swim(int i) {
    int kind = fischa[i];
    if (kind == 9 || kind == 10) {  // plain drifters, always to the right
        fischly[i] = 0.0f;
        // The speed of 1 to 4 comes from the slot number.
        fischlx[i] = float(i % 4 + 1);
        fischr[i] = 0.0f;
        return;
    }
    const SwimStyle* s = StyleOf(kind);
    if (!s) return;
    if (s == &kDrifter) {
        // Drifters bob with a sine of the frame counter, and (i % 5) * 40 spreads the phases so
        // they do not rise and fall together.
        fischly[i] = float(double(1.3f) * sind((frame + (i % 5) * 40) * double(0.5f)));
        Burst(i, *s);
    } else {
        Burst(i, *s);
        // For other kinds the vertical speed equals the tilt, so a fish climbs or sinks in step
        // with its tilt.
        fischly[i] = fischr[i];
    }
}

// A dying fish sinks, wobbling sideways, while its bubble closes.
void Sink(int i) {
    // fischtod rises one step per frame to 10 and then stays there; it drives the bubble's growth
    // and fade.
    if (fischtod[i] < 10) fischtod[i]++;
    int z = fischz[i];
    // The sinking speed grows with slot and depth, for example 1.5 for slot 5 in layer 10, and the
    // sideways wobble uses a sine whose rate also depends on the slot.
    fischly[i] = float(1.0 + (i % 10) * z * double(0.01f));
    fischlx[i] = float(sind(frame * (1 + i % 10)) * z * double(0.1f));
    fischr[i] = float(double(fischr[i]) * double(0.98f));
}

const Image& FishPicture(int kind, int ani) {
    static const Image none;
    if (kind < 0 || kind > 20 || ani < 0 || ani > 10) return none;
    return ddfisch[kind][ani];
}

// Kinds map to ddorderbubble pictures 1..3, and 0 means no bubble is drawn.
int BubbleOf(int kind) {
    switch (kind) {
        case 1: case 2: return 2;
        case 3: case 4: return 3;
        case 7: case 8: case 13: case 14: case 15: case 16: return 1;
        default: return 0;
    }
}

void MoveAndDraw(int i, double opacity) {
    int z = fischz[i];
    if (fischtod[i] <= 0) Swim(i);
    else Sink(i);

    // The movement is scaled by the depth, so a fish in layer 7 covers 70% of the distance that a
    // layer-10 fish covers at the same speed.
    fischx[i] = float(double(fischx[i]) + double(fischlx[i]) * z * double(0.1f));
    fischy[i] = float(double(fischy[i]) + double(fischly[i]) * z * double(0.1f));

    // Animation advances only every fourth frame and only while swimming; kinds 5 and 6 cycle
    // through frames 1..6 and all others through 1..4.
    if (fischtod[i] <= 0 && frame % 4 == 0) {
        fischani[i]++;
        if (fischa[i] == 5 || fischa[i] == 6) {
            if (fischani[i] == 7) fischani[i] = 1;
        } else if (fischani[i] == 5) {
            fischani[i] = 1;
        }
    }

    // Multiplying the rotation and the x scale by fischri mirrors fish that swim left.
    SetRotation(double(fischr[i]) * 5 * fischri[i]);
    SetScale(z * double(0.1f) * fischri[i], z * double(0.1f));
    DrawImage(FishPicture(fischa[i], fischani[i]), fischx[i], fischy[i]);

    if (fischtod[i] > 0) {
        // The bubble scales and fades in with fischtod: at 5 it is drawn at half size and half
        // opacity.
        SetAlpha(opacity * fischtod[i] * double(0.1f));
        SetScale(fischtod[i] * double(0.1f), fischtod[i] * double(0.1f));
        if (int b = BubbleOf(fischa[i])) DrawImage(ddorderbubble[b], fischx[i], fischy[i]);
        SetAlpha(opacity);
        SetScale(1, 1);
        // Sink raises fischtod by one per frame and never lowers it, so the value 2 lasts a single
        // frame and the ten bubbles and the sound play once.
        if (fischtod[i] == 2) {
            for (int k = 1; k <= 10; k++) insteff(fischx[i], fischy[i], 21000, 0, 0);
            PlayS(soundblubber, int(fischx[i]));
        }
    }

    // The slot is freed once the fish is more than about 300 px outside the 1024×768 frame.
    if (fischx[i] > 1324 || fischx[i] < -300 || fischy[i] > 1068 || fischy[i] < -300) fischa[i] = 0;
}

}  // namespace

int loadfischstuff() {
    // Only frames 1..4 of these ten kinds are loaded here; other kinds and frames keep whatever
    // ddfisch already holds.
    for (int kind : {1, 2, 3, 4, 7, 8, 13, 14, 15, 16})
        for (int f = 1; f <= 4; f++)
            ddfisch[kind][f] = loadimagemid("data/fishes/f" + Str(kind) + Str(f) + ".png");
    for (int n = 1; n <= 3; n++) dddemandfield[n] = loadimagemid("data/fishes/field" + Str(n) + ".png");
    return 0;
}

int instfisch(int x, int y, int z, int a) {
    // The search takes the first free slot from 1; when slots 1 to 99 are all taken, it stops at
    // 100 and reuses that slot whether it is free or not.
    int i = 1;
    while (i < maxfisch && fischa[i] != 0) i++;
    fischa[i] = a;
    fischx[i] = float(x);
    fischy[i] = float(y);
    fischz[i] = z;
    fischani[i] = 1;
    fischr[i] = 0.0f;
    fischrz[i] = 0.0f;
    fischlx[i] = 0.0f;
    fischly[i] = 0.0f;
    fischtod[i] = 0;
    // A fish starting right of the centre line at 512 swims left, and one starting left of it
    // swims right, so fish enter toward the middle.
    if (x > 512) fischri[i] = -1;
    else if (x < 512) fischri[i] = 1;
    // a start on the centre line keeps the slot's last direction; a slot
    // that never had one swims right, so the fish never stands still
    else if (fischri[i] != 1 && fischri[i] != -1) fischri[i] = 1;
    return 0;
}

int drawfisches() {
    // The caller's alpha is captured so the bubbles can fade relative to it and the alpha can be
    // restored afterward.
    double opacity = GetAlpha();
    // Layers are drawn from far (7) to near (10) so near fish cover far ones; a fish whose layer
    // is outside 7..10 is never moved or drawn.
    for (int z = 7; z <= 10; z++)
        for (int i = 1; i <= maxfisch; i++)
            if (fischa[i] > 0 && fischz[i] == z) MoveAndDraw(i, opacity);
    SetRotation(0);
    SetScale(1, 1);
    SetAlpha(opacity);
    return 0;
}

int killfisches() {
    // Only the kinds are cleared, since instfisch resets every other field when it reuses a slot.
    for (int i = 1; i <= maxfisch; i++) fischa[i] = 0;
    return 0;
}

REG_TABLE_FLOAT(fischx, maxfischa);
REG_TABLE_FLOAT(fischy, maxfischa);
REG_TABLE_FLOAT(fischzx, maxfischa);
REG_TABLE_FLOAT(fischzy, maxfischa);
REG_TABLE_FLOAT(fischlx, maxfischa);
REG_TABLE_FLOAT(fischlxs, maxfischa);
REG_TABLE_FLOAT(fischly, maxfischa);
REG_TABLE_INT(fischri, maxfischa);
REG_TABLE_INT(fischa, maxfischa);
REG_TABLE_INT(fischani, maxfischa);
REG_TABLE_FLOAT(fischr, maxfischa);
REG_TABLE_FLOAT(fischrz, maxfischa);
REG_TABLE_INT(fischtod, maxfischa);
REG_TABLE_INT(fischz, maxfischa);
REG_IMAGE(ddfisch, 21, 11);

}  // namespace marindel
