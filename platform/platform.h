// The game's platform layer: display, 2D drawing state, pictures, input,
// focus events, timers, random numbers, files, strings, audio and the few
// operating-system services the shell needs.
//
// This is the only header of the game that stands between the game code and
// SDL, libpng, libjpeg and vorbisfile; no other folder includes those.
//
// Conventions shared by every call:
//  * Positions are frame pixels of the fixed 1024 x 768 frame; floats allowed.
//  * Handles (Image, Sound) are shared pointers: an empty handle is "no
//    object". Drawing or playing an empty handle does nothing.
//  * Strings hold one byte per character (ISO 8859-1), exactly as the game's
//    files store them.
//  * Paths may use "\" or "/"; names under data/ are looked up ignoring case.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace marindel {

// ---------------------------------------------------------------- start-up

// Initialises decoders, video/audio drivers, event queue and clocks.
// Called once before anything else. Makes the program's own folder the
// working folder (unless the harness already chose a mode that keeps it).
void PlatformInit();
// Sets the application title (the window caption).
void AppTitle(const std::string& title);
// Ends the process with the given exit code after the harness's end hooks.
[[noreturn]] void PlatformExit(int code);

// ---------------------------------------------------------------- display

// Opens (or re-opens in place) the 1024 x 768 display. depth 0: a window;
// depth 32: full screen (desktop full screen, frame scaled and letterboxed).
// Loaded pictures stay drawable across re-opening.
void Graphics(int width, int height, int depth, int hertz, int flags);
// Clears the back buffer to black.
void Cls();
// Presents the frame (sync 1: with vertical sync).
void Flip(int sync);
// True after Graphics succeeded.
bool GraphicsOpen();
void HideMouse();
void MinimiseWindow();
// Sets the window icon from the first entry of a Windows .ico file
// (PNG or BMP entry). Missing or unreadable files are ignored.
void SetWindowIconFromIco(const std::string& path);

// ---------------------------------------------------------------- drawing state

constexpr int MASKBLEND = 1;
constexpr int SOLIDBLEND = 2;
constexpr int ALPHABLEND = 3;
constexpr int LIGHTBLEND = 4;
constexpr int SHADEBLEND = 5;

// Tint, clamped to 0..255 only when drawing; GetColor returns what was set.
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
// Opacity, clamped to 0..1 only when drawing (<= 0 draws nothing).
void SetAlpha(double a);
double GetAlpha();
void SetBlend(int mode);
int GetBlend();
// Degrees about the handle point; positive turns clockwise on screen.
void SetRotation(double degrees);
double GetRotation();
// Scale about the handle point; negative mirrors.
void SetScale(double sx, double sy);
void GetScale(double& sx, double& sy);
// Clip rectangle, intersected with the frame. Width or height <= 0 clips
// everything away.
void SetViewport(int x, int y, int w, int h);

// ---------------------------------------------------------------- pictures

struct ImageRec;
using Image = std::shared_ptr<ImageRec>;

constexpr int MASKEDIMAGE = 1;
constexpr int FILTEREDIMAGE = 2;
constexpr int DEFAULT_IMAGE_FLAGS = MASKEDIMAGE | FILTEREDIMAGE;

// PNG or JPEG. Masked: pixels whose RGB equals the mask colour become
// transparent. Filtered: linear sampling when scaled or rotated.
// Missing or undecodable: empty handle, and the path is recorded.
Image LoadImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
// Several pictures at once, decoded side by side; the same as loading each
// in turn (missing ones recorded in the order given).
std::vector<Image> LoadImages(const std::vector<std::string>& paths, int flags = DEFAULT_IMAGE_FLAGS);
// Decoding ahead: the named pictures are decoded in order on a worker
// thread, and a later LoadImage of one of them takes its decoded pixels
// instead of reading the file then. What LoadImage returns and records as
// missing stays the same (masking, flags and handles are applied when it
// is called). A path named twice serves two loads. DropDecodedAhead stops
// the worker and frees whatever was not asked for.
void DecodeAhead(const std::vector<std::string>& paths);
void DropDecodedAhead();
// Loads served from pictures decoded ahead since DecodeAhead, and loads
// of other pictures meanwhile.
void DecodedAheadCounts(int& taken, int& missed);
// Mask colour for later loads (default black).
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);
// Handle point to (w/2, h/2), integer halves.
void MidHandleImage(const Image& img);
void SetImageHandle(const Image& img, double x, double y);
int ImageWidth(const Image& img);
int ImageHeight(const Image& img);
// Draws with the handle point at (x, y) under the whole drawing state.
void DrawImage(const Image& img, double x, double y, int frame = 0);
// Pixel-exact overlap of the opaque pixels of two placed pictures under
// the scale and rotation in force.
bool ImagesCollide(const Image& a, double ax, double ay, int aframe,
                   const Image& b, double bx, double by, int bframe);
