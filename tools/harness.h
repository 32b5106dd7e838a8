// Pieces of the headless harness shared by its topic files.
#pragma once

#include <string>
#include <vector>

namespace harness {

// JSON dump of every scalar global and the named tables.
void WriteDump(const std::string& path, int frame, const std::vector<std::string>& tables);
// Profile slot 1 "Test" on adventure level `level` with move type `movetype`,
// then a fade to the level screen.
// With `nextlevel` > 0 the profile's next unplayed level is that one
// (so `level` may be a replay).
void StartAdventureLevel(int level, int movetype, int nextlevel = 0);
// The same profile with next unplayed level `nextlevel`, faded to a screen
// of the adventure: "map", "trophies", "intro" or "outro".
bool KnownScreen(const std::string& name);
void StartScreen(const std::string& name, int nextlevel, int movetype);
// On a picture level, replaces the tile swap just set up by picture game
// `kind` (1 painting, 2 tile swap, 3 jigsaw) at difficulty `diff`; a game
// in progress that the profile holds is resumed by that set-up.
void PictureKindAfterFrame(int kind, int diff);
// Text contrast: on frame `frame` every text drawn is measured and written
// as CSV to `path` after the frame is presented.
void TextsAsk(int frame, const std::string& path);
void TextsBeforeFrame(int frame);
bool TextsAfterPresent(int frame);  // false when a file cannot be written
// The bot: reads the board, sends pointer moves and presses.
void BotBeforeFrame(int frame);
void BotReport();
int BotMoves();    // moves sent on the current level
bool BotStuck();   // the current level made no progress
// The adventure bot: menus, story, map and pop-ups, the level bot inside
// levels; with a stop level it ends the run once that level has started.
void AdventureBotBeforeFrame(int frame);
void AdventureBotStopAt(int level);
void AdventureBotReport();
// Once level N has started: leave it through the in-game menu to the map
// and start it again there; the run ends when it has started again.
void AdventureBotDetour(int level);
// The bot on a picture level (the stage's tenth).
bool BotPictureLevel();
void BotPictureFrame();

}  // namespace harness
