// marindel-play: the real game, headless, on a virtual clock.
//
// Feeds scripted input, takes screenshots, dumps the game's globals as JSON
// and can start any adventure level directly. Tests, benchmarks and reviews
// all drive the game through it. See the README's developer section.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/fader.h"
#include "shell/marindel.h"
#include "tools/harness.h"

// Under callgrind, MARINDEL_COUNT_FRAMES=A:B counts the instructions of
// frames A..B only (make bench runs it with --instr-atstart=no).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace fs = std::filesystem;
using namespace marindel;

namespace {

// One scripted input. Script files give it as "FRAME VERB ARGS"; loadScript checks verb and
// argument count, and deliver turns it into an injected event. line is the script's line number,
// and the release a click queues carries it over.
struct ScriptEvent {
    int frame;
    std::string verb;
    std::vector<std::string> args;
    int line;
};

// Filled by main from the command line. Zero, -1 or empty means not asked for, and main rejects
// values out of range before the run starts.
struct Options {
    std::string home;
    int seed = 1;
    // -1 runs until the game ends itself; N ends the run once frame N has been presented, after
    // its shots and dumps.
    int frames = -1;
    std::string script;
    // Frame to output path; a multimap, so one frame can take several shots, and likewise for
    // dumps and texts.
    std::multimap<int, std::string> shots;
    std::multimap<int, std::string> dumps;
    std::vector<std::string> endDumps;
    std::multimap<int, std::string> texts;
    std::vector<std::string> tables;
    std::string timing;
    bool realtime = false;
    // 0 starts no level; otherwise 1..120, started from the menu by startLevelIfAsked.
    int level = 0;
    int movetype = 1;
    std::string screen;
    // With --screen it is the level handed to StartScreen (1 when 0); with --level it goes to
    // StartAdventureLevel as it stands.
    int nextlevel = 0;
    int untillevel = 0;
    bool bot = false;
    bool noDraw = false;
    bool untilWon = false;
    int picturekind = 0;   // 0: as the level has it
    // 0 with a picturekind given still calls PictureKindAfterFrame with difficulty 1; likewise
    // picturekind 2 is used when only a difficulty is given.
    int difficulty = 0;
    int failSavesFrom = -1, failSavesTo = -1;  // frames whose saves fail (-1: none / no end)
};

Options opt;
// Frame to events; deliver adds to it while running, since a click queues its release for the next
// frame.
std::multimap<int, ScriptEvent> script;
// Null unless --timing was given; opened in main with its CSV header and closed in atExit.
std::FILE* timingFile = nullptr;
// Set at the start of beforeFrame, so afterPresent's wall time covers input, update, drawing and
// presenting of one frame.
std::chrono::steady_clock::time_point frameStart;
long long lastCpu = 0;  // process CPU time when the last frame was presented

// CPU time of the whole process (every thread), in microseconds.
long long ProcessCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    // Whole seconds to microseconds plus nanoseconds divided by 1000: 2 s and 500000 ns give
    // 2000500.
    return (long long)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
}
// Keeps the level or screen from being started a second time once the menu shows again.
bool levelStarted = false;
// Both stay -1 unless the variable parses; "A" alone sets only countFrom, so collecting starts and
// never toggles off.
int countFrom = -1, countTo = -1;  // MARINDEL_COUNT_FRAMES
// The last presented frame; atExit writes end dumps and the summary against it.
int lastFrame = 0;
// Kept as is when neither the frame limit nor --until-won ends the run.
std::string endReason = "the game closed";

// Prints the reason and the usage, then exits with status 2, so callers never get a value back
// from a bad argument.
[[noreturn]] void usage(const std::string& msg) {
    std::fprintf(stderr, "marindel-play: %s\n", msg.c_str());
    std::fprintf(stderr,
                 "usage: marindel-play [--home DIR] [--seed N] [--frames N] [--script FILE]\n"
                 "                     [--shot F:PATH]... [--dump F|end:PATH]... [--tables a,b]\n"
                 "                     [--timing PATH] [--realtime] [--level N [--movetype T]] [--bot]\n"
                 "                     [--screen map|trophies|intro|outro] [--nextlevel N] [--until-level N] [--detour N]\n"
                 "                     [--reference-drawing] [--texts F:PATH]...\n"
                 "                     [--picturekind K] [--difficulty D]\n"
                 "                     [--until-won] [--no-draw] [--fail-saves A[:B]]\n");
    std::exit(2);
}