// Alpha (0..255) of a picture's pixel; 0 outside or for an empty handle.
int ImagePixelAlpha(const Image& img, int x, int y);

// ---------------------------------------------------------------- input

// Pointer in frame pixels.
int MouseX();
int MouseY();
// Presses of button (1 left, 2 right) since the previous call for that
// button; accumulates without a cap while nobody asks.
int MouseHit(int button);
int MouseDown(int button);
// Held state by Windows virtual-key code (8, 13, 27, 32, 48..57, 65..90,
// 112..115).
int KeyDown(int vk);
// Forgets held keys and typed characters; a key held across it reads
// released until pressed again.
void FlushKeys();
// Next typed character (Latin-1 code, 8 backspace, 13 enter), 0 none.
int GetChar();
// True once for each request to close the window.
bool AppTerminate();

constexpr int EVENT_APPSUSPEND = 257;
constexpr int EVENT_APPRESUME = 258;
// Focus event queue: PeekEvent tells whether one waits; PollEvent takes the
// next one and returns its id (0 none); EventID the id of the last taken.
bool PeekEvent();
int PollEvent();
int EventID();
// SIGTERM / SIGINT received (checked once per frame by the shell).
bool TerminationRequested();
// Turns SIGTERM / SIGINT into that request; the first thing a program
// does, so a stop during start-up still ends through the game's own exit.
void CatchTerminateSignals();

// ---------------------------------------------------------------- timers & random

int CreateTimer(double hz);
int TimerTicks(int timer);
// Blocks until at least one tick since the previous wait; piled-up ticks
// count as one. Events keep being collected while waiting.
int WaitTimer(int timer);
int MilliSecs();
void SeedRnd(int seed);
int RndSeed();
// Uniform integer in the closed range [lo, hi] (bounds in any order).
int Rand(int lo, int hi);
// Uniform double in [0, 1).
double Rnd();

// ---------------------------------------------------------------- files

