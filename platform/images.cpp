// Pictures: PNG and JPEG decoding, mask colour, handle points, pixel
// queries and pixel-exact overlap tests.
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

// jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <png.h>

#include "platform/internal.h"

namespace marindel {

namespace {
// The mask colour that Finish reads when a picture is finished on the loading thread, so a change
// applies to every picture finished afterwards, including ones already decoded ahead.
int g_maskR = 0, g_maskG = 0, g_maskB = 0;

// Closes the file on every return path, including the early ones; a null handle from a failed
// fopen is left alone.
struct FileCloser {
    FILE* f;
    ~FileCloser() {
        if (f) std::fclose(f);
    }
};

// Shared body of the PNG decoder; `setup` hands libpng its input.
template <class Setup>
bool DecodePngWith(Setup setup, int& w, int& h, std::vector<uint8_t>& rgba) {
    // With no custom handlers given, libpng reports errors by jumping back to the setjmp below.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    std::vector<png_bytep> rows;
    // Any libpng error during setup, header reading or pixel reading lands here. The structs are
    // freed and false is returned, and rgba may already hold a buffer that was only partly filled.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Installs the input source. The file variant also tells libpng that the 8 signature bytes
    // were already consumed.
    setup(png);
    png_read_info(png, info);
    png_uint_32 pw = png_get_image_width(png, info);
    png_uint_32 ph = png_get_image_height(png, info);
    // Zero sides and sides over 16384 are refused, which caps the buffer at 16384 * 16384 * 4 = 1
    // GiB.
    if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    int colorType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    // These transforms bring every colour type to 8-bit RGBA. For example, 2-bit grey becomes
    // 8-bit grey, then RGB, and then the filler adds alpha 255.
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);  // no effect when alpha is present
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Checks that the transforms really gave 4 bytes per pixel (for a width of 100, 400 bytes).
    // Any other layout is refused before rows are pointed into the buffer.
    if (png_get_rowbytes(png, info) != size_t(pw) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Rows point top-down into one zeroed buffer, so row y starts at y * w * 4.
    rgba.assign(size_t(pw) * ph * 4, 0);
    rows.resize(ph);
    for (png_uint_32 y = 0; y < ph; ++y) rows[y] = rgba.data() + size_t(y) * pw * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    w = int(pw);
    h = int(ph);
    return true;
}

// A read cursor over a buffer the caller owns. Each read advances pos.
struct MemReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* m = static_cast<MemReader*>(png_get_io_ptr(png));
    // A read past the end raises a libpng error, which jumps back into DecodePngWith, so truncated
    // data fails the decode.
    if (m->pos + n > m->size) png_error(png, "short read");
    std::memcpy(out, m->data + m->pos, n);
    m->pos += n;
}

// mgr comes first so the err pointer libjpeg passes back can be cast to the whole struct to reach
// jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Replaces libjpeg's exit on a fatal error with a jump back to the setjmp in DecodeJpeg.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Warnings and trace messages are dropped.
void JpegSilent(j_common_ptr, int) {}

}  // namespace

namespace plat {

// The signature is checked here, before libpng is set up, so a non-PNG file fails cheaply and
// Decode can go on to its other decoder.
bool DecodePng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba) {
    FileCloser fc{std::fopen(path.c_str(), "rb")};
    if (!fc.f) return false;
    unsigned char sig[8];
    if (std::fread(sig, 1, 8, fc.f) != 8 || png_sig_cmp(sig, 0, 8) != 0) return false;
    // Only the pointer is captured; fc still closes the file after DecodePngWith returns.
    FILE* f = fc.f;
    return DecodePngWith(
        [f](png_structp png) {
            png_init_io(png, f);
            png_set_sig_bytes(png, 8);
        },
        w, h, rgba);
}

// data must stay valid for the call; m lives in this frame and is captured by reference.
bool DecodePngMemory(const uint8_t* data, size_t size, int& w, int& h, std::vector<uint8_t>& rgba) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    MemReader m{data, size, 0};
    return DecodePngWith([&m](png_structp png) { png_set_read_fn(png, &m, ReadFromMemory); }, w, h, rgba);
}

