// The profile manager, the name entry of a new profile and the question
// before a profile is deleted.
#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

// Counts the characters typed into the new name; it is reset to 0 whenever the entry opens and is
// lowered by Backspace only while the name is non-empty.
int eingabe = 0;
int first = 0;
int oldplayer = -1;
int nameerror = 0;

namespace {

// Profile slots are 1..15; this guards every use of aktplayer as an index, since aktplayer is -1
// when no profile is active.
bool isslot(int i) { return i >= 1 && i <= 15; }

// Scans upward and returns the lowest unlocked slot whose name is non-empty (used) or empty
// (!used), or 0 if there is none. Example: slot 1 named, slot 2 empty but locked, slot 3 empty
// gives a first free slot of 3.
int firstslot(bool used) {
    for (int i = 1; i <= 15; i++)
        if (player[i].empty() != used && !profileslotlocked(i)) return i;
    return 0;
}

// The manager uses this only to explain an empty list: profiles exist on disk but none could be
// read.
bool anyslotlocked() {
    for (int i = 1; i <= 15; i++)
        if (profileslotlocked(i)) return true;
    return false;
}

// Ends the name entry with the name accepted and the profile written.
void confirmname() {
    // Only an accepted name closes the entry; otherwise the pop-up stays open with the typed name
    // kept.
    if (playerok() != 1) return;
    eingabe = 0;
    nameerror = 0;
    namingslot = 0;
    // Settings are written first because they record the active slot, so the new profile is the
    // one offered at the next start.
    savesettings(0);
    saveplayer(aktplayer);
    first = 0;
    ingamedir = 2;
    PlayS(soundenterping, 512);
}

// One row's three texts in a font: name, level reached, points.
void rowtexts(int s, int y, int font, bool mark) {
    // The level column reads playernextlevel. The "+" for a finished adventure is added only on
    // the marked (active) row.
    std::string lvl = tt_text[106] + " " + Str(playernextlevel[s]);
    if (mark && playerfinished[s] != 0) lvl += "+";
    textout(player[s], 290, float(y), 1, font);
    textout(lvl, 475, float(y), 1, font);
    textout(Str(playerpoints[s]) + " " + tt_text[107], 730, float(y), 2, font);
}

}  // namespace

int firstfreeslot() { return firstslot(false); }
int firstusedslot() { return firstslot(true); }

// A space is always taken. Other codes from 33 to 255 are taken only if font 1 has a positive
// width for them, so the entry never takes a character it cannot draw. Control codes, including 8
// and 13, are never taken.
bool namechar(int c) { return c == 32 || (c > 32 && c <= 255 && letterw[1][c] > 0); }

// Does nothing while a profile is active. Otherwise it opens the name entry on the first free slot
// with first = 1, so Cancel can return to having no profile.
int checkfirstplayer() {
    if (aktplayer != -1) return 0;
    const int m = firstfreeslot();
    if (m == 0) {
        // Every slot holds a profile: choose among them instead. When none
        // can be used (their files could not be read), the manager opens
        // without an active profile and says why.
        const int u = firstusedslot();
        aktplayer = u > 0 ? u : -1;
        pop(popmanager);
        return 0;
    }
    aktplayer = m;
    player[m] = "";
    eingabe = 0;
    first = 1;
    nameerror = 0;
    pop(popnewplayer);
    return 0;
}

// Bubble-sorts slot numbers by points, highest first: 15 passes of adjacent swaps over
// entry[1..15]. The strict < keeps slots with equal points in slot order. Example: if slot 1 has 5
// points and slot 2 has 9, entry starts 2, 1. Empty slots stay in the list, and the manager skips
// them.
int managerentries() {
    int key[16] = {};
    for (int i = 1; i <= 15; i++) {
        key[i] = playerpoints[i];
        entry[i] = i;
    }
    for (int pass = 1; pass <= 15; pass++)
        for (int i = 1; i <= 14; i++)
            if (key[entry[i]] < key[entry[i + 1]]) std::swap(entry[i], entry[i + 1]);
    return 0;
}

// Indexes player[aktplayer] directly, so the caller must make sure aktplayer is a valid slot. A
// blank or whitespace-only name becomes the default text tt_text[111].
int playerok() {
    nameerror = 0;
    if (Trim(player[aktplayer]).empty()) player[aktplayer] = tt_text[111];
    player[aktplayer] = Trim(player[aktplayer]);
    return nameerror == 0 ? 1 : 0;
}

