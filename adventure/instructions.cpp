// The rules pages: nine illustrated pages on the big pop-up canvas, shown
// at the start of the first seven levels and from the in-game menu's help.
#include "adventure/instructions.h"

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "platform/registry.h"
#include "shell/buttons.h"
#include "shell/fonter.h"
#include "shell/loading.h"

namespace marindel {

// Draws the rules pop-up. showinstructions paints the big canvas, lets drawpage render the page
// held in page, then resets alpha, scale, rotation and blend before it draws its buttons. Each
// page combines text lines taken from tt_text by number, fixed Diagram values unpacked into
// drawneuner's 3 x 3 boards, and loose pictures. The OK button moves from page 1 to page 2 when
// gamerun is 36 and otherwise sets ingamedir to 2. The back and forward buttons appear only when
// helpwanted is 1 and gamerun is not 36.
int page = 0;
int helpwanted = 0;

// Cells are laid out row by row with a 48-pixel pitch: cell n sits in column (n-1)%3 and row
// (n-1)/3 around the centre, so cell 1 is at (x-48, y-48), cell 5 at (x, y) and cell 9 at (x+48,
// y+48). Layers are drawn back to front: borders, cells, moss, glows, items, marks, arrows, then
// the pointer.
int drawneuner(int x, int y, int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int b1,
               int b2, int b3, int b4, int b5, int b6, int b7, int b8, int b9, int k1, int k2, int k3, int k4,
               int k5, int k6, int k7, int k8, int k9, int p1, int p2, int p3, int p4, int p5, int p6, int p7,
               int p8, int p9, int p10, int p11, int p12, int c) {
    const int a[10] = {0, a1, a2, a3, a4, a5, a6, a7, a8, a9};
    const int b[10] = {0, b1, b2, b3, b4, b5, b6, b7, b8, b9};
    const int k[10] = {0, k1, k2, k3, k4, k5, k6, k7, k8, k9};
    const int p[13] = {0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12};
    int cx[10], cy[10];
    for (int n = 1; n <= 9; n++) {
        cx[n] = x + 48 * ((n - 1) % 3 - 1);
        cy[n] = y + 48 * ((n - 1) / 3 - 1);
    }
    // The caller's alpha is kept so that marks and arrows fade with it at three quarters, and so
    // that it can be restored afterwards.
    const double al = GetAlpha();
    // Picks the border picture of each cell. The centre cell 5 has 0 and gets no border.
    static const int border[10] = {0, 5, 1, 6, 3, 0, 4, 8, 2, 7};
    for (int n = 1; n <= 9; n++)
        if (border[n] > 0) DrawImage(ddcellborder[border[n]], cx[n], cy[n]);
    for (int n = 1; n <= 9; n++) DrawImage(ddcell, cx[n], cy[n]);
    for (int n = 1; n <= 9; n++)
        if (k[n] == 1) DrawImage(ddmoss, cx[n], cy[n]);
    // Values 2..9 draw a glow at half scale. Value 1 is the moss drawn above, and any other value
    // is skipped.
    SetScale(0.5, 0.5);
    for (int n = 1; n <= 9; n++)
        if (k[n] > 1 && k[n] <= 9) DrawImage(ddglo[k[n]], cx[n], cy[n]);
    SetScale(1, 1);
    for (int n = 1; n <= 9; n++)
        if (a[n] > 0 && a[n] < 30) DrawImage(dditem[1][a[n]], cx[n], cy[n]);
    SetAlpha(0.75 * al);
    for (int n = 1; n <= 9; n++)
        if (b[n] == 1) DrawImage(ddcellmark, cx[n], cy[n]);
    // joints 1..12: the two cells each one lies between
    static const int joint[13][2] = {{0, 0}, {1, 2}, {2, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 5},
                                     {5, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 9}};
    // Each arrow sits midway between its two cells. Joint 3 joins cells 1 and 4, so its arrow of
    // kind 1..6 lands at (x-48, y-24).
    for (int j = 1; j <= 12; j++) {
        if (p[j] <= 0 || p[j] > 6) continue;
        int c1 = joint[j][0], c2 = joint[j][1];
        DrawImage(ddcellarrow[p[j]], (cx[c1] + cx[c2]) / 2, (cy[c1] + cy[c2]) / 2);
    }
    SetAlpha(al);
    // The pointer is drawn at the caller's full alpha, 38 pixels right of and below the centre of
    // cell c.
    if (c >= 1 && c <= 9) DrawImage(ddcursor, cx[c] + 38, cy[c] + 38);
    return 0;
}

namespace {

// One diagram: centre, items, marks, moss/glows, arrows, pointer cell.
struct Diagram {
    int x, y;
    // These arrays start at 0 for cell 1 and joint 1, one below drawneuner's numbering.
    int a[9], b[9], k[9], p[12];
    int c;
};

void draw(const Diagram& d) {
    drawneuner(d.x, d.y, d.a[0], d.a[1], d.a[2], d.a[3], d.a[4], d.a[5], d.a[6], d.a[7], d.a[8], d.b[0], d.b[1],
               d.b[2], d.b[3], d.b[4], d.b[5], d.b[6], d.b[7], d.b[8], d.k[0], d.k[1], d.k[2], d.k[3], d.k[4],
               d.k[5], d.k[6], d.k[7], d.k[8], d.p[0], d.p[1], d.p[2], d.p[3], d.p[4], d.p[5], d.p[6], d.p[7],
               d.p[8], d.p[9], d.p[10], d.p[11], d.c);
}

// the chain along the left column and the bottom row
#define LCHAIN {0, 0, 3, 0, 0, 0, 0, 3, 0, 0, 1, 1}
// LMARKS marks cells 1, 4, 7, 8 and 9, which are exactly the cells that LCHAIN's arrows on joints
// 3, 8, 11 and 12 link.
#define LMARKS {1, 0, 0, 1, 0, 0, 1, 1, 1}
#define NONE9 {0, 0, 0, 0, 0, 0, 0, 0, 0}
#define NONE12 {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}

// Marks on cells 6 and 9, with an arrow of kind 4 on joint 10, which lies between them.
const Diagram d1A = {252, 350, {2, 1, 2, 3, 3, 1, 2, 1, 3}, {0, 0, 0, 0, 0, 1, 0, 0, 1}, NONE9,
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0}, 9};
const Diagram d1B = {512, 350, {1, 2, 3, 1, 3, 2, 1, 1, 1}, LMARKS, NONE9, LCHAIN, 9};
const Diagram d1C = {772, 350, {1, 3, 1, 3, 1, 2, 1, 2, 2}, {0, 0, 0, 0, 0, 1, 0, 1, 1}, NONE9, NONE12, 9};
const Diagram d2A = {252, 430, {3, 2, 1, 3, 1, 2, 3, 3, 3}, NONE9, {0, 1, 0, 0, 1, 0, 0, 1, 0}, NONE12, 0};
const Diagram d2B = {772, 430, {3, 2, 1, 3, 1, 2, 3, 3, 3}, LMARKS, {0, 1, 0, 0, 1, 0, 0, 3, 0}, LCHAIN, 9};
const Diagram d3A = {242, 280, {4, 2, 1, 4, 1, 2, 4, 4, 4}, LMARKS, NONE9, LCHAIN, 9};
const Diagram d3B = {782, 280, {3, 2, 1, 3, 1, 2, 10, 3, 2}, NONE9, NONE9, NONE12, 0};
// The left chain without joint 12: marks on cells 1, 4, 7 and 8, arrows on joints 3, 8 and 11, and
// the pointer on cell 8.
const Diagram d3C = {242, 480, {3, 2, 1, 3, 1, 2, 10, 3, 2}, {1, 0, 0, 1, 0, 0, 1, 1, 0}, NONE9,
                     {0, 0, 3, 0, 0, 0, 0, 3, 0, 0, 1, 0}, 8};
const Diagram d3D = {782, 480, NONE9, NONE9, {6, 2, 3, 4, 5, 6, 5, 2, 4}, NONE12, 0};
const Diagram d4A = {782, 480, {3, 2, 1, 3, 1, 2, 3, 3, 3}, {0, 0, 0, 0, 1, 0, 0, 0, 0},
                     {0, 0, 0, 1, 2, 1, 0, 0, 0}, NONE12, 5};
const Diagram d5A = {782, 480, NONE9, NONE9, {6, 2, 3, 4, 5, 6, 5, 2, 4}, NONE12, 0};
const Diagram d6A = {242, 480, {1, 2, 3, 3, 4, 1, 2, 3, 4}, NONE9, {0, 1, 0, 0, 1, 0, 0, 1, 0}, NONE12, 0};
const Diagram d6B = {782, 480, {1, 2, 3, 3, 4, 1, 2, 3, 4}, NONE9, {0, 4, 0, 0, 4, 0, 0, 4, 0}, NONE12, 0};
const Diagram d7A = {242, 480, {1, 2, 1, 3, 4, 1, 2, 3, 4}, NONE9, {0, 0, 0, 1, 1, 1, 0, 0, 0}, NONE12, 0};
const Diagram d7B = {782, 480, NONE9, NONE9, {2, 3, 2, 4, 4, 4, 2, 2, 3}, NONE12, 0};
const Diagram d8A = {252, 280, {1, 2, 3, 1, 7, 2, 1, 0, 1}, {1, 0, 0, 1, 0, 0, 1, 0, 0}, NONE9,
                     {0, 0, 3, 0, 0, 0, 0, 3, 0, 0, 0, 0}, 7};
const Diagram d8B = {772, 280, {4, 2, 3, 1, 0, 2, 2, 0, 1}, NONE9, {0, 0, 0, 0, 7, 0, 0, 0, 0}, NONE12, 0};

#undef LCHAIN
#undef LMARKS
#undef NONE9
#undef NONE12

// Draws text t of tt_text, by default at x 512 with align 3 and font 7.
void line(int t, int y, int x = 512, int align = 3, int font = 7) { textout(tt_text[t], x, float(y), align, font); }

// Stacks consecutive texts dy apart. For example, lines(146, 148, 410, 30) puts texts 146, 147 and
// 148 at y 410, 440 and 470.
void lines(int first, int last, int y0, int dy) {
    for (int t = first; t <= last; t++) line(t, y0 + dy * (t - first));
}

void heading(int t) { textout(tt_text[t], 512, 140, 3, 4); }

// Pearls of one colour, each on its glow; left three places, or all six.
void pearls(int col, int count) {
    // The first three spots lie on the left half and the last three mirror them on the right, so a
    // count of 3 fills only the left side.
    static const int spots[6][2] = {{252, 300}, {202, 265}, {182, 330}, {772, 300}, {812, 265}, {842, 330}};
    for (int i = 0; i < count; i++) {
        // The glow is shrunk to 0.15, and the scale is reset before the pearl so the pearl keeps
        // its own size.
        SetScale(0.15, 0.15);
        DrawImage(ddlogoglow, spots[i][0], spots[i][1]);
        SetScale(1, 1);
        DrawImage(ddpearl[col], spots[i][0], spots[i][1]);
    }
}

void holder(int n, int x, int y) {
    DrawImage(ddpuholderoff[n], x, y);
    DrawImage(ddpuholder[n], x, y);
}

void burst(int x, int y, double turn) {
    SetRotation(turn);
    DrawImage(ddhelptileexpl, x, y);
    SetRotation(0);
}

void flare(int x, int y) {
    SetScale(0.7, 0.7);
    DrawImage(ddbombflare, x, y);
    SetScale(1, 1);
}

// Pages 4 and 5: one power-up with its pearls and its holder.
void powerpage(int n, int head, const Diagram& d) {
    heading(head);
    line(head + 1, 190);
    lines(head + 2, head + 5, 240, 30);
    pearls(n, 6);
    holder(n, 232, 480);
    draw(d);
    if (n == 1) burst(782, 480, 0);
    lines(head + 6, head + 9, 420, 30);
}

// P is the alpha on entry and scales the fades of pages 7 and 9. A page outside 1..9 draws
// nothing.
void drawpage(double P) {
    switch (page) {
        case 1:
            heading(281);
            line(282, 190);
            line(283, 220);
            for (int col = 0; col < 3; col++) {
                const Diagram& d = col == 0 ? d1A : (col == 1 ? d1B : d1C);
                draw(d);
                static const int ys[4] = {440, 477, 507, 537};
                // Each column's four texts start at 286 + 4*col and are centred under its
                // diagram's x, so the middle column uses texts 290..293.
                for (int r = 0; r < 4; r++) line(286 + 4 * col + r, ys[r], d.x);
            }
            break;
        case 2:
            heading(141);
            for (int r = 0; r < 3; r++) line(142 + r, 210 + 30 * r, 200, 1);
            line(145, 360, 512, 3, 4);
            lines(146, 148, 410, 30);
            line(149, 530);
            SetScale(-1, 1);
            DrawImage(ddfisch[14][1], 772, 220);
            SetScale(1, 1);
            DrawImage(ddorderbubble[1], 772, 220);
            SetScale(0.8, 0.8);
            DrawImage(dditem[1][1], 772, 280);
            SetScale(1, 1);
            DrawImage(ddpofbubble, 772, 280);
            draw(d2A);
            draw(d2B);
            DrawImage(ddhelptileexpl, 772, 478);
            break;
        case 3:
            heading(171);
            line(172, 190);
            draw(d3A);
            draw(d3B);
            lines(173, 176, 240, 30);
            draw(d3C);
            draw(d3D);
            flare(734, 528);
            lines(177, 180, 410, 30);
            break;
        case 4: powerpage(1, 151, d4A); break;
        case 5: powerpage(2, 161, d5A); break;
        case 6:
        case 7: {
            // Page 6 shows power-up 3 with texts from 181, and page 7 shows power-up 4 with texts
            // from 191.
            int n = page == 6 ? 3 : 4;
            int head = page == 6 ? 181 : 191;
            heading(head);
            line(head + 1, 190);
            lines(head + 2, head + 5, 240, 30);
            pearls(n, 3);
            holder(n, 792, 280);
            if (page == 6) {
                draw(d6A);
                draw(d6B);
                flare(782, 480);
                burst(782, 528, 0);
                burst(782, 480, 90);
                burst(782, 432, 135);
            } else {
                draw(d7A);
                SetScale(0.6, 0.6);
                // Ten copies trail down and to the right, 7 pixels apart, each turned 15 degrees
                // more than the last. Alpha falls from 0.9 P at i = 1 to 0 at i = 10.
                for (int i = 1; i <= 10; i++) {
                    SetRotation(15.0 * i);
                    SetAlpha(P * (1 - 0.1 * i));
                    DrawImage(dddynamite, 252 + 7 * i, 490 + 7 * i);
                }
                SetRotation(0);
                SetAlpha(P);
                SetScale(1, 1);
                draw(d7B);
                burst(734, 480, 0);
                burst(782, 480, 90);
                burst(830, 480, 135);
            }
            lines(head + 6, head + 9, 420, 30);
            break;
        }
        case 8:
            heading(201);
            draw(d8A);
            lines(203, 207, 205, 30);
            draw(d8B);
            DrawImage(ddhelpstoneexpl, 772, 280);
            line(208, 430);
            line(209, 460);
            line(210, 500);
            holder(1, 232, 480);
            holder(4, 792, 480);
            break;
        case 9:
            heading(251);
            lines(252, 254, 200, 35);
            line(255, 460);
            line(256, 495);
            DrawImage(ddskipbuttempty, 512, 384);
            // Only the left half of the fill is shown. Its last three columns, x 511, 510 and 509,
            // are then redrawn in light blend at 1, 0.4 and 0.1 of P to give a glowing edge.
            SetViewport(0, 0, 512, 768);
            DrawImage(ddskipbuttfill, 512, 384);
            SetBlend(LIGHTBLEND);
            static const double edge[3] = {1, 0.4, 0.1};
            for (int k = 0; k < 3; k++) {
                SetViewport(511 - k, 0, 1, 768);
                SetAlpha(edge[k] * P);
                DrawImage(ddskipbuttfill, 512, 384);
            }
            // The full viewport is restored before the text and frame are drawn; otherwise they
            // would be clipped to one column.
            SetViewport(0, 0, 1024, 768);
            SetAlpha(0.4 * P);
            textout(tt_text[122], 512, 362, 3, 1);
            SetAlpha(P);
            SetBlend(ALPHABLEND);
            DrawImage(ddskipbuttframe, 512, 384);
            break;
        default: break;
    }
}

}  // namespace

int showinstructions() {
    const double P = GetAlpha();
    DrawImage(ddleinwand, 512, 384);
    drawpage(P);
    SetAlpha(P);
    SetScale(1, 1);
    SetRotation(0);
    SetBlend(ALPHABLEND);
    if (butt2(512, 610, 3, 2, tt_text[5]) == 3) {
        if (gamerun == 36 && page == 1)
            page = 2;
        else
            ingamedir = 2;
    }
    if (gamerun != 36 && helpwanted == 1) {
        // The back button gets state -1 instead of 2 on page 1 or below, and the forward button
        // gets -1 from page 8 on.
        if (butt2(312, 610, 3, page <= 1 ? -1 : 2, tt_text[102]) == 3) page -= 1;
        if (butt2(712, 610, 3, page >= 8 ? -1 : 2, tt_text[101]) == 3) page += 1;
    }
    return 0;
}

REG_INT(page);
REG_INT(helpwanted);

}  // namespace marindel
