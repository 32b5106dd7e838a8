// The interface pictures of the main menu, the pop-ups and the buttons.
#pragma once

#include "platform/platform.h"
#include "shell/buttons.h"   // ddcoll3, the pointer mask of the slider knob and the map signs

namespace marindel {

extern Image ddcoll;           // pointer mask of the board, handle at its top-left (the tip)
extern Image ddscores;         // champions table, centred
extern Image ddhelptileexpl, ddhelpstoneexpl;                     // instructions pictures
extern Image ddskipbuttframe, ddskipbuttfill, ddskipbuttempty;    // skip meter
extern Image ddmenuborder;     // menu frame, handle at its top-left
extern Image ddpopupmedium;    // medium pop-up panel, centred
extern Image ddbar, ddplayermenu;   // profile list
extern Image ddcreateplayer;   // name field
extern Image ddoptionstrack, ddcheckbox;  // options pop-up
extern Image ddhook;           // tick mark

}  // namespace marindel
