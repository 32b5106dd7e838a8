// Operating-system services: the single-instance lock, the per-user data
// root and the window icon.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/internal.h"

namespace marindel {

namespace {
// -1 until a lock is held.
int g_lockFd = -1;

// Uses the override first, then a non-empty XDG_RUNTIME_DIR; an empty result makes the caller fall
// back to /tmp.
std::string RuntimeDir() {
    const std::string& root = plat::UserRootOverride();
    if (!root.empty()) return root;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg) return xdg;
    return "";
}

using plat::Le16;
using plat::Le32;
// BMP sizes are signed.
int32_t LeS32(const uint8_t* p) { return int32_t(Le32(p)); }

// A BMP entry of an icon: header, optional palette, XOR bitmap (rows bottom
// up), then the 1-bit AND mask; the header's height counts both bitmaps.
bool DecodeIconDib(const uint8_t* d, size_t n, int& w, int& h, std::vector<uint8_t>& rgba) {
    if (n < 40) return false;
    uint32_t hdr = Le32(d);
    // Halved because the header height counts both bitmaps, so 128 means 64 rows.
    int32_t bw = LeS32(d + 4), bh = LeS32(d + 8) / 2;
    uint16_t bpp = Le16(d + 14);
    // Only 24 and 32 bits per pixel, sides up to 1024, and a header inside the data are accepted;
    // a negative height is refused.
    if (hdr < 40 || hdr > n || bw <= 0 || bh <= 0 || bw > 1024 || bh > 1024 || (bpp != 32 && bpp != 24)) return false;
    // Rows are padded to 4 bytes: 24-bit at width 5 takes 15 bytes, stored as 16.
    size_t stride = ((size_t(bw) * bpp / 8) + 3) & ~size_t(3);
    // One bit per pixel, padded to 32 bits: width 5 takes 4 bytes.
    size_t maskStride = ((size_t(bw) + 31) / 32) * 4;
    const uint8_t* px = d + hdr;
    if (hdr + stride * bh > n) return false;
    const uint8_t* mask = px + stride * bh;
    // The mask is optional, so an entry cut short after the colour rows still decodes.
    bool haveMask = hdr + stride * bh + maskStride * bh <= n;
    rgba.assign(size_t(bw) * bh * 4, 0);
    bool anyAlpha = false;
    for (int y = 0; y < bh; ++y) {
        // Rows are stored bottom-up.
        const uint8_t* row = px + stride * size_t(bh - 1 - y);
        for (int x = 0; x < bw; ++x) {
            const uint8_t* p = row + size_t(x) * (bpp / 8);
            uint8_t* o = &rgba[(size_t(y) * bw + x) * 4];
            // BGR(A) becomes RGBA.
            o[0] = p[2];
            o[1] = p[1];
            o[2] = p[0];
            o[3] = bpp == 32 ? p[3] : 255;
            if (bpp == 32 && p[3]) anyAlpha = true;
        }
    }
    // 24-bit entries, and 32-bit ones whose alpha is all zero, take alpha from the mask: a set bit
    // is clear, and the high bit is the leftmost pixel.
    if ((bpp == 24 || !anyAlpha) && haveMask) {
        for (int y = 0; y < bh; ++y) {
            const uint8_t* mrow = mask + maskStride * size_t(bh - 1 - y);
            for (int x = 0; x < bw; ++x) {
                bool transparent = (mrow[x / 8] >> (7 - x % 8)) & 1;
                rgba[(size_t(y) * bw + x) * 4 + 3] = transparent ? 0 : 255;
            }
        }
    } else if (bpp == 32 && !anyAlpha) {
        // Without a mask, all-zero alpha is taken as opaque.
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    }
    w = bw;
    h = bh;
    return true;
}

}  // namespace

// Returns true at once once a lock is held. The lock file goes in the runtime directory, or in
// /tmp named with the user id. false means only that another process holds the flock.
bool AcquireInstanceLock(const std::string& name) {
    if (g_lockFd >= 0) return true;
    std::string dir = RuntimeDir();
    std::string file;
    if (!dir.empty()) {
        if (dir.back() != '/') dir += '/';
        file = dir + "marindel-" + name + ".lock";
    } else {
        file = "/tmp/marindel-" + name + "-" + std::to_string(getuid()) + ".lock";
    }
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no place for a lock: do not keep the game from starting
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    g_lockFd = fd;  // held until the process ends
    return true;
}

// The result ends in '/' unless it is empty. XDG_DATA_HOME is used only when it is an absolute
// path.
std::string UserDataRoot() {
    const std::string& root = plat::UserRootOverride();
    if (!root.empty()) return root.back() == '/' ? root : root + "/";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') {
        std::string s = xdg;
        return s.back() == '/' ? s : s + "/";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        std::string s = home;
        if (s.back() != '/') s += '/';
        return s + ".local/share/";
    }
    return "";
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    // Skipped when headless or on the dummy and offscreen drivers, where no box could be shown.
    if (IsHeadless()) return;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Latin1ToUtf8(title).c_str(), Latin1ToUtf8(text).c_str(),
                             plat::Window());
}

void SetWindowIconFromIco(const std::string& path) {
    SDL_Window* win = plat::Window();
    if (!win) return;
    // Reads the whole file in chunks of up to 65536.
    int s = ReadFile(path);
    if (!s) return;
    std::string bytes;
    while (!Eof(s)) bytes += ReadString(s, 65536);
    CloseFile(s);
    const uint8_t* d = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t n = bytes.size();
    // Needs the 6-byte header (reserved 0, type 1, at least one image) and the first 16-byte
    // entry, whose size sits at +8 and offset at +12; only that first image is used.
    if (n < 6 + 16 || Le16(d) != 0 || Le16(d + 2) != 1 || Le16(d + 4) < 1) return;
    uint32_t size = Le32(d + 6 + 8), offset = Le32(d + 6 + 12);
    // Written as size > n - offset so the bounds test cannot overflow.
    if (offset >= n || size > n - offset) return;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // PNG is tried first, then a BMP entry.
    if (!plat::DecodePngMemory(d + offset, size, w, h, rgba) && !DecodeIconDib(d + offset, size, w, h, rgba)) return;
    // The surface borrows rgba, which outlives it.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return;
    SDL_SetWindowIcon(win, surf);
    SDL_FreeSurface(surf);
}

}  // namespace marindel
