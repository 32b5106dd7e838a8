// File streams (reads load the whole file; writes go to a temporary file
// renamed over the target on close), folders and case-insensitive paths.
#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/internal.h"

namespace marindel {

namespace {

// Per-handle state. A read stream holds the whole file in data and moves pos forward. A write
// stream collects bytes in data and keeps the open temp fd plus the temp and target paths that
// CloseFile uses.
struct Stream {
    bool writing = false;
    std::vector<uint8_t> data;  // whole file (read) or bytes to write
    size_t pos = 0;
    int fd = -1;
    std::string target, temp;
};

// Handles come from g_nextStream, which starts at 1 and only grows, so 0 is free to mean failure
// from the open functions.
std::map<int, Stream> g_streams;
int g_nextStream = 1;
std::string g_lastError;   // why the last open or write failed
// Set by SetWritesFail; CloseFile then skips the write and reports ENOSPC.
bool g_writesFail = false;  // every write fails as on a full disk
// Resolved paths already reported by DamagedDataFile, so each one is reported once.
std::vector<std::string> g_damaged;

// Keeps the system's reason for the failure that just happened.
void NoteError() { g_lastError = std::strerror(errno); }

bool Exists(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

bool IsDir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Compares bytes one by one, ignoring case; the lengths must match exactly.
bool EqualNoCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

Stream* Find(int s) {
    auto it = g_streams.find(s);
    return it == g_streams.end() ? nullptr : &it->second;
}

// Loops because write may take fewer bytes than asked. EINTR retries, and any other error returns
// false with errno left set for NoteError.
bool WriteAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= size_t(w);
    }
    return true;
}

}  // namespace

// Backslashes become slashes first. An empty or existing path comes back unchanged, without any
// folder being listed.
std::string ResolvePath(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty() || Exists(p)) return p;
    // Walk the components, taking the existing spelling of each name.
    std::string out;
    size_t i = 0;
    if (p[0] == '/') {
        out = "/";
        i = 1;
    }
    bool found = true;
    // Example: "Data/Maps/a.txt" where the disk has "data/maps/A.TXT". "Data" is missing, so "."
    // is listed and gives "data". Then "Maps" is looked up in "data/" and gives "maps", and so on.
    while (i <= p.size()) {
        size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string part = p.substr(i, j - i);
        std::string sep = j < p.size() ? "/" : "";
        // Empty parts from doubled or trailing slashes, ".", ".." and every part after the first
        // unmatched one are copied as written.
        if (part.empty() || part == "." || part == ".." || !found) {
            out += part + sep;
        } else {
            std::string candidate = out + part;
            if (!Exists(candidate)) {
                std::string match;
                // An empty out means the first part of a relative path, so the current folder is
                // listed.
                if (DIR* d = opendir(out.empty() ? "." : out.c_str())) {
                    while (dirent* e = readdir(d)) {
                        // The first matching entry wins, so readdir order decides between names
                        // that differ only in case.
                        if (EqualNoCase(part, e->d_name)) {
                            match = e->d_name;
                            break;
                        }
                    }
                    closedir(d);
                }
                if (!match.empty())
                    part = match;
                else
                    found = false;  // the rest is kept as written
            }
            out += part + sep;
        }
        // The loop test allows i == size, so the empty part after a trailing slash is still
        // visited; this break ends the walk.
        if (j >= p.size()) break;
        i = j + 1;
    }
    return out;
}

// Returns 0 with g_lastError set for a folder or an open or read failure. Otherwise the whole file
// is loaded and the fd is closed before the handle exists, so later reads never touch the disk.
int ReadFile(const std::string& path) {
    std::string real = ResolvePath(path);
    if (IsDir(real)) {
        g_lastError = std::strerror(EISDIR);
        return 0;
    }
    int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        NoteError();
        return 0;
    }
    Stream s;
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // A read error is a file that cannot be read, not a short one.
            NoteError();
            ::close(fd);
            return 0;
        }
        if (n == 0) break;
        // An empty file still gives a handle, with no data, and Eof is true at once.
        s.data.insert(s.data.end(), buf, buf + n);
    }
    ::close(fd);
    int h = g_nextStream++;
    g_streams[h] = std::move(s);
    return h;
}