bool DecodeJpeg(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba) {
    FileCloser fc{std::fopen(path.c_str(), "rb")};
    if (!fc.f) return false;
    jpeg_decompress_struct cinfo;
    JpegError err;
    // The error manager is installed before jpeg_create_decompress so that fatal errors from every
    // later call reach JpegErrorExit.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilent;
    std::vector<uint8_t> row;
    // Fatal libjpeg errors land here; the file is closed by fc.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, fc.f);
    jpeg_read_header(&cinfo, TRUE);
    // RGB output is requested so greyscale also comes out with 3 components; a result with any
    // other component count is refused below.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3 || cinfo.output_width == 0 || cinfo.output_height == 0 ||
        cinfo.output_width > 16384 || cinfo.output_height > 16384) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    int jw = int(cinfo.output_width), jh = int(cinfo.output_height);
    // Filled with 255 because the loop writes only R, G and B, which leaves every alpha opaque.
    rgba.assign(size_t(jw) * jh * 4, 255);
    row.resize(size_t(jw) * 3);
    // Reads one scanline at a time and spreads it to 4-byte pixels: bytes 3x..3x+2 go to 4x..4x+2.
    while (cinfo.output_scanline < cinfo.output_height) {
        int y = int(cinfo.output_scanline);
        JSAMPROW rp = row.data();
        jpeg_read_scanlines(&cinfo, &rp, 1);
        uint8_t* out = rgba.data() + size_t(y) * jw * 4;
        for (int x = 0; x < jw; ++x) {
            out[x * 4] = row[x * 3];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    w = jw;
    h = jh;
    return true;
}

// rgba must hold w * h * 4 bytes, top row first.
bool WritePngRgba(const std::string& path, int w, int h, const uint8_t* rgba) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        if (png) png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        return false;
    }
    // libpng errors while writing come here; the file is closed and whatever was written stays on
    // disk.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // zlib level 3 on its 0 to 9 scale.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(rgba + size_t(y) * w * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A failed final flush in fclose also counts as failure.
    return std::fclose(f) == 0;
}

}  // namespace plat

// Only the characters of s are lowered, so suffix must be given in lower case; "A.JPG" matches
// ".jpg".
static bool EndsWithNoCase(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)s[s.size() - n + i]) != suffix[i]) return false;
    return true;
}

namespace {

// path is the name as asked for, real is its ResolvePath result, and ok is set by Decode.
struct Decoded {
    std::string path, real;
    int w = 0, h = 0;
    std::vector<uint8_t> px;      // RGBA bytes as decoded
    std::vector<uint32_t> argb;   // then as 0xAARRGGBB words (px let go)
    bool ok = false;
};

// RGBA bytes to 0xAARRGGBB words: red and blue trade places.
void ToArgb(Decoded& d) {
    // One word per 4 bytes: an 8 x 2 picture gives 64 bytes and 16 words.
    const size_t n = d.px.size() / 4;
    d.argb.resize(n);
    const uint8_t* p = d.px.data();
    uint32_t* q = d.argb.data();
    size_t i = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    // little-endian: the bytes R, G, B, A read as one word are 0xAABBGGRR
    const __m128i ga = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    // Four pixels per pass. GG and AA stay in place, RR moves up to bits 16 to 23 and BB down to
    // bits 0 to 7. For example, R 0x11, G 0x22, B 0x33, A 0x44 loads as 0x44332211 and is stored
    // as 0x44112233.
    for (; i + 4 <= n; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i * 4));
        const __m128i r = _mm_slli_epi32(_mm_and_si128(x, low), 16);
        const __m128i b = _mm_and_si128(_mm_srli_epi32(x, 16), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q + i), _mm_or_si128(_mm_and_si128(x, ga), _mm_or_si128(r, b)));
    }
#endif
    // Handles the 0 to 3 pixels left over, or every pixel when the SSE2 path is not built.
    for (; i < n; i++) {
        const uint8_t* b = p + i * 4;
        q[i] = uint32_t(b[3]) << 24 | uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2];
    }
    // Swapping with an empty vector releases the capacity, which clear would keep.
    std::vector<uint8_t>().swap(d.px);  // the decoded bytes go at once
}

// Decoding, on whichever thread: the file's pixels as words.
void Decode(Decoded& d) {
    const std::string& real = d.real;
    // The extension only picks which decoder goes first. When that one fails, the other is tried,
    // so a file with the wrong extension still loads.
    if (EndsWithNoCase(real, ".jpg") || EndsWithNoCase(real, ".jpeg"))
        d.ok = plat::DecodeJpeg(real, d.w, d.h, d.px) || plat::DecodePng(real, d.w, d.h, d.px);
    else
        d.ok = plat::DecodePng(real, d.w, d.h, d.px) || plat::DecodeJpeg(real, d.w, d.h, d.px);
    // Only a successful decode is converted to words.
    if (d.ok) ToArgb(d);
}

