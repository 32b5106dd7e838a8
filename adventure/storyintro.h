// The story intro before the first level, and the story state and
// pictures it shares with the outro.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

extern int pic;          // story page, from 1
extern int picrun;       // frames on the current page, 0 when a page begins
extern int sout;         // length of the current page in frames
extern int scrolly;      // y of the parchment's centre
extern int scrollsy;     // y the parchment eases toward
extern int nebelrun;     // frames on the oil page
extern float storyalph;  // page opacity of this frame
extern float textalpha;  // text and button opacity of this frame
extern Image ddsbg1[11], ddsbg2[11];       // story backgrounds, element 1, top-left
extern Image ddstoryperg;                  // the parchment, centred
extern Image ddstoryborder;                // the frame over the whole screen, centred
extern Image ddoil;                        // one strip of spreading oil, centred
extern Image ddstorych1, ddstorych2, ddstorych3, ddstorych4;  // the four friends, centred

int loadstoryintrostuff();
int inststoryintro();
int showstoryintro();

// Shared by the intro and the outro.
int storyfishchances();                  // six chances of a fish entering
int storyeasing();                       // the parchment closes 10 % of its distance
int storypagetext(int first, int pageno, int headtext);   // heading (page 1) and four lines
int storybuttons(int nexttext);          // menu and next buttons at the text opacity
int storypageend();                      // fade-out of the text and the turn of the page

}  // namespace marindel
