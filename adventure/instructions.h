// The rules pages: the body of the instructions pop-up and its small
// 3 x 3 board diagrams.
#pragma once

namespace marindel {

extern int page;         // page 1..9 of the rules pop-up
extern int helpwanted;   // 1 when the pages were asked for from the in-game menu

// One board diagram: centre of the middle cell, item kinds a[1..9], marks
// b[1..9], moss (1) or glow colour (2..9) k[1..9], arrows p[1..12] on the
// joints, and the cell c (1..9) showing the pointer.
int drawneuner(int x, int y, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int b1,
               int b2, int b3, int b4, int b5, int b6, int b7, int b8, int b9, int k1, int k2, int k3, int k4,
               int k5, int k6, int k7, int k8, int k9, int p1, int p2, int p3, int p4, int p5, int p6, int p7,
               int p8, int p9, int p10, int p11, int p12, int c);
int showinstructions();

}  // namespace marindel