// Like ReadFile, but a failure is also passed to plat::RecordMissing under the path as given.
int ReadDataFile(const std::string& path) {
    int h = ReadFile(path);
    if (h == 0) plat::RecordMissing(path);
    return h;
}

void DamagedDataFile(const std::string& path, const std::string& why) {
    std::string real = ResolvePath(path);
    // The duplicate check uses the resolved path, so spellings that differ only in case or slash
    // direction count as one file.
    if (std::find(g_damaged.begin(), g_damaged.end(), real) != g_damaged.end()) return;
    g_damaged.push_back(real);
    std::fprintf(stderr, "marindel: %s is damaged (%s); it is taken as missing\n", real.c_str(), why.c_str());
    plat::RecordMissing(path);
}

const std::string& LastFileError() { return g_lastError; }

void SetWritesFail(bool fail) { g_writesFail = fail; }

// Nothing reaches the target until CloseFile. The temp name adds the process id, e.g. "save.dat"
// from process 4321 writes to "save.dat.tmp4321", the form RemoveStaleTempFiles looks for.
int WriteFile(const std::string& path) {
    std::string real = ResolvePath(path);
    if (real.empty() || IsDir(real)) {
        g_lastError = std::strerror(real.empty() ? ENOENT : EISDIR);
        return 0;
    }
    std::string temp = real + ".tmp" + std::to_string(getpid());
    // O_TRUNC empties any leftover temp of the same name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        NoteError();
        return 0;
    }
    Stream s;
    s.writing = true;
    s.fd = fd;
    s.target = real;
    s.temp = temp;
    int h = g_nextStream++;
    g_streams[h] = std::move(s);
    return h;
}

// The entry leaves the map before anything can fail, so the handle is gone after any call. Write
// streams are written, synced, closed and only then renamed over the target; on failure the temp
// is unlinked and the target is left untouched.
bool CloseFile(int stream) {
    auto it = g_streams.find(stream);
    if (it == g_streams.end()) return false;
    Stream s = std::move(it->second);
    g_streams.erase(it);
    if (!s.writing) return true;
    bool ok = !g_writesFail && WriteAll(s.fd, s.data.data(), s.data.size()) && ::fsync(s.fd) == 0;
    if (!ok) {
        if (g_writesFail) errno = ENOSPC;
        NoteError();
    }
    // A close error only sets the reason when no earlier step failed.
    if (::close(s.fd) != 0 && ok) {
        NoteError();
        ok = false;
    }
    if (ok && ::rename(s.temp.c_str(), s.target.c_str()) != 0) {
        NoteError();
        ok = false;
    }
    if (!ok) {
        ::unlink(s.temp.c_str());
        return false;
    }
    plat::RecordWritten(s.target);
    return true;
}

// An unknown handle counts as at end; a write stream never does.
bool Eof(int stream) {
    Stream* s = Find(stream);
    if (!s) return true;
    return s->writing ? false : s->pos >= s->data.size();
}

// Past the end or on a bad handle this returns 0, the same as a zero byte, so Eof is needed to
// tell them apart.
int ReadByte(int stream) {
    Stream* s = Find(stream);
    if (!s || s->writing || s->pos >= s->data.size()) return 0;
    return s->data[s->pos++];
}

void WriteByte(int stream, int v) {
    Stream* s = Find(stream);
    if (s && s->writing) s->data.push_back(uint8_t(v));
}

// Little-endian: bytes 01 00 00 00 give 1, and any missing bytes read as 0.
int ReadInt(int stream) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(ReadByte(stream)) << (8 * i);
    return int(v);
}

void WriteInt(int stream, int v) {
    uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) WriteByte(stream, int((u >> (8 * i)) & 0xFF));
}

