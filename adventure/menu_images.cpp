// The interface pictures of the main menu, the pop-ups and the buttons.
#include "adventure/menu_images.h"

#include "adventure/menu.h"
#include "platform/registry.h"

namespace marindel {

Image ddcoll3, ddcoll, ddscores, ddhelptileexpl, ddhelpstoneexpl, ddskipbuttframe, ddskipbuttfill,
    ddskipbuttempty, ddmenuborder, ddpopupmedium, ddbar, ddplayermenu, ddcreateplayer,
    ddoptionstrack, ddcheckbox, ddhook;

static Image loadmid(const std::string& path) {
    Image img = LoadImage(path);
    MidHandleImage(img);
    return img;
}

int loadmenustuff() {
    ddcoll3 = loadmid("data/UI/coll3.png");
    ddcoll = LoadImage("data/UI/coll.png");
    ddscores = loadmid("data/UI/scores.png");
    ddhelptileexpl = loadmid("data/UI/helptileexpl.png");
    ddhelpstoneexpl = loadmid("data/UI/helpstoneexpl.png");
    ddskipbuttframe = loadmid("data/UI/button72-frame.png");
    ddskipbuttfill = loadmid("data/UI/button72-fill.png");
    ddskipbuttempty = loadmid("data/UI/button72-empty.png");
    ddmenuborder = LoadImage("data/ui/menuframe.png");
    ddpopupmedium = loadmid("data/UI/popupmedium.png");
    ddbar = loadmid("data/UI/bar.png");
    ddplayermenu = loadmid("data/UI/playermenu.png");
    ddcreateplayer = loadmid("data/ui/createplayer.png");
    ddoptionstrack = loadmid("data/UI/optionstrack.png");
    ddcheckbox = loadmid("data/UI/cb.png");
    ddhook = loadmid("data/UI/h.png");
    for (int k : {1, 2, 3, 4, 9}) ddbutt2[k] = loadmid("data/UI/button" + Str(k) + ".png");
    for (int k = 5; k <= 7; k++) ddbutt2[k] = loadmid("data/texts/gtbutt" + Str(k - 4) + ".png");
    for (int k : {1, 2, 4, 6, 7, 8}) ddbutt3[k] = loadmid("data/UI/button" + Str(k) + ".png");
    ddbutt[25] = loadmid("data/ui/bnmove2.png");
    return 0;
}

#define REG_IMAGE(name, ...) MARINDEL_REG(name, ::marindel::GlobalType::Image, __VA_ARGS__)
REG_IMAGE(ddcoll3);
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
