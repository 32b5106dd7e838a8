// The champions list: the profiles ranked by how far they have come.
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/buttons.h"
#include "shell/fonter.h"

namespace marindel {

// Rows 1..16 with row 0 unused. sortchamps fills at most 15 rows, one per profile slot.
std::string champ[17];
int champl[17], champp[17];

// The list is rebuilt from scratch by scanning next levels from 121 down to 0. Profiles on the
// same level keep slot order, and slots whose next level falls outside 0..121 are left out. The
// shown level is the next level minus one: next level 37 shows 36.
int sortchamps() {
    for (int r = 1; r <= 16; r++) {
        champ[r] = "";
        champl[r] = -1;
        champp[r] = 0;
    }
    int nr = 0;
    for (int l = 121; l >= 0; l--) {
        for (int s = 1; s <= 15; s++) {
            if (playernextlevel[s] != l) continue;
            nr++;
            champ[nr] = player[s];
            champl[nr] = l - 1;
            champp[nr] = playerpoints[s];
        }
    }
    return 0;
}

int champions() {
    // The list is re-sorted on every frame the pop-up draws, so it always follows the current
    // profiles.
    sortchamps();
    DrawImage(ddpopupmedium, 512, 384);
    textout(tt_text[386], 512, 158, 3, 4);
    textout(tt_text[387], 322, 198, 3, 7);
    textout(tt_text[388], 454, 198, 3, 7);
    textout(tt_text[390], 617, 198, 3, 7);
    textout(tt_text[389], 692, 198, 3, 7);
    DrawImage(ddscores, 512, 392);
    // Only the first seven rows are drawn, 46 px apart from y 238 to 514.
    for (int r = 1; r <= 7; r++) {
        const float y = float(238 + 46 * (r - 1));
        textout(Str(r), 318, y, 3, 1);
        // A level of 0 or −1 shows dashes. This covers unused rows and profiles still on level 1,
        // such as empty slots reset by deleteplayer.
        if (champl[r] > 0) {
            textout(champ[r], 363, y, 1, 2);
            textout(Str(champp[r]), 653, y, 2, 2);
            textout(Str(champl[r]), 718, y, 2, 2);
        } else {
            textout("---", 363, y, 1, 2);
            textout("---", 653, y, 2, 2);
            textout("---", 718, y, 2, 2);
        }
    }
    if (butt2(512, 586, 3, layer2, tt_text[5]) == 3) {
        // Clearing loserun stops the main menu from reopening the list, and ingamedir 2 starts the
        // fade-out.
        rank = 0;
        loserun = 0;
        ingamedir = 2;
    }
    return 0;
}

REG_TABLE_STRING(champ, 17);
REG_TABLE_INT(champl, 17);
REG_TABLE_INT(champp, 17);

}  // namespace marindel
