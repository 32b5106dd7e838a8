// Sound effects and music.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

// effect ids (`sound` slots)
constexpr int soundwin = 1, soundnewbest = 2, soundmark1 = 3, soundmark2 = 4, soundturnup = 5,
              soundturndown = 6, sounddo2 = 7, soundshuffle = 8, soundhint = 9, soundfailure = 10,
              soundgamebutt1 = 11, soundMO = 12, soundbutton1 = 13, soundbomb = 14, soundfailure2 = 15,
              soundpucollect = 16, soundcolorer = 17, soundflash = 18, soundmatch = 19,
              soundpuready = 20, soundenterping = 21, soundpucollect2 = 22, soundcontact = 23,
              soundtimealarm = 24, soundexplosion = 25, soundputime = 26, soundlose = 27,
              soundpuzzlematch = 28, soundpuhit = 29, soundtakepu = 30, soundpartfly = 31,
              soundglitter = 32, soundlaypart = 33, soundpustart = 34, soundstone = 35,
              soundbutt = 36, sounddoor = 37, soundblubber = 38, soundblubber2 = 39, soundmoss = 40,
              soundmmh1 = 41, soundmushroom = 42, soundhehe = 43, soundpufull = 44, soundpuno = 45,
              soundcash = 46, soundbuild = 47;

extern Sound sound[51];        // [51] effect handles, ids 3..47 in use
extern int soundpossible;      // 1 when the probe load succeeded
extern Sound music;            // the music title started last
extern int musicchannel;       // channel of the current music title
extern int soundchannel;       // channel of the effect started last
extern int musiklautsoll;      // music volume setting 0..280 (settings line 2)
extern int musiklaut;          // current music volume 0..280, follows musiklautsoll by 5 per frame
extern int soundlaut;          // effect volume setting 0..280 (settings line 3)

int initsound();
int clampvolume(int v);        // a volume brought into 0..280
Sound ownloadsound(const std::string& s, int flags);
void PlayS(int t, int x);
void playmusic(const std::string& t);
void stopmusic();
int sounds();
// True while the music keeps its full volume through the current screen
// change (menu, map and trophy room among each other, a won level fading
// out toward the map, the loading screen); false where it follows the fade.
bool musicundimmed();

}  // namespace marindel