int parseInt(const std::string& s, const std::string& what) {
    char* end = nullptr;
    // Base 10; "12x" or an empty string stop at usage, because end must reach the string's
    // terminator.
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != 0) usage("not a number for " + what + ": " + s);
    return int(v);
}

std::pair<std::string, std::string> splitAt(const std::string& s, const std::string& what) {
    auto c = s.find(':');
    // Splits at the first colon only, so "5:out/a:b.png" gives frame "5" and path "out/a:b.png".
    if (c == std::string::npos) usage(what + " wants F:PATH, got " + s);
    return {s.substr(0, c), s.substr(c + 1)};
}

int keyCode(const std::string& name) {
    // Names map to fixed codes; anything else must be one character.
    static const std::map<std::string, int> named = {
        {"enter", 13}, {"return", 13}, {"esc", 27}, {"escape", 27}, {"space", 32}, {"backspace", 8},
        {"f1", 112}, {"f2", 113}, {"f3", 114}, {"f4", 115}};
    auto it = named.find(name);
    if (it != named.end()) return it->second;
    // A single letter gives its upper-case character code: "a" and "A" both give 65.
    if (name.size() == 1 && std::isalpha((unsigned char)name[0])) return std::toupper((unsigned char)name[0]);
    // A digit gives its character code: "7" gives 55. Every other name gives 0, which loadScript
    // rejects.
    if (name.size() == 1 && std::isdigit((unsigned char)name[0])) return name[0];
    return 0;
}

// Reads the whole script before the run, exiting through usage on the first bad line, so deliver
// only sees checked events.
void loadScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) usage("cannot read script " + path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before skipping, so blank and comment lines still advance n and error messages
        // give the file's own line.
        n++;
        auto hash = line.find('#');
        // A '#' anywhere, even inside a text argument, cuts the rest of the line.
        if (hash != std::string::npos) line = line.substr(0, hash);
        std::istringstream ls(line);
        std::string f, verb;
        // Lines that are blank after cutting the comment are skipped.
        if (!(ls >> f)) continue;
        if (!(ls >> verb)) usage(path + ":" + std::to_string(n) + ": missing verb");
        ScriptEvent ev{parseInt(f, "frame"), verb, {}, n};
        // text keeps the rest of the line as one argument, spaces included: "10 text hi there"
        // gives "hi there"; only one leading space is dropped.
        if (verb == "text") {
            std::string rest;
            std::getline(ls, rest);
            if (!rest.empty() && rest[0] == ' ') rest = rest.substr(1);
            ev.args.push_back(rest);
        } else {
            std::string a;
            while (ls >> a) ev.args.push_back(a);
        }
        // Arguments must number exactly k.
        auto need = [&](size_t k) {
            if (ev.args.size() != k) usage(path + ":" + std::to_string(n) + ": " + verb + " wants " + std::to_string(k) + " arguments");
        };
        if (verb == "move" || verb == "click") {
            need(2);
            // Results are thrown away; the check only ensures deliver's stoi gets plain numbers.
            parseInt(ev.args[0], "x");
            parseInt(ev.args[1], "y");
        } else if (verb == "down" || verb == "up") {
            need(1);
            if (ev.args[0] != "left" && ev.args[0] != "right") usage(path + ":" + std::to_string(n) + ": button left|right");
        } else if (verb == "key") {
            need(2);
            if (keyCode(ev.args[0]) == 0) usage(path + ":" + std::to_string(n) + ": unknown key " + ev.args[0]);
            if (ev.args[1] != "down" && ev.args[1] != "up") usage(path + ":" + std::to_string(n) + ": key NAME down|up");
        } else if (verb == "focus") {
            need(1);
            if (ev.args[0] != "lost" && ev.args[0] != "gained") usage(path + ":" + std::to_string(n) + ": focus lost|gained");
        } else if (verb == "close" || verb == "sigterm") {
            need(0);
        } else if (verb != "text") {
            usage(path + ":" + std::to_string(n) + ": unknown verb " + verb);
        }
        // Events of the same frame go in after earlier ones, so deliver runs them in file order.
        script.emplace(ev.frame, ev);
    }
}

