// Fixture boards for the board-play tests: a board written as a table of
// tokens, one per position, laid out on the level grid from column 2 and
// row 2 on (centres at 48 i - 20, 48 j - 20).
//
// Token: item char + cell char.
//   item: 1..5 ordinary, B bomb, M mushroom, P pearl, S stone, D door,
//         . no item, - no cell at all
//   cell: m moss, . plain
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/game.h"
#include "match3/game_play.h"
#include "shell/marindel.h"

namespace play_board {

using namespace marindel;

inline int colx(int col) { return 48 * col - 20; }
inline int rowy(int row) { return 48 * row - 20; }

// A clean level state: profile 1 on level 11 (no substituted trophies),
// chains, the board empty, 200 frames into the level.
inline void ClearBoard() {
    for (int i = 0; i <= 500; i++) {
        cellx[i] = celly[i] = cella[i] = cellmoss[i] = cellglow[i] = cellfumm[i] = cellri[i] = 0;
        cellitem[i] = cellbug[i] = cellstone[i] = celldoor[i] = cellbord[i] = 0;
        itemtipp[i] = itemx[i] = itemy[i] = itema[i] = itemf[i] = itemglow[i] = itemcell[i] = 0;
        itemkaefcol[i] = itemalter[i] = itemfalldynamic[i] = itemrumble[i] = itemnew[i] = 0;
        itembef[i] = itembombspreng[i] = 0;
    }
    for (int p = 0; p <= 200; p++) fummpipe[p] = 0;
    fummcount = fummcol = letztfumm = erstfumm = abwahl = 0;
    gt3partner1 = gt3partner2 = gt3swap = gt3swapdir = gt3partner1fumm = gt3partner2fumm = 0;
    gt3swaplx1 = gt3swaply1 = gt3swaplx2 = gt3swaply2 = 0;
    aktplayer = 1;
    gtgametype[1] = 1;
    match3set[1] = 1;
    std::memset(playertrophyrun[1], 0, sizeof playertrophyrun[1]);
    anzitems[1] = anzmoss[1] = anzkaefer[1] = playerskipfill[1] = 0;
    trophywin = 0;
    level = 11;
    stage = 2;
    maxitem = 150;
    gamerun = 200;
    winrun = loserun = purunning = swapping = 0;
    inruhe = 1;
    ingame = 0;
    marindel::pause = -1;
    points = 0;
    nixdo = 0;
    geholfen = 0;
    zugpointer = zugpointer2 = zugpointer3 = 0;
    doorcheck = 0;
    mosssoundx = stonesoundx = doorsoundx = -1;
    leftdown = leftdowncount = 0;
}

// Lays the rows out from the top-left position (column 2, row 2). Items
// take slots 1, 2, ... in reading order, are at rest and bound to their cell.
inline void Board(const std::vector<std::string>& rows) {
    ClearBoard();
    int c = 0, it = 0;
    for (size_t r = 0; r < rows.size(); r++) {
        std::vector<std::string> tokens;
        size_t pos = 0;
        const std::string& row = rows[r];
        while (pos < row.size()) {
            while (pos < row.size() && row[pos] == ' ') pos++;
            if (pos >= row.size()) break;
            tokens.push_back(row.substr(pos, 2));
            pos += 2;
        }
        for (size_t k = 0; k < tokens.size(); k++) {
            char ic = tokens[k][0], cc = tokens[k].size() > 1 ? tokens[k][1] : '.';
            if (ic == '-') continue;
            int x = colx(int(k) + 2), y = rowy(int(r) + 2);
            c++;
            cella[c] = 1;
            cellx[c] = x;
            celly[c] = y;
            cellmoss[c] = cc == 'm';
            if (ic == '.') continue;
            int kind = 0;
            switch (ic) {
                case 'B': kind = 10; break;
                case 'M': kind = 12; break;
                case 'P': kind = 6; break;
                case 'S': kind = 7; cellstone[c] = 1; break;
                case 'D': kind = 18; celldoor[c] = 1; break;
                default: kind = ic - '0';
            }
            it++;
            itema[it] = kind;
            itemx[it] = x;
            itemy[it] = y;
            itemkaefcol[it] = kind == 6 ? 1 : -1;
            itemnew[it] = 1;
            itemcell[it] = c;
            cellitem[c] = it;
        }
    }
}

// The item slot at a board position (column and row counted from 2), 0 none.
inline int At(int col, int row) {
    for (int i = 1; i <= 150; i++)
        if (itema[i] > 0 && itemx[i] == colx(col) && itemy[i] == rowy(row)) return i;
    return 0;
}

// Hands a selection to the removal and runs it.
inline void Remove(const std::vector<int>& members) {
    for (size_t p = 0; p < members.size(); p++) {
        fummpipe[p + 1] = members[p];
        itembef[members[p]] = 1;
        cellfumm[itemcell[members[p]]] = 1;
    }
    fummcount = int(members.size());
    abwahl = 1;
    remove_items();
}

// Items that wait above the board (new items falling in).
inline int NewItems() {
    int n = 0;
    for (int i = 1; i <= 150; i++)
        if (itema[i] > 0 && itemy[i] == -20) n++;
    return n;
}

inline int NewItemsInColumn(int x) {
    int n = 0;
    for (int i = 1; i <= 150; i++)
        if (itema[i] > 0 && itemy[i] == -20 && itemx[i] == x) n++;
    return n;
}

}  // namespace play_board
