// The effects that steer toward a target and act when they reach it: the
// glowing ball that carries a removed item to its order, the charge glow
// that flies to a power-up holder, and the rocket that bursts on another
// effect.
#include <algorithm>

#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "shell/easysound.h"

namespace marindel {

// This is a thin wrapper over std::clamp, so every caller must pass lo no greater than hi.
static double limit(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

void efforderitem(int i) {
    int a = efa[i];
    efr[i] += 1;
    int ami = effami[i], amj = effamj[i];
    // Order place indices outside the pofx/pofy ranges 0..22 and 0..6 both fall back to place (0,
    // 0).
    if (ami < 0 || ami > 22 || amj < 0 || amj > 6) ami = amj = 0;
    int zx = int(pofx[ami][amj]);
    int zy = int(pofy[ami][amj]);
    // The ball steers proportionally: each step is 5% of the remaining distance, capped at 6 px;
    // 200 px away that gives 10, capped to 6, and 40 px away it gives 2, so the ball slows as it
    // closes in.
    eflx[i] = float(limit((zx - double(efx[i])) * double(0.05f), -6, 6));
    efly[i] = float(limit((zy - double(efy[i])) * double(0.05f), -6, 6));
    efx[i] = float(double(efx[i]) + double(eflx[i]));
    efy[i] = float(double(efy[i]) + double(efly[i]));
    // Every frame the ball leaves a trail spark whose colour is the kind minus 10400.
    insteff(efx[i], efy[i], a - 10400, 0, 0);
    effrandomscale(double(0.3f), 8, double(0.1f));
    DrawImage(effparticle(a - 10400), efx[i], efy[i]);
    // The ball arrives once it is inside an open box 30 px on each side of the order place.
    if (zx - 30 < efx[i] && efx[i] < zx + 30 && zy - 30 < efy[i] && efy[i] < zy + 30) {
        PlayS(soundlaypart, int(efx[i]));
        PlayS(soundblubber2, int(efx[i]));
        double lx = Rand(-100, 100) * double(0.02f);
        double ly = Rand(-100, 100) * double(0.02f);
        insteff(float(zx), float(zy), 21000, float(lx), float(ly));
        effring(efx[i], efy[i], a - 10400 + 100, 10);
        // Arrival adds 100 to this order place's value for the active profile, but only when the
        // profile index is 1..16.
        if (aktplayer >= 1 && aktplayer <= 16) pof[aktplayer][ami][amj] += 100;
        efffree(i);
    }
    // After 1000 frames the ball is freed even if it never arrived.
    if (efr[i] >= 1000) efffree(i);
    SetRotation(0);
    SetScale(1, 1);
}

// The holder a charge glow of this kind flies to, 0 none.
static int chargeholder(int a) {
    // Kinds that are not listed give holder 0, and such a glow steers toward pux[0], puy[0].
    switch (a) {
        case 10304: return 1;
        case 10302: return 2;
        case 10306: return 3;
        case 10305: return 4;
        default: return 0;
    }
}

void effchargeglow(int i) {
    int a = efa[i];
    efr[i] += 1;
    int h = chargeholder(a);
    double hx = pux[h], hy = puy[h];
    double lx = eflx[i], ly = efly[i];
    // The glow accelerates toward the holder by 0.1 per frame, or 0.2 when it is moving down, with
    // speed capped at 6 horizontally and 3 vertically, so it curves in rather than flying
    // straight.
    if (efx[i] < hx) lx += double(0.1f);
    if (efx[i] > hx) lx -= double(0.1f);
    if (efy[i] < hy) ly += double(0.2f);
    if (efy[i] > hy) ly -= double(0.1f);
    eflx[i] = float(limit(lx, -6, 6));
    efly[i] = float(limit(ly, -3, 3));
    efx[i] = float(double(efx[i]) + double(eflx[i]));
    efy[i] = float(double(efy[i]) + double(efly[i]));
    insteff(efx[i], efy[i], a - 10300, 0, 0);
    effrandomscale(double(0.3f), 8, double(0.2f));
    DrawImage(effparticle(a - 10300), efx[i], efy[i]);
    // The arrival box is lopsided: 90 px to either side, 100 px above and only 20 px below the
    // holder.
    if (hx - 90 < efx[i] && efx[i] < hx + 90 && hy - 100 < efy[i] && efy[i] < hy + 20) {
        PlayS(soundlaypart, int(pux[h]));
        effring(efx[i], efy[i], a - 10300 + 100, 20);
        // The charge target grows by 30 only for holders 1..4 and only while playerpu is below
        // 10000; puglow is set even for holder 0.
        if (h >= 1 && h <= 4 && aktplayer >= 1 && aktplayer <= 16 && playerpu[aktplayer][h] < 10000)
            playerpusoll[aktplayer][h] += 30;
        efffree(i);
        puglow[h] = 1;
    }
    if (efr[i] >= 1000) efffree(i);
    SetRotation(0);
    SetScale(1, 1);
}

void effrocket(int i) {
    int t = efftarget[i];
    // Target slots outside 0..2000 fall back to slot 0, and the rocket then homes on that slot's
    // position.
    if (t < 0 || t > 2000) t = 0;
    double tx = efx[t], ty = efy[t];
    // The rocket steers like the order ball but at 10% of the distance with a cap of 15, so it
    // closes faster.
    eflx[i] = float(limit((tx - double(efx[i])) * double(0.1f), -15, 15));
    efly[i] = float(limit((ty - double(efy[i])) * double(0.1f), -15, 15));
    efx[i] = float(double(efx[i]) + double(eflx[i]));
    efy[i] = float(double(efy[i]) + double(efly[i]));
    for (int k : {5, 4, 6}) insteff(efx[i], efy[i], k, 0, 0);
    effrandomscale(double(0.9f), 5, double(0.3f));
    DrawImage(ddgl[5], efx[i], efy[i]);
    if (tx - 28 < efx[i] && efx[i] < tx + 28 && ty - 28 < efy[i] && efy[i] < ty + 28) {
        // A hit spawns one burst of kind 4001..4009 and ten debris pieces of kinds 101..109, the
        // range from which effdebris strips 100 for its colour, each with a random speed of -7..7.
        insteff(efx[t], efy[t], 4000 + Rand(1, 9), 0, 0);
        for (int j = 1; j <= 10; j++) {
            int kind = Rand(1, 9) + 100;
            int lx = Rand(-7, 7);
            int ly = Rand(-7, 7);
            insteff(efx[t], efy[t], kind, float(lx), float(ly));
        }
        efffree(i);
        if (t > 0) {  // slot 0 holds nothing
            // The struck effect's kind moves up by 100 and it is sent upward at 5 px per frame,
            // which turns it into another kind of effect rather than freeing it.
            efa[t] += 100;
            eflx[t] = 0;
            efly[t] = -5;
        }
        PlayS(soundpucollect, int(efx[i]));
    }
    if (effoutside(i)) efffree(i);
}

}  // namespace marindel