void deliver(const ScriptEvent& ev) {
    const auto& a = ev.args;
    if (ev.verb == "move") {
        InjectMouseMove(std::stoi(a[0]), std::stoi(a[1]));
    } else if (ev.verb == "click") {
        InjectMouseMove(std::stoi(a[0]), std::stoi(a[1]));
        InjectMouseButton(1, true);
        // The release goes in one frame later, so press and release fall in different frames;
        // beforeFrame has already copied this frame's events, so the new one is not run now.
        script.emplace(ev.frame + 1, ScriptEvent{ev.frame + 1, "up", {"left"}, ev.line});
    } else if (ev.verb == "down" || ev.verb == "up") {
        // Button 1 is left, 2 is right.
        InjectMouseButton(a[0] == "left" ? 1 : 2, ev.verb == "down");
    } else if (ev.verb == "key") {
        InjectKey(keyCode(a[0]), a[1] == "down");
    } else if (ev.verb == "text") {
        // Script text is UTF-8; the game takes Latin-1.
        InjectText(Utf8ToLatin1(a[0]));
    } else if (ev.verb == "focus") {
        InjectFocus(a[0] == "gained");
    } else if (ev.verb == "close") {
        InjectClose();
    } else if (ev.verb == "sigterm") {
        InjectTerminate();
    }
}

// Sets up the in-memory test profile and fades to the level screen once
// the loading screen has handed over to the menu.
void startLevelIfAsked() {
    // Returns when nothing was asked or it has already been started.
    if ((opt.level <= 0 && opt.screen.empty()) || levelStarted) return;
    // Waits for the loading screen to hand over: only once the show global equals menu does the
    // start go ahead.
    if (GetGlobalInt("show") != menu) return;
    levelStarted = true;
    if (!opt.screen.empty())
        harness::StartScreen(opt.screen, opt.nextlevel > 0 ? opt.nextlevel : 1, opt.movetype);
    else
        harness::StartAdventureLevel(opt.level, opt.movetype, opt.nextlevel);
}

// Saves in frames A..B fail as on a full disk.
bool savesFailIn(int f) {
    // "--fail-saves 100" fails every save from frame 100 on; "100:120" only frames 100 through
    // 120.
    return opt.failSavesFrom >= 0 && f >= opt.failSavesFrom && (opt.failSavesTo < 0 || f <= opt.failSavesTo);
}

// Runs before each frame: timing start, save failure, seeding, counting, level start, text
// watching, scripted input, bot, then the win check.
void beforeFrame(int f) {
    frameStart = std::chrono::steady_clock::now();
    SetWritesFail(savesFailIn(f));
    // Seeding at frame 1 makes runs with the same seed and script repeat.
    if (f == 1) SeedRnd(opt.seed);
    if (f == countFrom) {
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_TOGGLE_COLLECT;
    }
    startLevelIfAsked();
    harness::TextsBeforeFrame(f);
    auto range = script.equal_range(f);
    // Delivers a copy of this frame's events.
    std::vector<ScriptEvent> now;
    for (auto it = range.first; it != range.second; ++it) now.push_back(it->second);
    for (auto& ev : now) deliver(ev);
    // With --level the level bot plays; without one the adventure bot does.
    if (opt.bot && opt.level > 0) harness::BotBeforeFrame(f);
    if (opt.bot && opt.level == 0) harness::AdventureBotBeforeFrame(f);
    // the level asked for is won: the run ends before the win sequence
    if (opt.untilWon && levelStarted && GetGlobalInt("show") == game && GetGlobalInt("winrun") > 0 &&
        GetGlobalInt("winrun") < 539) {
        endReason = "level won";
        PlatformExit(0);
    }
}

