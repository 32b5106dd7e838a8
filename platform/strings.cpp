// String helpers on one-byte-per-character (Latin-1) text.
#include <cstdint>

#include "platform/platform.h"

namespace marindel {

// Mid takes a 1-based position and a negative n means the rest of the string. For example, pos 0
// and n 3 give start -1 and len 2, so the first two characters come back.
std::string Mid(const std::string& s, int pos, int n) {
    int64_t start = int64_t(pos) - 1;
    int64_t len = n < 0 ? int64_t(s.size()) : int64_t(n);
    if (start < 0) {
        if (n >= 0) len += start;
        start = 0;
    }
    // A start at or past the end, or no length left, gives an empty string; otherwise substr
    // clamps a length that runs past the end.
    if (start >= int64_t(s.size()) || len <= 0) return "";
    return s.substr(size_t(start), size_t(len));
}

std::string Left(const std::string& s, int n) {
    if (n <= 0) return "";
    return s.substr(0, size_t(n));
}

std::string Right(const std::string& s, int n) {
    if (n <= 0) return "";
    // n at or beyond the length returns the whole string.
    if (size_t(n) >= s.size()) return s;
    return s.substr(s.size() - size_t(n));
}

// Every byte at or below 32 counts as blank, so control characters are trimmed as well as spaces.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (unsigned char)s[a] <= 32) ++a;
    while (b > a && (unsigned char)s[b - 1] <= 32) --b;
    return s.substr(a, b - a);
}

std::string Upper(const std::string& s) {
    // Latin-1 lower-case letters 0xE0 to 0xFE sit exactly 32 above their capitals, the same shift
    // as ASCII.
    std::string out = s;
    for (char& ch : out) {
        unsigned char c = (unsigned char)ch;
        // ASCII and the Latin-1 letters (but not the multiplication sign 0xF7)
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = char(c - 32);
    }
    return out;
}

// Parsing stops at the first character that is not a digit in the chosen base. For example, "-$1F"
// gives 31, then -31, and "%102" stops at 2, giving 2.
int StrToInt(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (unsigned char)s[i] <= 32) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    uint32_t base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i < s.size() && s[i] == '%') {
        base = 2;
        ++i;
    }
    uint32_t v = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        uint32_t d;
        if (c >= '0' && c <= '9')
            d = uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = uint32_t(c - 'A' + 10);
        else
            break;
        if (d >= base) break;
        // The sum is unsigned 32-bit, so long inputs wrap modulo 2^32.
        v = v * base + d;
    }
    return int(neg ? 0u - v : v);
}

std::string Str(int v) { return std::to_string(v); }

// Only code points below 256 are kept. A bad lead byte or continuation byte skips one byte and
// resyncs. For example, C3 A9 gives (3 << 6) | 0x29 = 0xE9.
std::string Utf8ToLatin1(const std::string& s) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = (unsigned char)s[i];
        uint32_t cp;
        size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            len = 4;
        } else {
            ++i;  // stray byte
            continue;
        }
        // A truncated sequence at the end stops decoding there.
        if (i + len > s.size()) break;
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = (unsigned char)s[i + k];
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            ++i;
            continue;
        }
        i += len;
        if (cp < 256) out.push_back(char(cp));
    }
    return out;
}

std::string Latin1ToUtf8(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else {
            // For example, 0xE9 becomes C3 A9.
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace marindel