std::string ReadString(int stream, int n) {
    std::string out;
    Stream* s = Find(stream);
    if (!s || s->writing || n <= 0) return out;
    // The inner min covers pos beyond the end. take is the smaller of n and the bytes left, so a
    // short tail gives a shorter string.
    size_t take = std::min(size_t(n), s->data.size() - std::min(s->pos, s->data.size()));
    out.assign(reinterpret_cast<const char*>(s->data.data() + s->pos), take);
    s->pos += take;
    return out;
}

void WriteString(int stream, const std::string& str) {
    Stream* s = Find(stream);
    if (s && s->writing) s->data.insert(s->data.end(), str.begin(), str.end());
}

std::string ReadLine(int stream) {
    std::string out;
    Stream* s = Find(stream);
    if (!s || s->writing) return out;
    while (s->pos < s->data.size()) {
        uint8_t c = s->data[s->pos++];
        // A zero byte ends a line like '\n' and is consumed. Every '\r' is dropped, not only one
        // before the newline, and unterminated text at the end is returned as is.
        if (c == '\n' || c == 0) break;
        if (c != '\r') out.push_back(char(c));
    }
    return out;
}

// Lines end in "\r\n", which ReadLine strips again.
void WriteLine(int stream, const std::string& str) {
    WriteString(stream, str);
    WriteString(stream, "\r\n");
}

std::string AbsolutePath(const std::string& path) {
    std::string p = ResolvePath(path);
    if (!p.empty() && p[0] == '/') return p;
    char buf[4096];
    // If getcwd fails, the relative path comes back unchanged.
    if (!::getcwd(buf, sizeof buf)) return p;
    std::string dir = buf;
    if (dir.back() != '/') dir += '/';
    return dir + p;
}

// Gives 1 for an existing folder and 0 otherwise; no listing is opened and no state is kept.
int ReadDir(const std::string& path) { return IsDir(ResolvePath(path)) ? 1 : 0; }

// Trailing slashes are trimmed, but "/" stays. With recurse, "a/b/c" makes "a", then "a/b", then
// "a/b/c". EEXIST is allowed, and the final IsDir catches a plain file sitting at the path.
bool CreateDir(const std::string& path, int recurse) {
    std::string p = ResolvePath(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty()) return false;
    if (IsDir(p)) return true;
    if (recurse) {
        for (size_t i = 1; i < p.size(); ++i) {
            if (p[i] != '/') continue;
            std::string part = p.substr(0, i);
            if (!IsDir(part) && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    if (::mkdir(p.c_str(), 0755) != 0 && errno != EEXIST) return false;
    return IsDir(p);
}

bool FileExists(const std::string& path) { return Exists(ResolvePath(path)); }

bool RenameFile(const std::string& from, const std::string& to) {
    // Both paths are resolved, so the parts that already exist keep their spelling on disk.
    return ::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

int RemoveStaleTempFiles(const std::string& folder) {
    std::string dir = ResolvePath(folder);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    DIR* d = opendir(dir.c_str());
    if (!d) return 0;
    std::vector<std::string> stale;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        size_t at = name.rfind(".tmp");
        // The last ".tmp" is used. It must not start the name and must be followed by at least one
        // character.
        if (at == std::string::npos || at == 0 || at + 4 >= name.size()) continue;
        std::string digits = name.substr(at + 4);
        // At most nine digits keeps stol and pid_t in range.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        pid_t pid = pid_t(std::stol(digits));
        // Ours cannot be there yet; another live process may be writing it.
        bool alive = pid > 0 && pid != getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
        if (!alive) stale.push_back(dir + "/" + name);
    }
    closedir(d);
    int removed = 0;
    // Unlinking waits until after closedir so the folder does not change while it is being read;
    // the count covers only unlinks that succeeded.
    for (const std::string& p : stale) removed += ::unlink(p.c_str()) == 0;
    return removed;
}

}  // namespace marindel