// Streams are small integer handles; 0 means the open failed.
int ReadFile(const std::string& path);
// The same for a file of the data folder: one that cannot be opened is
// recorded with the missing pictures and sounds.
int ReadDataFile(const std::string& path);
// A file of the data folder that was read but holds what the game cannot
// use: told once on stderr with the reason, and recorded as missing.
void DamagedDataFile(const std::string& path, const std::string& why);
// Writing goes to a temporary file beside the target, renamed over it on
// CloseFile; a failed write keeps the old file.
int WriteFile(const std::string& path);
// Closes; for a write stream returns false when anything failed.
bool CloseFile(int stream);
// The system's words for why the last ReadFile, WriteFile or CloseFile
// failed ("No space left on device").
const std::string& LastFileError();
bool Eof(int stream);
int ReadByte(int stream);
void WriteByte(int stream, int v);
int ReadInt(int stream);
void WriteInt(int stream, int v);
std::string ReadString(int stream, int n);
void WriteString(int stream, const std::string& s);
// Up to LF, a zero byte or the end; CR dropped anywhere; "" at the end.
std::string ReadLine(int stream);
// Bytes + CR LF.
void WriteLine(int stream, const std::string& s);
// Non-zero when the folder exists.
int ReadDir(const std::string& path);
// Creates the folder (recursive with 1). Returns true on success.
bool CreateDir(const std::string& path, int recurse);
bool FileExists(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
// Removes the temporary files ("NAME.tmp<pid>") that a write cut short by
// a kill left in folder, when their process no longer runs. Returns how
// many went.
int RemoveStaleTempFiles(const std::string& folder);
// "\" to "/", and under data/ the existing spelling of each name
// (letter case ignored).
std::string ResolvePath(const std::string& path);
// The path from the root: a relative one taken from the working folder.
std::string AbsolutePath(const std::string& path);

// ---------------------------------------------------------------- strings

// 1-based substring from pos, n characters (n < 0: to the end).
std::string Mid(const std::string& s, int pos, int n = -1);
std::string Left(const std::string& s, int n);
std::string Right(const std::string& s, int n);
// Removes characters <= 32 at both ends.
std::string Trim(const std::string& s);
std::string Upper(const std::string& s);
// Text to integer: skip white space, optional sign, decimal digits
// ("$" hex, "%" binary) up to the first other character; none gives 0;
// 32-bit wrap.
int StrToInt(const std::string& s);
std::string Str(int v);
// UTF-8 text to Latin-1 (characters outside Latin-1 dropped).
std::string Utf8ToLatin1(const std::string& s);
std::string Latin1ToUtf8(const std::string& s);

// ---------------------------------------------------------------- audio

struct SoundRec;
using Sound = std::shared_ptr<SoundRec>;

constexpr int SOUND_LOOP = 1;

// Ogg Vorbis or WAV; empty handle on failure (path recorded as missing).
Sound LoadSound(const std::string& path, int flags = 0);
// A free channel handle (non-zero).
int AllocChannel();
// A new, prepared, paused channel for the sound; 0 for an empty handle.
int CueSound(const Sound& s);
// Plays on the given channel (0: a new one); returns the channel.
int PlaySound(const Sound& s, int channel = 0);
void SetChannelVolume(int channel, double v);
void SetChannelPan(int channel, double pan);
void PauseChannel(int channel);
void ResumeChannel(int channel);
void StopChannel(int channel);
bool ChannelPlaying(int channel);
// The path a sound was loaded from ("" for an empty handle).
std::string SoundPath(const Sound& s);

// ---------------------------------------------------------------- OS services

// Exclusive per-user lock named after `name`, held for the life of the
// process. False when another process holds it.
bool AcquireInstanceLock(const std::string& name);
// Per-user data root with a trailing "/" ($XDG_DATA_HOME or
// $HOME/.local/share); "" when unknown.
std::string UserDataRoot();
// A message box with the title and text where a display shows one (never
// in headless runs or on the dummy video driver); returns at once there.
void ShowErrorBox(const std::string& title, const std::string& text);

// ---------------------------------------------------------------- harness

// What the platform records for the headless harness and for tests.
struct SoundPlayRecord {
    std::string file;
    int frame;
    double volume;
    double pan;
};
const std::vector<std::string>& MissingFiles();
const std::vector<std::string>& FilesWritten();
const std::vector<SoundPlayRecord>& SoundsPlayed();
void RecordSoundPlayed(const std::string& file, double volume, double pan);

// Headless mode: no window, software renderer, virtual clock (WaitTimer
// returns at once, 25 ms per frame), dummy audio.
struct HarnessHooks {
    // Before the frame's input sampling (called from Cls with the number of
    // the frame about to run, counted from 1).
    std::function<void(int frame)> beforeFrame;
    // After the frame was presented (called from Flip).
    std::function<void(int frame)> afterPresent;
    // When the process is about to end.
    std::function<void(int code)> atExit;
};
void SetHeadless(bool headless, bool realtime);
bool IsHeadless();
// Headless runs that want no pictures (long bot runs): the frame is neither
// cleared nor drawn; the game itself runs exactly as it would otherwise.
void SetDrawingOff(bool off);
void SetHarnessHooks(HarnessHooks hooks);
// Frames presented so far.
int PresentedFrames();
// Saves the last presented frame as PNG (call it before the next Cls).
bool SaveScreenshot(const std::string& path);
// Pixel of the last presented frame as 0xAARRGGBB (alpha always 255);
// 0 before the first frame or outside. Read it before the next Cls.
uint32_t ScreenPixelARGB(int x, int y);
// The frame as drawn so far (before Flip), 1024 x 768 pixels 0xAARRGGBB,
// row by row; empty when nothing is drawn. The harness reads it around a
// text to measure how the text stands out from what lies behind it.
void CopyDrawingFrame(std::vector<uint32_t>& out);
// Pixel of a loaded picture (after masking) as 0xAARRGGBB; 0 outside.
uint32_t ImagePixelARGB(const Image& img, int x, int y);
// Writes w x h RGBA8 pixels as a PNG file (tests and tools make pictures).
bool SavePngRGBA(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);
// Injected input (the harness feeds scripts through these; they behave as
// the real events would).
void InjectMouseMove(int x, int y);
void InjectMouseButton(int button, bool down);
void InjectKey(int vk, bool down);
void InjectText(const std::string& latin1);
void InjectFocus(bool gained);
void InjectClose();
void InjectTerminate();
// Reference drawing: every picture goes through the exact general path
// (no fast paths, no cached layers). Frames drawn either way match within
// one step of 255 per channel; tests compare the two.
void SetReferenceDrawing(bool on);
bool ReferenceDrawing();
// Every write stream fails on closing as on a full disk (the old files
// stay); harness --fail-saves.
void SetWritesFail(bool fail);
// Overrides of the per-user root and the runtime folder (harness --home).
void SetUserRootOverride(const std::string& root);
// Keep the working folder as it is (tests); default: the program's folder.
void SetKeepWorkingDir(bool keep);

}  // namespace marindel
