// Homes as earlier runs of the game leave them: profiles saved by the game's
// own code and the settings naming the active one.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "adventure/playerstuff.h"
#include "shell/marindel.h"

namespace testing_harness {

// One profile: name, points, next level and level reached (a fresh
// profile's when left out).
struct SavedProfile {
    std::string name;
    int points = 0;
    int next = 1;
    int reached = 0;
};

// The save folder of a harness --home.
inline std::string SaveFolder(const std::string& home) { return home + "/Veldrisk/Marindel/"; }

// Saves `slots` into slots 1.. of the home's save folder (the other slots
// empty) and settings with `active` as the selected profile.
inline void MakeHome(const std::string& home, const std::vector<SavedProfile>& slots, int active) {
    using namespace marindel;
    const std::string folder = SaveFolder(home);
    std::filesystem::create_directories(folder);
    const std::string keep = userpath;
    userpath = folder;
    for (int i = 1; i <= 15; i++) {
        deleteplayer(i);
        if (i <= int(slots.size())) {
            const SavedProfile& p = slots[size_t(i - 1)];
            player[i] = p.name;
            playerpoints[i] = p.points;
            playernextlevel[i] = p.next;
            adlevel[i] = p.reached;
        }
        saveplayer(i);
        deleteplayer(i);
    }
    userpath = keep;
    std::ofstream(folder + "settings.txt") << "0\r\n280\r\n280\r\n" << active << "\r\n0\r\n5\r\n";
}

}  // namespace testing_harness