// Runs after each frame is presented: counting stop, timing, shots, texts, picture kind, dumps,
// then the frame limit.
void afterPresent(int f) {
    lastFrame = f;
    if (f == countTo) CALLGRIND_TOGGLE_COLLECT;
    if (timingFile) {
        // Wall time since beforeFrame and CPU since the last present; the first row's CPU counts
        // from process start because lastCpu starts at 0.
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - frameStart).count();
        const long long cpu = ProcessCpuMicros();
        std::fprintf(timingFile, "%d,%lld,%lld\n", f, (long long)us, cpu - lastCpu);
        lastCpu = cpu;
    }
    auto shots = opt.shots.equal_range(f);
    for (auto it = shots.first; it != shots.second; ++it) {
        // A failed shot is reported and the run goes on.
        if (!SaveScreenshot(it->second)) std::fprintf(stderr, "marindel-play: cannot write %s\n", it->second.c_str());
    }
    // TextsAfterPresent returns true for frames no text file was asked for.
    if (!harness::TextsAfterPresent(f)) std::fprintf(stderr, "marindel-play: cannot write the texts of frame %d\n", f);
    if (opt.picturekind > 0 || opt.difficulty > 0)
        harness::PictureKindAfterFrame(opt.picturekind > 0 ? opt.picturekind : 2, opt.difficulty > 0 ? opt.difficulty : 1);
    auto dumps = opt.dumps.equal_range(f);
    for (auto it = dumps.first; it != dumps.second; ++it) harness::WriteDump(it->second, f, opt.tables);
    if (opt.frames >= 0 && f >= opt.frames) {
        endReason = "frame limit";
        PlatformExit(0);
    }
}

// End dumps use the last presented frame; bot reports and the summary line come last, flushed so
// it is not lost on exit.
void atExit(int code) {
    for (auto& path : opt.endDumps) harness::WriteDump(path, lastFrame, opt.tables);
    if (timingFile) std::fclose(timingFile);
    if (opt.bot && opt.level > 0) harness::BotReport();
    if (opt.bot && opt.level == 0) harness::AdventureBotReport();
    std::printf("marindel-play: %d frames run, ended: %s (exit %d)\n", lastFrame, endReason.c_str(), code);
    std::fflush(stdout);
}

}  // namespace

