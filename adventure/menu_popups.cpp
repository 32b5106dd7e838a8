// The pop-up layer: at most one pop-up lies over the screen, named by its
// id; it fades in and out over 16 frames and one pop-up replaces another.
#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

int ingameshow = 0;
int ingame = 0;
int ingamedir = 0;
int layer = 0;
int soundbuttonhold = 0;
int musikbuttonhold = 0;
int namingslot = 0;

// The bodies in the order the layer tests them each frame. The tests are
// independent: a body that switches to an id further down this list is
// followed by the new body in the same frame, one that switches to an id
// further up shows it from the next frame.
const PopupBody popupbodies[23] = {
    {popingame, showingamem},        {popquit, showquit},
    {popresume, resumegame},         {popstage, showmapstage},
    {popnewplayer, newplayer},       {popdeleteplayer, delplayer},
    {popmanager, manager},           {popchamp, champions},
    {popcredits, credits},           {popoptions, ingameoptions},
    {poppicturehelp, showpicturehelp}, {poptrophyhelp, showtrophyhelp},
    {popstoneset, showstoneset},     {popskipfull, showskipfull},
    {poptrophywin, showtrophywin},   {popnewgame, newgame},
    {popinstructions, showinstructions}, {popleveloutro, showleveloutro},
    {popbgshowend, showbgend},       {popadventurehelp, adventurehelp},
    {popminiintro, showminiintro},   {popminioutro, showminioutro},
    {popskip, showskip},
};

// A name entry left without OK or Cancel (the window closed, another
// pop-up opened over it) ends as its Cancel would, so no nameless profile
// is ever active or stored.
static void dropunconfirmedname() {
    if (namingslot < 1 || namingslot > 15) return;
    player[namingslot] = "";
    aktplayer = first == 1 ? -1 : oldplayer;
    first = 0;
    eingabe = 0;
    namingslot = 0;
}

int pop(int w) {
    if (w != popnewplayer) dropunconfirmedname();
    if (w == popmanager) managerentries();
    if (w == popquit) {
        if (show > 0 && aktplayer > -1) saveplayer(aktplayer);
        savesettings(0);
    }
    if (w == popnewplayer) namingslot = aktplayer;
    soundbuttonhold = 0;
    musikbuttonhold = 0;
    PlayS(soundturnup, 512);
    ingame = 1;
    ingamedir = 1;
    ingameshow = w;
    return 0;
}

int showingamemenu() {
    const double a = GetAlpha();
    if (ingame == 0) {
        ingameshow = 0;
    } else {
        if (ingamedir == 1 && ingame < 16) ingame++;
        if (ingamedir == 2) ingame--;
        SetAlpha(a * double(ingame) / 16.0);
        for (const PopupBody& b : popupbodies)
            if (ingameshow == b.id) b.body();
    }
    SetAlpha(a);
    return 0;
}

REG_INT(ingameshow);
REG_INT(ingame);
REG_INT(ingamedir);
REG_INT(layer);
REG_INT(soundbuttonhold);
REG_INT(musikbuttonhold);
REG_INT(namingslot);

}  // namespace marindel
