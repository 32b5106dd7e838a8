// The bot: plays a level through the real input path only. It reads the
// board from the game's globals, chooses a move and sends pointer moves and
// presses as a player would:
//   chains: press on the first member, visit each member for 2 frames, release;
//   groups: one fresh press on a member;
//   swaps:  press the item, release, press its neighbour, release, wait for the slide;
//   a bomb: pressed alone, in every move type.
// It moves only on a settled board, and reports when a level makes no
// progress over 2000 settled frames.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "match3/game_play.h"
#include "platform/platform.h"
#include "shell/marindel.h"
#include "tools/harness.h"

using namespace marindel;

namespace harness {

namespace {

struct Step {
    int frame;          // bot frame at which to act
    int x, y;           // pointer position (-1: leave it)
    int button;         // 1 press, 0 release, -1 unchanged
};

struct Move {
    std::vector<int> items;  // members in order (a bomb alone: one item; a group: the pressed one first)
    long score = 0;
    std::string key;
};

struct BotState {
    std::vector<Step> plan;
    int planStart = 0;
    bool busy = false;
    int lastPoints = -1;
    int settledIdle = 0;       // settled frames since the last progress
    int worstIdle = 0;
    bool stuck = false;
    int moves = 0;
    int level = 0, movetype = 0;
    int pendingPoints = -1;    // points when the last move was sent
    std::string pendingKey;
    std::set<std::string> failed;  // moves that did nothing since the last progress
    bool down = false;
    int mossclearedlevel = 0;  // level whose moss the bot has seen cleared
};

BotState bot;

bool onboard() { return show == game && aktplayer >= 1 && aktplayer <= 15; }

bool ready() {
    return gamerun > 150 && ingame == 0 && marindel::pause == -1 && winrun == 0 && swapping == 0 && purunning == 0 &&
           gt3swap == 0 && gt3partner2 == 0 && boardsettled() == 1;
}

bool ordinary(int k) { return k >= 1 && k <= 5; }

int cellof(int i) { return itemcell[i]; }
bool mossy(int i) { return cellof(i) > 0 && cellmoss[cellof(i)] == 1; }

// Stones and doors next to item i.
int obstaclesnear(int i) {
    int n = 0;
    for (int j = 1; j <= maxitem; j++)
        if ((itema[j] == 7 || itema[j] == 18) && itemdir(i, j) > 0) n += itemnew[j] > 1 ? 2 : 1;
    return n;
}

// Pearls above item i in its column: removing i brings them nearer the
// floor, and frees the cells they cover (moss under a pearl weighs more).
long pearlsabove(int i) {
    long n = 0;
    for (int j = 1; j <= maxitem; j++)
        if (itema[j] == 6 && itemx[j] == itemx[i] && itemy[j] < itemy[i]) n += mossy(j) ? 30 : 1;
    return n;
}

// Mossy items that removing item i gives new neighbours (i lies at or below
// a side neighbour, or below the mossy item, which then moves off its cell).
long mossstir(int i) {
    long n = 0;
    for (int j = 1; j <= maxitem; j++) {
        if (!mossy(j)) continue;
        int dx = std::abs(itemx[j] - itemx[i]);
        if ((dx == 48 && itemy[i] >= itemy[j]) || (dx == 0 && itemy[i] > itemy[j])) n++;
    }
    return n;
}

// The value of removing these members (and what bombs among them blast).
long valueof(const std::vector<int>& members, bool bombalone) {
    std::set<int> hit(members.begin(), members.end());
    for (int m : members)
        if (itema[m] == 10)
            for (int j = 1; j <= maxitem; j++) {
                if (itema[j] < 1 || itema[j] > 998 || itema[j] == 6 || itemy[j] <= 60 || itemx[j] <= 30) continue;
                double dx = itemx[j] - itemx[m], dy = itemy[j] - itemy[m];
                if (int(std::sqrt(dx * dx + dy * dy)) < 110) hit.insert(j);
            }
    long moss = 0, obst = 0, pearls = 0, stir = 0;
    for (int j : hit) {
        moss += mossy(j);
        obst += obstaclesnear(j) + (itema[j] == 7 || itema[j] == 18 ? 2 : 0);
        pearls += pearlsabove(j);
        stir += mossstir(j);
    }
    long s = moss * 100000 + obst * 1000 + pearls * 600 + stir * 100;
    size_t n = bombalone ? 3 : members.size();
    if (!bombalone && n >= 5 && itema[members[0]] == 4 && (itema[members[1]] == 4 || itema[members[1]] == 10)) s += 500;
    s += long(n) * 10 + long(hit.size());
    return s;
}

std::string keyof(const std::vector<int>& items) {
    std::string k;
    for (int i : items) k += std::to_string(itemx[i]) + "," + std::to_string(itemy[i]) + ";";
    return k;
}

std::vector<int> neighbours(int i) {
    std::vector<int> out;
    for (int j = 1; j <= maxitem; j++)
        if (itema[j] > 0 && itema[j] < 999 && itemcell[j] > 0 && itemdir(i, j) > 0) out.push_back(j);
    return out;
}

// Chains: the best path found from every start within a search budget.
void chainmoves(std::vector<Move>& out) {
    for (int s = 1; s <= maxitem; s++) {
        int k = itema[s];
        if (!(ordinary(k) || k == 12) || itemcell[s] == 0) continue;
        std::vector<int> path{s}, best;
        long bestscore = -1;
        int budget = 3000;
        std::vector<char> in(501, 0);
        in[s] = 1;
        auto dfs = [&](auto&& self, int kind) -> void {
            if (--budget < 0) return;
            if (path.size() >= 3) {
                long v = valueof(path, false);
                if (v > bestscore) bestscore = v, best = path;
            }
            if (path.size() >= 12) return;
            for (int j : neighbours(path.back())) {
                int kj = itema[j];
                if (in[j]) continue;
                bool joker = kj == 10 || kj == 12;
                if (!joker && !(kind == 0 || kj == kind)) continue;
                if (!joker && !ordinary(kj)) continue;
                in[j] = 1;
                path.push_back(j);
                self(self, kind == 0 && !joker ? kj : kind);
                path.pop_back();
                in[j] = 0;
            }
        };
        dfs(dfs, k == 12 ? 0 : k);
        if (bestscore >= 0) out.push_back({best, bestscore, keyof(best)});
    }
}

// Groups: every connected area of one kind with three or more items.
void groupmoves(std::vector<Move>& out) {
    std::vector<char> seen(501, 0);
    for (int s = 1; s <= maxitem; s++) {
        int k = itema[s];
        if (seen[s] || !(ordinary(k) || k == 12) || itemcell[s] == 0) continue;
        std::vector<int> area{s};
        seen[s] = 1;
        for (size_t q = 0; q < area.size(); q++)
            for (int j : neighbours(area[q]))
                if (!seen[j] && itema[j] == k) seen[j] = 1, area.push_back(j);
        if (area.size() < 3) continue;
        // press the member with the most same-kind neighbours (the middle of the area)
        int press = area[0], most = -1;
        for (int m : area) {
            int n = 0;
            for (int j : neighbours(m)) n += itema[j] == k;
            if (n > most) most = n, press = m;
        }
        Move mv{area, valueof(area, false), keyof({press})};
        mv.items.insert(mv.items.begin(), press);
        out.push_back(mv);
    }
}

// Swaps: every exchange of two resting ordinary neighbours that puts one of
// them in a line of three.
void swapmoves(std::vector<Move>& out) {
    auto kindat = [&](int x, int y, int a, int b) {
        for (int j = 1; j <= maxitem; j++) {
            if (itemx[j] != x || itemy[j] != y || itema[j] <= 0 || itemcell[j] == 0) continue;
            int k = j == a ? itema[b] : j == b ? itema[a] : itema[j];
            return (k == 6 || k == 7 || k == 18 || k == 999) ? -1 : k;
        }
        return -1;
    };
    auto linethrough = [&](int p, int a, int b, std::vector<int>& members) {
        int x = itemx[p], y = itemy[p], k = kindat(x, y, a, b);
        bool any = false;
        for (auto [dx, dy] : {std::pair{48, 0}, {0, 48}}) {
            int lo = 0, hi = 0;
            while (kindat(x - (lo + 1) * dx, y - (lo + 1) * dy, a, b) == k) lo++;
            while (kindat(x + (hi + 1) * dx, y + (hi + 1) * dy, a, b) == k) hi++;
            if (lo + hi + 1 >= 3) {
                any = true;
                for (int t = -lo; t <= hi; t++)
                    for (int j = 1; j <= maxitem; j++)
                        if (itemx[j] == x + t * dx && itemy[j] == y + t * dy && itema[j] > 0) members.push_back(j);
            }
        }
        return any;
    };
    for (int a = 1; a <= maxitem; a++) {
        if (!ordinary(itema[a]) || itemcell[a] == 0) continue;
        for (int b : neighbours(a)) {
            if (b < a || !ordinary(itema[b]) || itema[a] == itema[b]) continue;
            std::vector<int> members;
            bool la = linethrough(a, a, b, members), lb = linethrough(b, a, b, members);
            if (!la && !lb) continue;
            std::sort(members.begin(), members.end());
            members.erase(std::unique(members.begin(), members.end()), members.end());
            Move mv{{a, b}, valueof(members, false), ""};
            mv.key = keyof(mv.items);
            out.push_back(mv);
        }
    }
}

void bombmoves(std::vector<Move>& out) {
    for (int i = 1; i <= maxitem; i++)
        if (itema[i] == 10 && itemcell[i] > 0) out.push_back({{i}, valueof({i}, true) + 5, keyof({i})});
}

void plan(const Move& mv, int f) {
    bot.plan.clear();
    int type = gtgametype[aktplayer];
    auto at = [&](int i) { return std::pair{itemx[i], itemy[i]}; };
    if (mv.items.size() == 1 || type == 2) {
        auto [x, y] = at(mv.items[0]);
        bot.plan = {{f, x, y, -1}, {f + 1, -1, -1, 1}, {f + 2, -1, -1, 0}};
    } else if (type == 1) {
        auto [x, y] = at(mv.items[0]);
        bot.plan.push_back({f, x, y, 1});
        int t = f;
        for (size_t m = 1; m < mv.items.size(); m++) {
            t += 2;
            auto [mx2, my2] = at(mv.items[m]);
            bot.plan.push_back({t, mx2, my2, -1});
        }
        bot.plan.push_back({t + 2, -1, -1, 0});
    } else {
        auto [ax, ay] = at(mv.items[0]);
        auto [bx, by] = at(mv.items[1]);
        bot.plan = {{f, ax, ay, 1}, {f + 1, -1, -1, 0}, {f + 2, bx, by, 1}, {f + 3, -1, -1, 0}};
    }
    bot.busy = true;
    bot.moves++;
    if (std::getenv("MARINDEL_BOT_LOG"))
        std::printf("bot: frame %d: %s of %zu at (%d, %d)\n", f,
                    mv.items.size() == 1 ? "bomb" : type == 1 ? "chain" : type == 2 ? "group" : "swap",
                    mv.items.size() - (type == 2 && mv.items.size() > 1 ? 1 : 0), itemx[mv.items[0]], itemy[mv.items[0]]);
    bot.pendingPoints = points;
    bot.pendingKey = mv.key;
}

// ---- serving the customers: a removal serves an order with the kind of its
// last member, so moves ending in a kind that a shown order still waits for
// are preferred over moves of equal worth (moss, stones and pearls weigh more).
bool orderwants(int kind) {
    int ak = aktplayer;
    if (!ordinary(kind)) return false;
    for (int i = 1; i <= 12; i++) {
        if (ordsize[ak][i] <= 0 || ordwait[ak][i] <= 0 || ordx[ak][i] <= 30) continue;
        for (int j = 1; j <= 6; j++)
            if (pof[ak][i][j] == kind && pofserve[ak][i][j] == 0) return true;
    }
    return false;
}

long orderbonus(const Move& m, int type) {
    if (m.items.size() < 2) return 0;
    bool wanted = type == 1   ? orderwants(itema[m.items.back()])
                  : type == 2 ? orderwants(itema[m.items[0]])
                              : orderwants(itema[m.items[0]]) || orderwants(itema[m.items[1]]);
    return wanted ? 300 : 0;
}

void choose(int f) {
    std::vector<Move> moves;
    int type = gtgametype[aktplayer];
    if (type == 1) chainmoves(moves);
    if (type == 2) groupmoves(moves);
    if (type == 3) swapmoves(moves);
    bombmoves(moves);
    for (Move& m : moves) m.score += orderbonus(m, type);
    const Move* best = nullptr;
    for (const Move& m : moves)
        if (!bot.failed.count(m.key) && (!best || m.score > best->score)) best = &m;
    if (best) plan(*best, f);
}

// Sends the steps of the plan that fall on this frame.
void runsteps(int f) {
    for (const Step& s : bot.plan) {
        if (s.frame != f) continue;
        if (s.x >= 0) InjectMouseMove(s.x, s.y);
        if (s.button >= 0) {
            InjectMouseButton(1, s.button == 1);
            bot.down = s.button == 1;
        }
    }
    if (bot.plan.empty() || f >= bot.plan.back().frame) {
        bot.busy = false;
        bot.plan.clear();
    }
}

}  // namespace

void BotBeforeFrame(int f) {
    if (!onboard()) return;
    bot.level = level;
    bot.movetype = gtgametype[aktplayer];
    if (BotPictureLevel()) {
        BotPictureFrame();
        return;
    }
    if (gamerun > 150 && winrun == 0 && mosscount == 0 && bot.mossclearedlevel != level) {
        bot.mossclearedlevel = level;
        std::printf("bot: all moss cleared on level %d at frame %d\n", level, f);
    }
    if (bot.busy) {
        runsteps(f);
        return;
    }
    // a won level: press the continue button, then OK on the trophy pop-up
    if (winrun > 0) {
        if (bot.down) {
            InjectMouseButton(1, false);
            bot.down = false;
            return;
        }
        if (marindel::pause != -1) return;
        bool cont = winrun > 360 && winrun < 500 && ingame == 0;
        bool trophy = ingameshow == poptrophywin && ingame == 16 && ingamedir == 1;
        if (cont || trophy) {
            InjectMouseMove(512, cont ? 580 : 564);
            InjectMouseButton(1, true);
            bot.down = true;
        }
        return;
    }
    if (bot.down) {
        InjectMouseButton(1, false);
        bot.down = false;
    }
    if (!ready()) return;
    // a swap partner left chosen by an unfinished swap: press it again to drop it
    if (gtgametype[aktplayer] == 3 && gt3partner1 > 0) {
        bot.plan = {{f, itemx[gt3partner1], itemy[gt3partner1], 1}, {f + 1, -1, -1, 0}};
        bot.busy = true;
        runsteps(f);
        return;
    }

    // progress is points earned; a move that earned nothing is not tried
    // again until something changes
    if (bot.pendingPoints >= 0) {
        if (points == bot.pendingPoints) bot.failed.insert(bot.pendingKey);
        bot.pendingPoints = -1;
    }
    if (points != bot.lastPoints) {
        bot.lastPoints = points;
        bot.settledIdle = 0;
        bot.failed.clear();
    } else {
        bot.settledIdle++;
        bot.worstIdle = std::max(bot.worstIdle, bot.settledIdle);
        if (bot.settledIdle > 2000 && !bot.stuck) {
            bot.stuck = true;
            std::printf("bot: no progress over 2000 settled frames on level %d (move type %d)\n", level, bot.movetype);
        }
    }
    choose(f);
    if (bot.busy) runsteps(f);
}

int BotMoves() { return bot.moves; }
bool BotStuck() { return bot.stuck; }

void BotReport() {
    std::printf("bot: level %d, move type %d: %d moves, points %d, moss left %d, longest settled wait %d%s\n", bot.level,
                bot.movetype, bot.moves, points, mosscount, bot.worstIdle, bot.stuck ? ", STUCK" : "");
}

}  // namespace harness
