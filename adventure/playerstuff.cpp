// Player profiles: the profile files, the two resets and the adventure
// champions file.
#include "adventure/playerstuff.h"

#include <vector>

#include "adventure/map.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/marindel.h"

namespace marindel {

int aktplayer = 0;
int adventure = 0;
std::string player[17];
int playerset[17], playerid[17], playerpoints[17];
int playergsolved[17][6];
int playertrials[17], playertrialsad[17], adload[17], adloadpoints[17], playertime[17], siscroll[17],
    adscroll[17], playerfinished[17], anzmoss[17], anzkaefer[17], anzitems[17];
int cellloadstone[17][501], cellloaddoor[17][501], cellloadmoss[17][501];
int itemloadx[17][501], itemloady[17][501], itemloada[17][501], itemloadkaefcol[17][501];
int playerpusoll[17][8], playerpu[17][8];
int siloadpoints[17], playerendlessrun[17], playerarrowrun[17], playertimesoll[17], playerhelp[17],
    adlevel[17], miniload[17], playersinglepoints[17], playernextlevel[17], playerskipfill[17],
    playerresumelevel[17], sigametype[17];
std::string adchamp[16];
int adscore[16], adchlevel[16];
int rank = 0;
int pof[17][23][7], pofserve[17][23][7];
int playerorderrun[17][23], playerorderrundir[17][23], playerorderprev[17][23], playerorderclient[17][23],
    playerorderpartner[17][23];
int playerordercount[17], playerordersolved[17];
int playerordercoin[17][23][7];
int playermoney[17], playermoneyaktlevel[17];
int ordx[17][23], ordy[17][23], ordsize[17][23], ordwait[17][23];
float pofx[23][7], pofy[23][7];
int entry[16];
int playertrophyrun[17][31];
int gtgametype[17];
int mahjonggset[17], match3set[17], playersutip[17], playersufail[17];


namespace {

constexpr int slotints = 4101;   // integers of one slot in its file, before the name length

bool isslot(int i) { return i >= 1 && i <= 15; }

std::string profilefile(int i) { return userpath + "players" + Str(i) + ".ppp"; }

// Every integer of slot i, in the order of the profile file.
template <class F>
void eachfield(int i, F&& f) {
    int* singles[] = {&gtgametype[i], &mahjonggset[i], &match3set[i], &playersutip[i], &playersufail[i],
                      &adlevel[i], &miniload[i], &sigametype[i], &adload[i], &playertrials[i],
                      &playertrialsad[i], &playerid[i], &playertimesoll[i], &playertime[i], &playerhelp[i],
                      &playerpoints[i], &playernextlevel[i], &playerset[i], &playerarrowrun[i],
                      &playerendlessrun[i], &playersinglepoints[i], &adloadpoints[i], &siloadpoints[i],
                      &adscroll[i], &siscroll[i], &playerfinished[i], &anzitems[i], &anzmoss[i],
                      &anzkaefer[i], &playermoney[i], &playermoneyaktlevel[i], &playerskipfill[i]};
    for (int* v : singles) f(*v);
    for (int t = 1; t <= 30; t++) f(playertrophyrun[i][t]);
    f(playerordercount[i]);
    f(playerordersolved[i]);
    for (int j = 1; j <= 12; j++) {
        f(ordsize[i][j]);
        f(ordx[i][j]);
        f(ordy[i][j]);
        f(ordwait[i][j]);
        for (int k = 1; k <= 6; k++) {
            f(pof[i][j][k]);
            f(pofserve[i][j][k]);
            f(playerordercoin[i][j][k]);
        }
        f(playerorderrun[i][j]);
        f(playerorderrundir[i][j]);
        f(playerorderprev[i][j]);
        f(playerorderclient[i][j]);
        f(playerorderpartner[i][j]);
    }
    for (int c = 1; c <= 200; c++) {
        f(cellloadmoss[i][c]);
        f(cellloadstone[i][c]);
        f(cellloaddoor[i][c]);
        f(itemloadx[i][c]);
        f(itemloady[i][c]);
        f(itemloada[i][c]);
        f(itemloadkaefcol[i][c]);
    }
    for (int u = 1; u <= 7; u++) f(playerpusoll[i][u]);
    for (int n = 1; n <= 100; n++) {
        f(mksx[i][n]);
        f(mksy[i][n]);
        f(mkx[i][n]);
        f(mky[i][n]);
        f(mklx[i][n]);
        f(mkly[i][n]);
        f(mkf[i][n]);
        f(mkm[i][n]);
        f(mkmarkrun[i][n]);
        f(mkmarkdir[i][n]);
        f(mklay[i][n]);
    }
    f(kachfumm[i]);
    f(zweitfumm[i]);
    for (int n = 1; n <= 100; n++) {
        f(px[i][n]);
        f(py[i][n]);
        f(pzx[i][n]);
        f(pzy[i][n]);
        f(pstat[i][n]);
        f(pz[i][n]);
        f(prestx[i][n]);
        f(presty[i][n]);
        f(prestsx[i][n]);
        f(prestsx2[i][n]);
        f(presthold[i][n]);
        f(prestfumm[i][n]);
    }
    f(anzrest[i]);
    f(anzpuz[i]);
    f(puzhang[i]);
    f(pzzz[i]);
}

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }
int clampto(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Orders as the level screen leaves them: sizes 1..3, customers that are
// fish kinds, positions holding a wanted (1..5) or an arrived (101..105) kind.
bool ordersplausible(int i) {
    for (int j = 1; j <= 12; j++) {
        if (!within(ordsize[i][j], 0, 3) || !within(playerorderclient[i][j], 0, 20)) return false;
        for (int k = 1; k <= 6; k++) {
            int a = pof[i][j][k];
            if (!within(a, 0, 5) && !within(a, 101, 105)) return false;
        }
    }
    return true;
}

bool picturegameplausible(int i) {
    if (!within(kachfumm[i], 0, 100) || !within(zweitfumm[i], 0, 100)) return false;
    if (!within(anzpuz[i], 0, 100) || !within(anzrest[i], 0, 100) || !within(puzhang[i], 0, 100)) return false;
    for (int n = 1; n <= 100; n++) {
        if (!within(mkf[i][n], 0, 10) || !within(mkmarkrun[i][n], 0, 6) || !within(mkmarkdir[i][n], 0, 2) ||
            !within(mklay[i][n], 0, 1))
            return false;
        if (!within(pstat[i][n], 0, 4) || !within(presthold[i][n], 0, 100) || !within(prestfumm[i][n], 0, 5))
            return false;
    }
    return true;
}

// A damaged or edited file must not steer the game outside its tables:
// values that pick a picture, a level or a move type come back into their
// ranges, and a saved level the game could not have written is dropped
// (the level then starts afresh).
void normaliseslot(int i) {
    if (!within(gtgametype[i], 1, 3)) gtgametype[i] = 3;
    if (!within(match3set[i], 1, 3)) match3set[i] = 1;
    adlevel[i] = clampto(adlevel[i], 0, 120);
    playernextlevel[i] = clampto(playernextlevel[i], 1, 121);
    for (int t = 1; t <= 30; t++) playertrophyrun[i][t] = clampto(playertrophyrun[i][t], 0, 20);
    if (adload[i] != 0 && !ordersplausible(i)) adload[i] = 0;
    if (miniload[i] != 0 && !picturegameplausible(i)) miniload[i] = 0;
}

// What a first start writes: an empty profile with zeroed picture games.
void freshslot(int i) {
    eachfield(i, [](int& v) { v = 0; });
    deleteplayer(i);
}

// Slots whose file exists but could not be read: never written this run.
bool slotlocked[17];
// Slots whose file was short: kept aside under another name before the
// slot's first save.
bool slotdamaged[17];

// "players3.ppp" -> "players3.ppp.damaged", or ".damaged2", ... when taken.
void keepdamagedfile(int i) {
    std::string base = profilefile(i) + ".damaged";
    std::string target = base;
    for (int n = 2; FileExists(target) && n < 1000; n++) target = base + Str(n);
    if (!FileExists(target)) RenameFile(profilefile(i), target);
}

void readslot(int i) {
    slotlocked[i] = false;
    slotdamaged[i] = false;
    int f = ReadFile(profilefile(i));
    if (f == 0) {
        freshslot(i);
        // A file that is there but cannot be read is left as it is.
        slotlocked[i] = FileExists(profilefile(i));
        if (slotlocked[i])
            savefileproblem(profilefile(i), "cannot be read (" + LastFileError() +
                                                "): its profile slot stays unused and the file untouched this run");
        return;
    }
    std::vector<int> v;
    v.reserve(slotints);
    for (int k = 0; k < slotints; k++) v.push_back(ReadInt(f));
    bool whole = !Eof(f);  // the name length starts inside the file
    int len = ReadInt(f);
    std::string name = len > 0 ? ReadString(f, len) : "";
    CloseFile(f);
    if (!whole) {
        freshslot(i);
        slotdamaged[i] = true;
        savefileproblem(profilefile(i), "is cut short: its profile slot starts empty, and the file is kept as " +
                                            profilefile(i) + ".damaged when the slot is saved");
        return;
    }
    size_t k = 0;
    eachfield(i, [&](int& x) { x = v[k++]; });
    player[i] = Trim(name);
    normaliseslot(i);
}

// The parts of a profile that both resets put back to their start.
void clearadventure(int i) {
    adlevel[i] = 0;
    miniload[i] = 0;
    adload[i] = 0;
    playertrialsad[i] = 3;
    playertimesoll[i] = 0;
    playertime[i] = 0;
    playernextlevel[i] = 1;
    playerset[i] = 1;
    playerarrowrun[i] = 0;
    adloadpoints[i] = 0;
    adscroll[i] = 0;
    anzitems[i] = 0;
    anzmoss[i] = 0;
    anzkaefer[i] = 0;
    playermoney[i] = 0;
    playermoneyaktlevel[i] = 0;
    playerskipfill[i] = 2;
    for (int t = 1; t <= 30; t++) playertrophyrun[i][t] = 0;
    playerordercount[i] = 0;
    playerordersolved[i] = 0;
    for (int j = 1; j <= 12; j++) {
        ordsize[i][j] = ordx[i][j] = ordy[i][j] = ordwait[i][j] = 0;
        playerorderrun[i][j] = playerorderrundir[i][j] = playerorderprev[i][j] = 0;
        playerorderclient[i][j] = playerorderpartner[i][j] = 0;
        for (int k = 1; k <= 6; k++) pof[i][j][k] = pofserve[i][j][k] = playerordercoin[i][j][k] = 0;
    }
    for (int c = 1; c <= 200; c++) {
        cellloadmoss[i][c] = cellloadstone[i][c] = cellloaddoor[i][c] = 0;
        itemloadx[i][c] = itemloady[i][c] = itemloada[i][c] = itemloadkaefcol[i][c] = 0;
    }
    for (int u = 1; u <= 7; u++) playerpusoll[i][u] = 0;
}

std::string championsfile() { return userpath + "adchampions.ppp"; }

// A name as a fixed 12-byte field: cut, or padded with blanks.
std::string field12(const std::string& s) {
    std::string out = s.substr(0, 12);
    out.resize(12, ' ');
    return out;
}

}  // namespace

bool profileslotlocked(int i) { return isslot(i) && slotlocked[i]; }

bool profileactive() { return isslot(aktplayer); }

int saveplayer(int i) {
    if (!isslot(i) || slotlocked[i]) return 0;
    // A level left in the middle resumes where it stopped.
    bool ownlevel = show == game && loserun == 0 && i == aktplayer && adventure == 1;
    if (ownlevel && winrun == 0) {
        adload[i] = 1;
        adloadpoints[i] = points;
        adscroll[i] = 0;
    }
    if (ownlevel && winrun > 0 && winrun < 920 && within(stage, 0, 32) && adlevel[i] == stagefinish[stage])
        miniload[i] = 1;
    // The board goes into the slot only with the save that marks it as
    // resumable: any other save would put whatever board the level screen
    // last held over a level that waits to be resumed.
    if (ownlevel && winrun == 0) {
        for (int c = 1; c <= 200; c++) {
            cellloadmoss[i][c] = cellmoss[c];
            cellloadstone[i][c] = cellstone[c];
            cellloaddoor[i][c] = celldoor[c];
            itemloadx[i][c] = itemx[c];
            itemloady[i][c] = itemy[c];
            itemloada[i][c] = itema[c];
            itemloadkaefcol[i][c] = itemkaefcol[c];
        }
    }
    if (slotdamaged[i]) {
        keepdamagedfile(i);
        slotdamaged[i] = false;
    }
    const std::string file = profilefile(i);
    int f = WriteFile(file);
    if (f == 0) return savenote(file, false);
    eachfield(i, [f](int& v) { WriteInt(f, v); });
    std::string name = Trim(player[i]);
    WriteInt(f, int(name.size()));
    WriteString(f, name);
    return savenote(file, CloseFile(f));
}

int loadplayers(int how) {
    if (how == def) {
        for (int i = 1; i <= 15; i++) {
            deleteplayer(i);
            saveplayer(i);
        }
    }
    for (int i = 1; i <= 15; i++) readslot(i);
    // a profile whose file could not be read is not taken up again
    if (isslot(aktplayer) && slotlocked[aktplayer]) aktplayer = -1;
    // The settings may name a slot whose profile is gone.
    if (isslot(aktplayer) && player[aktplayer].empty()) aktplayer = -1;
    return 0;
}

int deleteplayer(int i) {
    if (!isslot(i)) return 0;
    player[i] = "";
    gtgametype[i] = 3;
    mahjonggset[i] = 1;
    match3set[i] = 1;
    playersutip[i] = 1;
    playersufail[i] = 1;
    sigametype[i] = 0;
    playertrials[i] = 1;
    playerid[i] = -9999;
    playerhelp[i] = 1;
    playerpoints[i] = 0;
    playerendlessrun[i] = 0;
    playersinglepoints[i] = 0;
    siloadpoints[i] = 0;
    siscroll[i] = 0;
    playerfinished[i] = 0;
    clearadventure(i);
    return 0;
}

int deleteplayerfornewadventure(int i) {
    if (!isslot(i)) return 0;
    // Points survive only a profile that had come as far as level 100.
    if (adlevel[i] < 100) playerpoints[i] = 0;
    clearadventure(i);
    return 0;
}

int checkchampions(int) {
    if (adventure == 1 && isslot(aktplayer)) {
        int ak = aktplayer;
        rank = 0;
        for (int e = 1; e <= 15; e++)
            if (rank == 0 && playerpoints[ak] > adscore[e]) rank = e;
        if (rank > 0) {
            for (int e = 14; e >= rank; e--) {
                adscore[e + 1] = adscore[e];
                adchlevel[e + 1] = adchlevel[e];
                adchamp[e + 1] = adchamp[e];
            }
            adscore[rank] = playerpoints[ak];
            adchlevel[rank] = adlevel[ak];
            adchamp[rank] = player[ak];
        }
    }
    savechampions(0);
    return 0;
}

int savechampions(int how) {
    if (how == def) {
        for (int e = 1; e <= 15; e++) {
            adscore[e] = 0;
            adchlevel[e] = 0;
            adchamp[e] = std::string(12, ' ');
        }
    }
    const std::string file = championsfile();
    int f = WriteFile(file);
    if (f == 0) return savenote(file, false);
    for (int e = 1; e <= 15; e++) {
        WriteInt(f, adscore[e]);
        WriteInt(f, adchlevel[e]);
        WriteString(f, field12(adchamp[e]));
    }
    return savenote(file, CloseFile(f));
}

int loadchampions() {
    int f = ReadFile(championsfile());
    if (f == 0) return 0;
    for (int e = 1; e <= 15; e++) {
        // Records missing from a short file read as empty entries.
        adscore[e] = ReadInt(f);
        adchlevel[e] = ReadInt(f);
        adchamp[e] = Trim(ReadString(f, 12));
    }
    CloseFile(f);
    return 0;
}

REG_INT(aktplayer);
REG_INT(adventure);
REG_TABLE_STRING(player, 17);
REG_TABLE_INT(playerpoints, 17);
REG_TABLE_INT(playertime, 17);
REG_TABLE_INT(adlevel, 17);
REG_TABLE_INT(playernextlevel, 17);
REG_TABLE_INT(gtgametype, 17);
REG_TABLE_INT(adload, 17);
REG_TABLE_INT(anzitems, 17);
REG_TABLE_INT(anzmoss, 17);
REG_TABLE_INT(anzkaefer, 17);
REG_TABLE_INT(playerordercount, 17);
REG_TABLE_INT(ordsize, 17, 23);
REG_TABLE_INT(ordx, 17, 23);
REG_TABLE_INT(ordy, 17, 23);
REG_TABLE_INT(ordwait, 17, 23);
REG_TABLE_INT(pof, 17, 23, 7);
REG_TABLE_INT(pofserve, 17, 23, 7);
REG_TABLE_INT(playerorderclient, 17, 23);
REG_TABLE_INT(playerorderprev, 17, 23);
REG_TABLE_FLOAT(pofx, 23, 7);
REG_TABLE_FLOAT(pofy, 23, 7);
REG_TABLE_INT(playertrophyrun, 17, 31);
REG_TABLE_INT(playerpusoll, 17, 8);
REG_TABLE_INT(playerpu, 17, 8);
REG_TABLE_INT(miniload, 17);
REG_TABLE_INT(adloadpoints, 17);
REG_TABLE_INT(playerskipfill, 17);
REG_TABLE_INT(match3set, 17);
REG_TABLE_INT(playerid, 17);
REG_TABLE_INT(playerhelp, 17);
REG_TABLE_INT(playertrialsad, 17);
REG_INT(rank);
REG_TABLE_INT(entry, 16);
REG_TABLE_INT(adscore, 16);
REG_TABLE_INT(adchlevel, 16);
REG_TABLE_STRING(adchamp, 16);

}  // namespace marindel