// The picture from decoded pixels: masked (pixels of the mask colour become
// clear), checked for transparency, on the loading thread.
Image Finish(Decoded& d, int flags) {
    // A failed load is recorded through RecordMissing and yields a null picture.
    if (!d.ok) {
        plat::RecordMissing(d.path);
        return nullptr;
    }
    uint32_t* q = d.argb.data();
    const size_t n = d.argb.size();
    // a mask colour out of range matches no pixel
    const bool mask = (flags & MASKEDIMAGE) && g_maskR >= 0 && g_maskR <= 255 && g_maskG >= 0 && g_maskG <= 255 &&
                      g_maskB >= 0 && g_maskB <= 255;
    // Uses the same 0x00RRGGBB layout as the low 24 bits of each pixel.
    const uint32_t key = uint32_t(g_maskR) << 16 | uint32_t(g_maskG) << 8 | uint32_t(g_maskB);
    // ANDs every pixel together; the top byte stays 255 only if every alpha is 255.
    uint32_t all = 0xFFFFFFFFu;
    size_t i = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i rgb = _mm_set1_epi32(0xFFFFFF), keys = _mm_set1_epi32(int(key));
    // A zero clearAlpha makes every hit zero, which turns masking off in the vector loop.
    const __m128i clearAlpha = mask ? _mm_set1_epi32(int(0xFF000000u)) : _mm_setzero_si128();
    __m128i all4 = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
        // A matching lane gets 0xFF000000, and andnot clears only the alpha. With key 0xFF00FF,
        // pixel 0xFFFF00FF becomes 0x00FF00FF.
        const __m128i hit = _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(x, rgb), keys), clearAlpha);
        x = _mm_andnot_si128(hit, x);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q + i), x);
        all4 = _mm_and_si128(all4, x);
    }
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), all4);
    // Folds the four lanes of the running AND into the scalar one that the tail continues.
    all = lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
    for (; i < n; i++) {
        if (mask && (q[i] & 0xFFFFFF) == key) q[i] &= 0xFFFFFF;
        all &= q[i];
    }
    auto img = std::make_shared<ImageRec>();
    img->w = d.w;
    img->h = d.h;
    img->argb = std::move(d.argb);
    img->filtered = (flags & FILTEREDIMAGE) != 0;
    img->path = d.path;
    // Opaque after masking, so a picture with any masked pixel is not opaque.
    img->opaque = all >> 24 == 255;
    return img;
}

// Pictures decoded ahead, in the order named; one worker at a time.
struct Ahead {
    // WAITING: not started. DECODING: the worker holds it. DONE: the worker has finished. TAKEN:
    // handed out, or being decoded by Take itself.
    enum State { WAITING, DECODING, DONE, TAKEN };
    struct Entry {
        Decoded d;
        State state = WAITING;
    };
    // m guards states, stop and the counters. An entry's d is touched without the lock only by
    // whoever moved it out of WAITING.
    std::mutex m;
    std::condition_variable cv;
    // Entries are held by pointer so an Entry keeps its address while the worker or Take uses it.
    std::vector<std::unique_ptr<Entry>> entries;
    std::thread worker;
    bool stop = false;
    int taken = 0, missed = 0;

    // Walks the list in order, skipping entries that Take already claimed. It claims the next
    // WAITING entry under the lock, decodes it unlocked, then marks it DONE and wakes waiters. It
    // returns at the end of the list or once stop is set, so each entry is decoded at most once.
    void Work() {
        for (size_t i = 0;; i++) {
            Entry* e;
            {
                std::lock_guard<std::mutex> lock(m);
                while (i < entries.size() && entries[i]->state != WAITING) i++;
                if (stop || i >= entries.size()) return;
                e = entries[i].get();
                e->state = DECODING;
            }
            // Decoding runs outside the lock so Take calls for other paths are not held up.
            e->d.real = ResolvePath(e->d.path);
            Decode(e->d);
            {
                std::lock_guard<std::mutex> lock(m);
                e->state = DONE;
            }
            cv.notify_all();
        }
    }

    // The worker sees stop at its next claim, so it finishes any entry in progress before join
    // returns. Entries are freed only after that, and their undelivered pictures are discarded.
    // stop is reset so the next DecodeAhead can start again.
    void Drop() {
        {
            std::lock_guard<std::mutex> lock(m);
            stop = true;
        }
        if (worker.joinable()) worker.join();
        entries.clear();
        stop = false;
    }

