// The win sequence: fireworks, the tally panel with its bonuses, the best
// time, the continue button, a waiting trophy, then saving the profile and
// fading to the next level or the map. The tenth level of a stage enters
// the sequence late and hands the screen to the picture game. Also the
// sign that greets the start of every level.
#include "match3/game_win.h"

#include <string>

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "adventure/menu_images.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"

namespace marindel {

// Set once at winrun 81 by worktimebonus and workbesttime, then drained into points by counttally
// while the panel shows what is still left.
int timebonus = 0;
int timebonusminuten = 0;
int newbesttime = 0;
int newbesttimepoints = 0;

namespace {

// Profiles are numbered 1..15. Each per-profile table access below waits on this, and without a
// profile the tally rows read profile 0.
bool profileok() { return aktplayer >= 1 && aktplayer <= 15; }

// Time limits in seconds, smallest last: beating a limit gives its bonus.
struct TimeRow {
    int below, bonus, minutes;
};
// worktimebonus keeps the last row whose limit the time beats, so the rows must stay in falling
// order of `below`.
constexpr TimeRow timerows[9] = {{600, 50, 10},  {540, 100, 9},  {480, 200, 8},  {420, 400, 7},  {360, 600, 6},
                                 {300, 800, 5},  {240, 1000, 4}, {180, 1500, 3}, {120, 2000, 2}};

// Moves a bonus into the points: 50 and 1 more while above 60, else 1.
// Returns true when it counted this frame.
bool countbonus(int& bonus) {
    if (bonus <= 0) return false;
    // Example: 120 left becomes 70 and then 69 in one frame, adding 51 points. The next frame
    // takes 69 to 19 and then 18, and after that one point goes per frame. The final 1 still
    // returns true.
    if (bonus > 60) {
        bonus -= 50;
        points += 50;
    }
    if (bonus > 0) {
        bonus -= 1;
        points += 1;
    }
    return true;
}

void cashsound(bool counted) {
    // Only every third frame clinks, so a long count does not play the sound on each frame.
    if (counted && frame % 3 == 0) PlayS(soundcash, 512);
}

// The counting of the tally into `points`, one step per frame.
void counttally() {
    // The starts are staggered: the best-time bonus from frame 191, the time bonus from 211, items
    // from 231, moss from 251 and orders from 271. Each drains its own counter, so the panel rows
    // fall while the total row climbs.
    if (winrun > 190) cashsound(countbonus(newbesttimepoints));
    if (winrun > 210) cashsound(countbonus(timebonus));
    if (!profileok()) return;
    int p = aktplayer;
    if (winrun > 230 && anzitems[p] > 0) {
        // Both steps can run in one frame: 13 items become 8 (+25) and then 7 (+5). Each item is
        // worth 5 either way, matching the x5 in its row.
        if (anzitems[p] > 10) {
            anzitems[p] -= 5;
            points += 25;
        }
        if (anzitems[p] <= 10 && anzitems[p] > 0) {
            anzitems[p] -= 1;
            points += 5;
        }
        cashsound(true);
    }
    // One moss and one order go per frame, at 20 points each, as the x20 in their rows shows.
    if (winrun > 250 && anzmoss[p] > 0) {
        anzmoss[p] -= 1;
        points += 20;
        cashsound(true);
    }
    if (winrun > 270 && playerordercount[p] > 0) {
        playerordercount[p] -= 1;
        points += 20;
        cashsound(true);
    }
}

// One tally line fading in over the 10 frames after `start`.
void tallyline(double winalph, int start, int soundframe, const std::string& left, int leftfont,
               const std::string& right, int& texty) {
    // Opacity rises 0.1 per frame and reaches full at start + 10, scaled by the panel's own fade.
    double alfakt = double(winrun - start) * double(0.1f);
    if (alfakt > 1) alfakt = 1;
    SetAlpha(winalph * alfakt);
    // The part sound plays only on the exact frame `soundframe`; 0 keeps the line silent.
    if (soundframe > 0 && winrun == soundframe) PlayS(soundlaypart, 512);
    // Only the separator row (41 dashes, font 1, no value) is placed at x 512 with mode 3. Other
    // labels go to x 312 with mode 1, and values go to x 712 with mode 2.
    if (leftfont == 1 && right.empty() && left.size() == 41)
        textout(left, 512, float(384 + texty), 3, leftfont);
    else
        textout(left, 312, float(384 + texty), 1, leftfont);
    if (!right.empty()) textout(right, 712, float(384 + texty), 2, 2);
    // Lines are 40 pixels apart, counted from the screen middle at 384.
    texty += 40;
}

void drawtally(double winalph) {
    // Frame 81 comes only once. So the bonuses, the under-two-minutes trophy check and the
    // best-time record with its save each happen once per win.
    if (winrun == 81) {
        int t = profileok() ? playertime[aktplayer] : 0;
        worktimebonus(t);
        if (t < 120) trophycheck(1);
        workbesttime(level, t);
    }
    counttally();
    int p = profileok() ? aktplayer : 0;
    // With the extra best-time row, the block starts 20 pixels higher.
    int texty = newbesttime == 1 ? -140 : -120;
    if (newbesttime == 1) tallyline(winalph, 80, 0, tt_text[346], 2, Str(newbesttimepoints), texty);
    // When a limit was beaten, the label carries it in brackets with text 113. For example, a
    // 250-second play adds "(<5 ".
    std::string timeline = timebonusminuten > 0
                               ? tt_text[120] + " (<" + Str(timebonusminuten) + " " + tt_text[113] + "):"
                               : tt_text[120] + ":";
    tallyline(winalph, 90, 90, timeline, 2, Str(timebonus), texty);
    // The values show what is still uncounted, so they fall to 0 as counttally moves them into the
    // total.
    tallyline(winalph, 100, 100, tt_text[117], 2, Str(anzitems[p]) + "x5=" + Str(5 * anzitems[p]), texty);
    tallyline(winalph, 110, 110, tt_text[118], 2, Str(anzmoss[p]) + "x20=" + Str(20 * anzmoss[p]), texty);
    tallyline(winalph, 120, 120, tt_text[119], 2,
              Str(playerordercount[p]) + "x20=" + Str(20 * playerordercount[p]), texty);
    tallyline(winalph, 130, 0, std::string(41, '-'), 1, "", texty);
    tallyline(winalph, 140, 140, tt_text[123], 1, Str(points), texty);
}

void continuebutton(double winalph) {
    // The button fades in over frames 351..360. Pressing it sets winrun to 500, so the panel fades
    // out over 501..520. tomap then sends 521 to 920 and stops the picture game from being set up
    // at 540. Clearing miniart picks the plain fade target in endlevel.
    double a = double(winrun - 350) * double(0.1f);
    if (a > 1) a = 1;
    SetAlpha(winalph * a);
    if (butt2(512, 580, 3, layer1, tt_text[5]) == 3) {
        tomap = 1;
        winrun = 500;
        miniart = 0;
    }
}

// The level is over: clear its orders and counters, add its points to the
// profile, move on when the newest level was won, save and fade.
void endlevel() {
    // Without a profile, nothing is cleared, saved or faded.
    if (!profileok()) return;
    int p = aktplayer;
    // Order slots run 1..12 and their entries 1..6; index 0 is left untouched.
    for (int o = 1; o <= 12; o++) {
        ordsize[p][o] = ordx[p][o] = ordy[p][o] = 0;
        playerorderrun[p][o] = playerorderrundir[p][o] = playerorderprev[p][o] = 0;
        playerorderclient[p][o] = playerorderpartner[p][o] = 0;
        for (int k = 1; k <= 6; k++) pof[p][o][k] = pofserve[p][o][k] = playerordercoin[p][o][k] = 0;
    }
    playerordercount[p] = playertime[p] = playertimesoll[p] = adload[p] = miniload[p] = 0;
    // Points counted so far move into the profile total, and points restarts at 0 for the next
    // level.
    playerpoints[p] += points;
    points = 0;
    anzitems[p] = anzmoss[p] = anzkaefer[p] = 0;
    playertrialsad[p] = 3;
    // Only a win of the newest unlocked level advances level, adlevel and the next level.
    // Replaying an older level leaves them as they are, and the plain fade then goes to the map.
    bool newest = adlevel[p] == playernextlevel[p];
    if (newest) {
        level++;
        adlevel[p]++;
        playernextlevel[p]++;
    }
    saveplayer(p);
    tomap = 0;
    // After a picture game, the map follows unless adlevel, already advanced, has reached 120; in
    // that case the story ending comes instead.
    if (miniart == 0)
        fadeout(newest ? game : adventuremap, 0, 0);
    else
        fadeout(adlevel[p] < 120 ? adventuremap : storyoutro, 0, 0);
}

}  // namespace

void worktimebonus(int seconds) {
    timebonus = 0;
    timebonusminuten = 0;
    // Every row is tried, and a later match overwrites an earlier one. For example, 250 seconds
    // matches the rows from 600 down to 300 and ends on 800 points with limit 5. A time of 600
    // seconds or more matches no row and leaves both at 0.
    for (const TimeRow& r : timerows)
        if (seconds < r.below) {
            timebonus = r.bonus;
            timebonusminuten = r.minutes;
        }
}

void workbesttime(int lvl, int seconds) {
    newbesttime = 0;
    newbesttimepoints = 0;
    // Levels outside 1..200 get neither a record nor a bonus.
    if (lvl < 1 || lvl > 200) return;
    // -1 marks a level with no best time yet. Because the test is strict, a tie keeps the old
    // holder.
    if (seconds < besttime[lvl] || besttime[lvl] == -1) {
        besttime[lvl] = seconds;
        besttimename[lvl] = profileok() ? player[aktplayer] : std::string();
        savebesttimes();
        newbesttimepoints = 2000;
        newbesttime = 1;
    }
}

int makewin() {
    bool board = level >= 1 && level <= 200 && leveltype[level] == match3;
    // The win starts only on a match-3 level with a profile, every order done (omax), no moss
    // left, and neither a win nor a loss already running. From then on winrun drives every frame;
    // the return value is always 0.
    if (board && profileok() && playerordercount[aktplayer] >= omax && mosscount <= 0 && winrun == 0 && loserun == 0)
        winrun = 1;
    if (winrun == 0) return 0;

    // Five glitter sounds, 15 frames apart, play over the fireworks.
    if (winrun == 3 || winrun == 18 || winrun == 33 || winrun == 48 || winrun == 63) PlayS(soundglitter, 512);
    // Each frame below 80 fires one burst at a random screen point: one effect plus ten more with
    // random speeds of -7..7.
    if (winrun < 80) {
        int x = Rand(0, 1024);
        int y = Rand(0, 768);
        insteff(float(x), float(y), 4000 + Rand(1, 9), 0, 0);
        for (int k = 1; k <= 10; k++) {
            int a = 100 + Rand(1, 9);
            int lx = Rand(-7, 7);
            int ly = Rand(-7, 7);
            insteff(float(x), float(y), a, float(lx), float(ly));
        }
    }

    bool running = pause == -1;
    // winrun only moves while the game is not paused. It holds at 499 until the continue button is
    // pressed, and at 521 while trophywin is set. From 889 it moves on only when no picture game
    // is set, and from 900 it keeps counting.
    if (running) {
        if (winrun < 499) winrun++;
        if (winrun >= 500 && winrun < 889) winrun++;
        if (winrun >= 889 && winrun < 900 && miniart == 0) winrun++;
        if (winrun >= 900) winrun++;
        if (winrun == 521 && trophywin > 0) winrun--;
    }

    // The panel fades in over frames 41..50 at 0.1 per frame and out over 501..520 at 0.05 per
    // frame. Frames 45 and 510 both give 0.5.
    double winalph = double(winrun - 40) * double(0.1f);
    if (winrun > 500) winalph = double(520 - winrun) * double(0.05f);
    if (winalph < 0) winalph = 0;
    if (winalph > 1) winalph = 1;
    SetAlpha(winalph);

    if (winrun == 2 && running) playmusic("story.wav");

    if (running && winrun < 520) {
        // The rotating halo grows 0.05 per frame from frame 41, reaching 1.0 at frame 60, and
        // stays at 2 after frame 80.
        double hsc = double(winrun - 40) * double(0.05f);
        if (winrun > 80) hsc = 2;
        if (hsc > 0) {
            SetScale(hsc, hsc);
            SetRotation(double(frame));
            DrawImage(ddlogoglow, 512, 384);
            SetRotation(0);
        }
        SetScale(1, 1);
        DrawImage(ddpopupmedium, 512, 384);
        textout(tt_text[121], 512, 174.0f, 3, 4);
        if (winrun > 80) {
            drawtally(winalph);
            if (winrun > 350) continuebutton(winalph);
        }
    }
    // Scale and opacity are reset so the pop-ups and the picture game below draw at full size and
    // opacity.
    if (running) {
        SetAlpha(1);
        SetScale(1, 1);
    }

    if (winrun == 540 && tomap == 0) {
        // At frame 540, unless continue was pressed, each stage whose finishing level is this one
        // sets up its tile-swap picture at difficulty 1.
        for (int w = 1; w <= 12; w++)
            if (stagefinish[w] == level) instmini(w, 2, 1);
    }
    // While trophywin stays set, winrun is held at 521. The trophy pop-up opens only when no other
    // pop-up is open.
    if (winrun == 520 && trophywin > 0 && ingame == 0) pop(poptrophywin);
    if (winrun == 580 && miniart > 0) pop(popminiintro);
    if (winrun > 540 && miniart > 0) minigame();

    // Blend, scale, alpha and the full-screen viewport are restored, whatever minigame left set.
    SetBlend(ALPHABLEND);
    SetScale(1, 1);
    SetAlpha(1);
    SetViewport(0, 0, 1024, 768);

    // The continue path skips from 521 to 920, while the picture path reaches 920 by counting.
    // endlevel runs whenever winrun equals 920.
    if (tomap == 1 && winrun == 521) winrun = 920;
    if (winrun == 920) endlevel();
    return 0;
}

int playsign() {
    // Nothing is drawn from frame 150 on, or up to frame 50. Over 51..140 the sign shrinks from
    // double size while fading in: frame 70 gives 0.5 opacity at size 1.5, and from frame 90 it is
    // full. Frames 141..149 fade it out, with frame 145 at 0.5.
    if (gamerun >= 150) return 0;
    if (gamerun > 50 && gamerun <= 140) {
        double sc = double(gamerun - 50) * double(0.025f);
        if (sc < 0) sc = 0;
        if (sc > 1) sc = 1;
        SetScale(2 - sc, 2 - sc);
        SetAlpha(sc);
        DrawImage(ddplaysign, 512, 384);
    } else if (gamerun > 140) {
        SetScale(1, 1);
        SetAlpha(double(150 - gamerun) * double(0.1f));
        DrawImage(ddplaysign, 512, 384);
    }
    SetAlpha(1);
    SetScale(1, 1);
    return 0;
}

REG_INT(timebonus);
REG_INT(timebonusminuten);
REG_INT(newbesttime);
REG_INT(newbesttimepoints);

}  // namespace marindel