// Drawn every frame. Listed profiles are numbered n in points order and placed 30 px apart from y
// 219. Example: the third row sits at y 279, and it takes clicks for y 279..302 and x 300..600.
int manager() {
    SetScale(1, 1);
    DrawImage(ddpopupmedium, 512, 369);
    DrawImage(ddplayermenu, 512, 364);
    textout(tt_text[23], 512, 149, 3, 4);
    int n = 0;
    for (int i = 1; i <= 15; i++) {
        const int s = entry[i];
        if (!isslot(s) || player[s].empty()) continue;
        n++;
        const int y = 189 + 30 * n;
        // The active row is drawn on a bar in font 1, other rows in font 2. A hovered row is drawn
        // again in font 1 on top.
        if (s == aktplayer) {
            DrawImage(ddbar, 512, y + 18);
            rowtexts(s, y, 1, true);
        }
        // Rows from y 540 on (only files can hold that many profiles) lie
        // over the buttons and take no click.
        const bool over = 300 < mx && mx < 600 && y < my && my < y + 23 && y < 540;
        // Clearing fireleft uses up the click, so the buttons drawn later in this frame do not
        // also react to it. The click makes this row active at once.
        if (over && fireleft == 1) {
            fireleft = 0;
            aktplayer = s;
        }
        if (s != aktplayer) rowtexts(s, y, 2, false);
        if (over) rowtexts(s, y, 1, false);
    }
    // This appears only when no row is listed and at least one slot is locked.
    if (n == 0 && anyslotlocked()) {
        textout(tt_text[108], 512, 299, 3, 7);
        textout(tt_text[109], 512, 339, 3, 7);
    }
    if (butt2(512, 564, 3, layer2, tt_text[5]) == 3) {
        savesettings(0);
        reload_menu_BG();
        ingamedir = 2;
    }
    // New is disabled (layer -1) once 10 profiles are listed. oldplayer keeps the current slot so
    // Cancel in the name entry can go back to it. If no slot is free, no entry opens.
    if (butt2(362, 564, 3, n < 10 ? layer2 : -1, tt_text[21]) == 3) {
        const int m = firstfreeslot();
        if (m > 0) {
            oldplayer = aktplayer;
            aktplayer = m;
            player[m] = "";
            eingabe = 0;
            nameerror = 0;
            playerid[m] = Rand(0, 100000);
            pop(popnewplayer);
        }
        ingame = 16;
    }
    if (butt2(662, 564, 3, layer2, tt_text[25]) == 3) {
        pop(popdeleteplayer);
        ingame = 16;
    }
    return 0;
}

// At most one key is handled per frame. Code 8 deletes, 13 confirms, and other keys are added only
// while under 12 characters and narrower than 140 in font 1.
int newplayer() {
    SetScale(1, 1);
    DrawImage(ddminipopup, 512, 369);
    textout(tt_text[21], 512, 234, 3, 4);
    textout(tt_text[22], 512, 299, 3, 7);
    const int c = GetChar();
    if (c > 0 && isslot(aktplayer)) {
        std::string& name = player[aktplayer];
        if (c == 8) {
            if (!name.empty()) {
                name.pop_back();
                eingabe--;
            }
            nameerror = 0;
        } else if (c == 13) {
            confirmname();
        } else if (namechar(c) && eingabe < 12 && textbreite(name, 1) < 140) {
            // One byte per character: the files keep the name that way.
            name += char(c);
            eingabe++;
            nameerror = 0;
        }
    }
    DrawImage(ddcreateplayer, 512, 384);
    // The cursor blinks on for 6 of every 12 frames, and only once the fade-in has finished.
    const std::string cursor = (fade == in && frame % 12 < 6) ? "_" : "";
    if (aktplayer > -1) textout(player[aktplayer] + cursor, 392, 369, 1, 1);
    // Cancel empties the typed name so the slot stays free. An entry opened because no profile was
    // active leaves none active. An entry opened from the manager's New goes back to oldplayer,
    // which can be -1, and to the manager.
    if (butt2(422, 484, 3, layer2, tt_text[4]) == 3 && isslot(aktplayer)) {
        player[aktplayer] = "";
        namingslot = 0;
        if (first == 1) {
            aktplayer = -1;
            oldplayer = -1;
            first = 0;
            ingamedir = 2;
        } else {
            aktplayer = oldplayer;
            savesettings(0);
            pop(popmanager);
            ingame = 16;
        }
    }
    if (butt2(602, 484, 3, layer2, tt_text[5]) == 3 && isslot(aktplayer)) {
        confirmname();
        reload_menu_BG();
    }
    return 0;
}

int delplayer() {
    SetScale(1, 1);
    DrawImage(ddminipopup, 512, 369);
    textout(tt_text[25], 512, 234, 3, 4);
    textout(tt_text[31], 512, 299, 3, 7);
    textout(tt_text[32], 512, 339, 3, 7);
    if (aktplayer > -1) textout(player[aktplayer], 512, 389, 3, 1);
    if (butt2(422, 484, 3, layer2, tt_text[4]) == 3) {
        pop(popmanager);
        ingame = 16;
    }
    // The emptied slot is written out at once so its file matches. The lowest remaining used slot
    // then becomes active; if there is none, no profile is active.
    if (butt2(602, 484, 3, layer2, tt_text[5]) == 3 && isslot(aktplayer)) {
        deleteplayer(aktplayer);
        saveplayer(aktplayer);
        const int i = firstusedslot();
        if (i > 0) {
            aktplayer = i;
            pop(popmanager);
            ingame = 16;
        } else {
            aktplayer = -1;
            ingamedir = 2;
        }
        savesettings(0);
    }
    return 0;
}

REG_INT(eingabe);
REG_INT(first);
REG_INT(oldplayer);
REG_INT(nameerror);

}  // namespace marindel