// Parses and checks every option, loads the script, prepares the home folder and output paths,
// installs the hooks and runs the game, exiting with its result.
int main(int argc, char** argv) {
    CatchTerminateSignals();
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Takes the option's value from the next argument, exiting when there is none.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(a + " wants a value");
            return argv[++i];
        };
        if (a == "--home") opt.home = value();
        else if (a == "--seed") opt.seed = parseInt(value(), a);
        else if (a == "--frames") opt.frames = parseInt(value(), a);
        else if (a == "--script") opt.script = value();
        else if (a == "--shot") {
            auto [f, p] = splitAt(value(), a);
            opt.shots.emplace(parseInt(f, a), p);
        } else if (a == "--dump") {
            auto [f, p] = splitAt(value(), a);
            if (f == "end") opt.endDumps.push_back(p);
            else opt.dumps.emplace(parseInt(f, a), p);
        } else if (a == "--texts") {
            auto [f, p] = splitAt(value(), a);
            opt.texts.emplace(parseInt(f, a), p);
        } else if (a == "--tables") {
            std::stringstream ss(value());
            std::string t;
            while (std::getline(ss, t, ',')) if (!t.empty()) opt.tables.push_back(t);
        } else if (a == "--timing") opt.timing = value();
        else if (a == "--realtime") opt.realtime = true;
        else if (a == "--level") opt.level = parseInt(value(), a);
        else if (a == "--movetype") opt.movetype = parseInt(value(), a);
        else if (a == "--screen") opt.screen = value();
        else if (a == "--nextlevel") opt.nextlevel = parseInt(value(), a);
        else if (a == "--until-level") opt.untillevel = parseInt(value(), a);
        else if (a == "--detour") harness::AdventureBotDetour(parseInt(value(), a));
        else if (a == "--bot") opt.bot = true;
        else if (a == "--no-draw") opt.noDraw = true;
        else if (a == "--until-won") opt.untilWon = true;
        else if (a == "--reference-drawing") SetReferenceDrawing(true);
        else if (a == "--picturekind") opt.picturekind = parseInt(value(), a);
        else if (a == "--difficulty") opt.difficulty = parseInt(value(), a);
        else if (a == "--fail-saves") {
            // Without a colon, substr(0, npos) is the whole value and failSavesTo stays -1.
            std::string v = value();
            auto c = v.find(':');
            opt.failSavesFrom = parseInt(v.substr(0, c), a);
            if (c != std::string::npos) opt.failSavesTo = parseInt(v.substr(c + 1), a);
            if (opt.failSavesFrom < 0 || (c != std::string::npos && opt.failSavesTo < opt.failSavesFrom))
                usage("--fail-saves takes A or A:B with 0 <= A <= B");
        } else usage("unknown option " + a);
    }
    // 0 is let through as no level.
    if (opt.level < 0 || opt.level > 120) usage("--level takes 1..120");
    if (opt.movetype < 1 || opt.movetype > 3) usage("--movetype takes 1..3");
    if (opt.noDraw && !opt.shots.empty()) usage("--shot wants the frames drawn (drop --no-draw)");
    if (opt.noDraw && !opt.texts.empty()) usage("--texts wants the frames drawn (drop --no-draw)");
    if (opt.untilWon && opt.level <= 0) usage("--until-won goes with --level");
    // Up to 121, one above the highest level.
    if (opt.nextlevel < 0 || opt.nextlevel > 121) usage("--nextlevel takes 1..121");
    if (opt.untillevel < 0 || opt.untillevel > 120) usage("--until-level takes 1..120");
    if (opt.untillevel > 0) harness::AdventureBotStopAt(opt.untillevel);
    if (!opt.screen.empty() && !harness::KnownScreen(opt.screen)) usage("--screen takes map, trophies, intro or outro");
    if (!opt.screen.empty() && opt.level > 0) usage("--screen and --level exclude each other");
    // 0 is let through as the level's own kind.
    if (opt.picturekind < 0 || opt.picturekind > 3) usage("--picturekind takes 1..3");
    if (opt.difficulty < 0 || opt.difficulty > 5) usage("--difficulty takes 1..5");
    // Every table must be a known global before the run starts.
    for (auto& t : opt.tables)
        if (!FindGlobal(t)) usage("unknown table " + t);
    if (!opt.script.empty()) loadScript(opt.script);
    if (opt.home.empty()) {
        // mkdtemp fills in the X's to make a fresh directory.
        char tmpl[] = "/tmp/marindel-play-XXXXXX";
        if (!mkdtemp(tmpl)) usage("cannot make a temporary home");
        opt.home = tmpl;
    }
    // Made absolute before the game changes the working folder.
    opt.home = fs::absolute(opt.home).string();
    fs::create_directories(opt.home);
    // Paths given relative to where the harness was started stay so after
    // the game makes its own folder the working folder.
    for (auto* m : {&opt.shots, &opt.dumps, &opt.texts})
        for (auto& [f, p] : *m) p = fs::absolute(p).string();
    // Registered only after the paths were made absolute.
    for (auto& [f, p] : opt.texts) harness::TextsAsk(f, p);
    for (auto& p : opt.endDumps) p = fs::absolute(p).string();
    if (!opt.timing.empty()) {
        timingFile = std::fopen(fs::absolute(opt.timing).c_str(), "w");
        if (!timingFile) usage("cannot write " + opt.timing);
        std::fprintf(timingFile, "frame,microseconds,cpu_microseconds\n");
    }

    // "A:B" is read with sscanf; anything unparsed leaves the -1 defaults.
    if (const char* cf = std::getenv("MARINDEL_COUNT_FRAMES")) std::sscanf(cf, "%d:%d", &countFrom, &countTo);

    SetHeadless(true, opt.realtime);
    SetDrawingOff(opt.noDraw);
    SetUserRootOverride(opt.home);
    SetHarnessHooks({beforeFrame, afterPresent, atExit});
    // Set before Marindel runs, since start-up may already save.
    SetWritesFail(savesFailIn(0));  // frame 0: the start-up before the first frame
    PlatformExit(Marindel());
}