    // The first entry of this path not yet taken, decoded (by the worker, or
    // here when the worker has not reached it); false when there is none.
    bool Take(const std::string& path, Decoded& out) {
        std::unique_lock<std::mutex> lock(m);
        Entry* e = nullptr;
        // Duplicate paths are served in list order, one per call.
        for (auto& p : entries)
            if (p->state != TAKEN && p->d.path == path) {
                e = p.get();
                break;
            }
        if (!e) {
            // A miss counts only while a list exists.
            if (!entries.empty()) missed++;
            return false;
        }
        taken++;
        // The worker has not reached this entry. Marking it TAKEN makes the worker skip it, and
        // the caller's thread decodes it without the lock.
        if (e->state == WAITING) {
            e->state = TAKEN;
            lock.unlock();
            out.path = path;
            out.real = ResolvePath(path);
            Decode(out);
            return true;
        }
        // DECODING or DONE: waits, with the lock released, until the worker marks it DONE.
        cv.wait(lock, [e] { return e->state == DONE; });
        e->state = TAKEN;
        out = std::move(e->d);
        // Leaves the entry holding an empty Decoded after the move.
        e->d = Decoded{};
        return true;
    }

    // Stops and joins the worker when the static object is destroyed.
    ~Ahead() { Drop(); }
};

Ahead& TheAhead() {
    // A function-local static, built on first use.
    static Ahead a;
    return a;
}

}  // namespace

// Replaces any earlier list. Drop stops the old worker and discards its undelivered pictures, the
// counters restart, and one new worker walks the new list.
void DecodeAhead(const std::vector<std::string>& paths) {
    Ahead& a = TheAhead();
    a.Drop();
    a.taken = a.missed = 0;
    for (const std::string& p : paths) {
        a.entries.push_back(std::make_unique<Ahead::Entry>());
        a.entries.back()->d.path = p;
    }
    // Capturing a by reference is sound because a is the static, which outlives the thread until
    // Drop joins it.
    a.worker = std::thread([&a] { a.Work(); });
}

void DropDecodedAhead() { TheAhead().Drop(); }

void DecodedAheadCounts(int& taken, int& missed) {
    Ahead& a = TheAhead();
    // Locked because Take updates the counters under m.
    std::lock_guard<std::mutex> lock(a.m);
    taken = a.taken, missed = a.missed;
}

// Uses the ahead list when it holds this path, and otherwise decodes on this thread. Either way,
// masking and flags are applied here by Finish.
Image LoadImage(const std::string& path, int flags) {
    Decoded d;
    if (!TheAhead().Take(path, d)) {
        d.path = path;
        d.real = ResolvePath(path);
        Decode(d);
    }
    return Finish(d, flags);
}

std::vector<Image> LoadImages(const std::vector<std::string>& paths, int flags) {
    std::vector<Decoded> ds(paths.size());
    for (size_t i = 0; i < paths.size(); i++) ds[i].path = paths[i], ds[i].real = ResolvePath(paths[i]);
    // decoding only: a few threads each take every n-th picture
    const size_t n = std::min<size_t>(4, ds.size());
    std::vector<std::thread> workers;
    for (size_t t = 1; t < n; t++)
        workers.emplace_back([&ds, t, n] {
            for (size_t i = t; i < ds.size(); i += n) Decode(ds[i]);
        });
    // The max keeps the stride at least 1.
    for (size_t i = 0; i < ds.size(); i += std::max<size_t>(n, 1)) Decode(ds[i]);
    for (auto& w : workers) w.join();
    std::vector<Image> out;
    // Finish runs in input order on the calling thread, after every decoder has joined.
    for (auto& d : ds) out.push_back(Finish(d, flags));
    return out;
}

// Not range-checked here; Finish turns masking off when any part lies outside 0 to 255.
void SetMaskColor(int r, int g, int b) {
    g_maskR = r;
    g_maskG = g;
    g_maskB = b;
}

void GetMaskColor(int& r, int& g, int& b) {
    r = g_maskR;
    g = g_maskG;
    b = g_maskB;
}

void MidHandleImage(const Image& img) {
    if (!img) return;
    // Integer halves: a width of 7 puts the handle at 3.
    img->hx = img->w / 2;
    img->hy = img->h / 2;
}

// The handle may be fractional or lie outside the picture.
void SetImageHandle(const Image& img, double x, double y) {
    if (!img) return;
    img->hx = x;
    img->hy = y;
}

int ImageWidth(const Image& img) { return img ? img->w : 0; }
int ImageHeight(const Image& img) { return img ? img->h : 0; }

int ImagePixelAlpha(const Image& img, int x, int y) {
    // A null picture or a point outside it reads as alpha 0, the same as a clear pixel.
    if (!img || x < 0 || y < 0 || x >= img->w || y >= img->h) return 0;
    return int(img->argb[size_t(y) * img->w + x] >> 24);
}

