// The interface pictures of the main menu, the pop-ups and the buttons.
#include "adventure/menu_images.h"

#include "adventure/menu.h"
#include "match3/game.h"
#include "platform/registry.h"

namespace marindel {

// These pictures are filled only by loadmenustuff, which must run before anything draws them.
Image ddcoll, ddscores, ddhelptileexpl, ddhelpstoneexpl, ddskipbuttframe, ddskipbuttfill,
    ddskipbuttempty, ddmenuborder, ddpopupmedium, ddbar, ddplayermenu, ddcreateplayer,
    ddoptionstrack, ddcheckbox, ddhook;

int loadmenustuff() {
    ddcoll3 = loadimagemid("data/UI/coll3.png");
    // The two LoadImage calls load the pictures the header marks as handled at their top-left. The
    // rest use loadimagemid.
    ddcoll = LoadImage("data/UI/coll.png");
    ddscores = loadimagemid("data/UI/scores.png");
    ddhelptileexpl = loadimagemid("data/UI/helptileexpl.png");
    ddhelpstoneexpl = loadimagemid("data/UI/helpstoneexpl.png");
    ddskipbuttframe = loadimagemid("data/UI/button72-frame.png");
    ddskipbuttfill = loadimagemid("data/UI/button72-fill.png");
    ddskipbuttempty = loadimagemid("data/UI/button72-empty.png");
    ddmenuborder = LoadImage("data/ui/menuframe.png");
    ddpopupmedium = loadimagemid("data/UI/popupmedium.png");
    ddbar = loadimagemid("data/UI/bar.png");
    ddplayermenu = loadimagemid("data/UI/playermenu.png");
    ddcreateplayer = loadimagemid("data/ui/createplayer.png");
    ddoptionstrack = loadimagemid("data/UI/optionstrack.png");
    ddcheckbox = loadimagemid("data/UI/cb.png");
    ddhook = loadimagemid("data/UI/h.png");
    // ddbutt2 slots 1..4 and 9 come from the shared button pictures. Slots 5..7 come from
    // gtbutt1..3 (k − 4); for example, slot 6 loads gtbutt2.png.
    for (int k : {1, 2, 3, 4, 9}) ddbutt2[k] = loadimagemid("data/UI/button" + Str(k) + ".png");
    for (int k = 5; k <= 7; k++) ddbutt2[k] = loadimagemid("data/texts/gtbutt" + Str(k - 4) + ".png");
    // ddbutt3 loads button1, button2 and button4 a second time, separately from ddbutt2, and adds
    // 6..8.
    for (int k : {1, 2, 4, 6, 7, 8}) ddbutt3[k] = loadimagemid("data/UI/button" + Str(k) + ".png");
    // Only slot 25 of the 50 is loaded here.
    ddbutt[25] = loadimagemid("data/ui/bnmove2.png");
    return 0;
}

REG_IMAGE(ddcoll);
REG_IMAGE(ddscores);
REG_IMAGE(ddhelptileexpl);
REG_IMAGE(ddhelpstoneexpl);
REG_IMAGE(ddskipbuttframe);
REG_IMAGE(ddskipbuttfill);
REG_IMAGE(ddskipbuttempty);
REG_IMAGE(ddmenuborder);
REG_IMAGE(ddpopupmedium);
REG_IMAGE(ddbar);
REG_IMAGE(ddplayermenu);
REG_IMAGE(ddcreateplayer);
REG_IMAGE(ddoptionstrack);
REG_IMAGE(ddcheckbox);
REG_IMAGE(ddhook);

}  // namespace marindel