uint32_t ImagePixelARGB(const Image& img, int x, int y) {
    // The 0 for a point outside cannot be told apart from a clear black pixel.
    if (!img || x < 0 || y < 0 || x >= img->w || y >= img->h) return 0;
    return img->argb[size_t(y) * img->w + x];
}

bool SavePngRGBA(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    // A larger buffer is allowed; only the first w * h * 4 bytes are written.
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * h * 4) return false;
    return plat::WritePngRgba(path, w, h, rgba.data());
}

// ---------------------------------------------------------------- overlap

namespace {

// One picture placed on the frame under the drawing state's scale and
// rotation: maps frame points back to picture pixels.
struct Placement {
    // x and y are the handle's frame position, c and s the cosine and sine of the turn, and min
    // and max the frame box around the turned picture.
    const ImageRec* img;
    double x, y, sx, sy, c, s;
    double minX, minY, maxX, maxY;

    // Each corner is offset from the handle, scaled, turned and moved. With a 10 x 10 picture,
    // handle (5, 5), scale 1 and 90 degrees, corner (0, 0) gives d = (-5, -5) and lands at (x + 5,
    // y - 5).
    Placement(const ImageRec* im, double px, double py, double scx, double scy, double deg)
        : img(im), x(px), y(py), sx(scx), sy(scy) {
        double rad = deg * M_PI / 180.0;
        c = std::cos(rad);
        s = std::sin(rad);
        minX = minY = 1e300;
        maxX = maxY = -1e300;
        const double us[2] = {0.0, double(im->w)}, vs[2] = {0.0, double(im->h)};
        for (double u : us)
            for (double v : vs) {
                double dx = (u - im->hx) * sx, dy = (v - im->hy) * sy;
                double X = x + dx * c - dy * s, Y = y + dx * s + dy * c;
                minX = std::min(minX, X);
                maxX = std::max(maxX, X);
                minY = std::min(minY, Y);
                maxY = std::max(maxY, Y);
            }
    }

    // Solid at frame point (X, Y)? Solid means alpha above 0 after masking.
    bool Solid(double X, double Y) const {
        // Inverts the placement: turn by minus the angle, divide by the scale and add the handle,
        // which gives picture coordinates. A negative scale flips.
        double rx = X - x, ry = Y - y;
        double dx = rx * c + ry * s, dy = -rx * s + ry * c;
        double u = dx / sx + img->hx, v = dy / sy + img->hy;
        // Points outside the picture count as clear.
        if (u < 0 || v < 0 || u >= img->w || v >= img->h) return false;
        // u and v are not negative here, so truncation is a floor.
        int iu = int(u), iv = int(v);
        return img->argb[size_t(iv) * img->w + iu] >> 24 > 0;
    }
};

}  // namespace

// The int arguments are ignored. Both pictures are placed under the current scale and rotation. A
// box test comes first, then a sample grid over the shared box, and the first point solid in both
// pictures returns true.
bool ImagesCollide(const Image& a, double ax, double ay, int, const Image& b, double bx, double by, int) {
    if (!a || !b || a->w == 0 || b->w == 0) return false;
    double sx, sy;
    GetScale(sx, sy);
    double rot = GetRotation();
    // A zero scale would divide by zero in Solid.
    if (sx == 0 || sy == 0) return false;
    Placement pa(a.get(), ax, ay, sx, sy, rot), pb(b.get(), bx, by, sx, sy, rot);
    double x0 = std::max(pa.minX, pb.minX), x1 = std::min(pa.maxX, pb.maxX);
    double y0 = std::max(pa.minY, pb.minY), y1 = std::min(pa.maxY, pb.maxY);
    // Disjoint or merely touching boxes cannot overlap.
    if (x0 >= x1 || y0 >= y1) return false;
    // Sample finer than a frame pixel when the pictures are shrunk, so no
    // source pixel is skipped.
    double step = std::clamp(std::min(std::fabs(sx), std::fabs(sy)), 0.125, 1.0);
    // Samples sit at cell centres on a grid of multiples of step. With x0 = 3.3 and step 0.5, the
    // grid starts at 3.0, and sample 3.25 is skipped because it lies below x0, so the first one
    // used is 3.75.
    double sx0 = std::floor(x0 / step) * step, sy0 = std::floor(y0 / step) * step;
    for (double Y = sy0 + step / 2; Y < y1; Y += step) {
        if (Y < y0) continue;
        for (double X = sx0 + step / 2; X < x1; X += step) {
            if (X < x0) continue;
            if (pa.Solid(X, Y) && pb.Solid(X, Y)) return true;
        }
    }
    return false;
}

}  // namespace marindel
