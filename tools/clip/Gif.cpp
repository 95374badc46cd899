/*
 * Turns a sequence of bitmaps into the bytes of a looping GIF. `EncodeGif` first builds one
 * `Palette` from all frames, then writes the header and the colours, and lets `AppendFrame` add
 * the frames in order. `Compress` looks up each pixel in that palette, which knows just the shades
 * it counted, so the palette must be built from the very frames that are written. Pixels take four
 * bytes, of which the first three count.
 */
#include "clip/Gif.h"

#include <unordered_map>

namespace hh::clip {
namespace {

constexpr std::size_t kPaletteSize = 256;
constexpr int kPaletteRefinements = 8;
constexpr int kRootBits = 8;
// The codes below this one stand for the palette's indices themselves. The clear and end codes
// follow, so the first free code for a run of pixels is 258.
constexpr int kClearCode = 1 << kRootBits;
constexpr int kEndCode = kClearCode + 1;
constexpr int kCodeLimit = 4096;
constexpr std::size_t kLongestBlock = 255;

/// A pixel's colour, to six bits a channel.
int ShadeOf(const std::uint8_t* pixel) { return pixel[0] >> 2 << 12 | pixel[1] >> 2 << 6 | pixel[2] >> 2; }

/// The colours that suit a set of frames best, by k-means over the shades in them.
class Palette {
public:
    // Each new colour is the shade that the palette so far serves worst. All errors start equal,
    // so the first pick is the most frequent shade. With fewer than 256 shades the costs drop to 0
    // and the first shade is added again until the palette is full, because the file's header
    // announces 256 colours. There must be at least one pixel, or there is no maximum to take.
    explicit Palette(std::span<const Bitmap> frames) {
        CountShades(frames);
        while (m_Colors.size() < kPaletteSize) AddColor(std::ranges::max(m_Shades, {}, &Shade::Cost).color);
        for (int pass = 0; pass < kPaletteRefinements; ++pass) Refine();
        for (const Shade& shade : m_Shades) m_Indices[shade.key] = static_cast<std::uint8_t>(shade.nearest);
    }

    const std::vector<Vec3>& Colors() const { return m_Colors; }
    // Only shades that occur in the constructor's frames have a computed index; the rest of the
    // table stays 0.
    int IndexOf(const std::uint8_t* pixel) const { return m_Indices[ShadeOf(pixel)]; }

private:
    struct Shade {
        int key = 0;
        Vec3 color;
        float weight = 0;
        std::size_t nearest = 0;
        // Larger than any real squared distance, which is at most 3 * 255 * 255 = 195075, so the
        // first colour added claims every shade.
        float error = 1e9f;  // squared distance to that colour

        // Weighs how many pixels suffer against how much: 10 pixels at error 50 cost 500 and come
        // before 100 pixels at error 4.
        float Cost() const { return weight * error; }
    };

    void CountShades(std::span<const Bitmap> frames) {
        std::vector<int> counts(m_Indices.size());
        for (const Bitmap& frame : frames) {
            for (std::size_t at = 0; at < frame.pixels.size(); at += 4) ++counts[ShadeOf(&frame.pixels[at])];
        }
        for (int key = 0; key < std::ssize(counts); ++key) {
            // Undoes the packing of `ShadeOf` and stretches 0..63 to 0..255, so that full white
            // stays white. Key 260096 holds 63, 32 and 0, and becomes about (255, 129.5, 0).
            const Vec3 color = Vec3(key >> 12, key >> 6 & 63, key & 63) * (255.0f / 63);
            if (counts[key] > 0) m_Shades.push_back({key, color, static_cast<float>(counts[key])});
        }
    }

    void AddColor(Vec3 color) {
        for (Shade& shade : m_Shades) {
            const float error = glm::dot(shade.color - color, shade.color - color);
            // On a tie the earlier colour keeps the shade, so repeated colours never win any.
            if (error >= shade.error) continue;
            shade.error = error;
            // The size before the push is the index that the new colour is about to get.
            shade.nearest = m_Colors.size();
        }
        m_Colors.push_back(color);
    }

    /// Moves each colour to the middle of the shades that are nearest to it.
    void Refine() {
        std::vector<glm::dvec4> sums(kPaletteSize);
        for (Shade& shade : m_Shades) {
            // The fourth component adds up the weights. Shades 10 and 20 with weights 3 and 1 give
            // 50 and 4, so a middle of 12.5.
            sums[shade.nearest] += glm::dvec4(shade.color, 1) * static_cast<double>(shade.weight);
            shade.error = Shade().error;
        }
        // `AddColor` numbers colours by the length of this list, so it has to restart from empty.
        // The sums were taken before, while `nearest` still referred to the old colours.
        m_Colors.clear();
        // A colour without shades has a zero sum, and dividing by 1 makes it black instead of
        // dividing by zero. Counted shades weigh at least 1, so other colours are not affected.
        for (const glm::dvec4& sum : sums) AddColor(Vec3(sum / std::max(sum.w, 1.0)));
    }

    std::vector<Shade> m_Shades;
    std::vector<Vec3> m_Colors;
    std::vector<std::uint8_t> m_Indices = std::vector<std::uint8_t>(1 << 18);
};

/// LZW, with codes of growing width packed from the lowest bit.
std::string Compress(const Bitmap& frame, const Palette& palette) {
    std::string bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    int codeBits = kRootBits + 1;
    int nextCode = kEndCode + 1;
    // At most 7 bits are left over from the code before and a code has at most 12, so 32 bits are
    // ample. The width grows after the write: when `nextCode` is 512, that code has just been
    // assigned, and the following code may be the first to need 10 bits. The limit keeps codes
    // from ever growing to 13 bits.
    const auto put = [&](int code) {
        pending |= static_cast<std::uint32_t>(code) << pendingBits;
        for (pendingBits += codeBits; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            bytes += static_cast<char>(pending);
        if (nextCode == 1 << codeBits && nextCode < kCodeLimit) ++codeBits;
    };

    std::unordered_map<int, int> codes;  // of a known run followed by one more index
    put(kClearCode);
    int run = palette.IndexOf(frame.pixels.data());
    for (std::size_t at = 4; at < frame.pixels.size(); at += 4) {
        const int index = palette.IndexOf(&frame.pixels[at]);
        // Looks up and registers in one step. Four pixels of index 7 give 7, then 258 for "7 7",
        // then 7 again, between the clear and end codes.
        const auto [longer, isNew] = codes.try_emplace(run << kRootBits | index, nextCode);
        if (!isNew) {
            run = longer->second;
            continue;
        }
        // Written before `nextCode` moves on, because `put` decides the width by the code just
        // assigned.
        put(run);
        run = index;
        if (++nextCode < kCodeLimit) continue;
        // All 4096 codes are used up. The clear code still goes out in the old width, and only
        // then do the table, the width and the counter start over. `run` survives, as it is a bare
        // index that needs no table.
        put(kClearCode);
        codes.clear();
        codeBits = kRootBits + 1;
        nextCode = kEndCode + 1;
    }
    put(run);
    put(kEndCode);
    // The last bits fill up a byte with zeros above them.
    if (pendingBits > 0) bytes += static_cast<char>(pending);
    return bytes;
}

// Each number is cut to its lowest byte, which is why callers pass `size.x` and then `size.x >>
// 8`: 270 becomes 14 and 1.
void Append(std::string& file, std::initializer_list<int> bytes) {
    for (const int byte : bytes) file += static_cast<char>(byte);
}

void AppendSize(std::string& file, const Int2& size) { Append(file, {size.x, size.x >> 8, size.y, size.y >> 8}); }

void AppendFrame(std::string& file, const Bitmap& frame, const Palette& palette, int centiseconds) {
    Append(file, {0x21, 0xF9, 4, 0x04, centiseconds, centiseconds >> 8, 0, 0});  // its duration
    Append(file, {0x2C, 0, 0, 0, 0});                                            // at the top left
    AppendSize(file, frame.size);
    Append(file, {0, kRootBits});
    const std::string data = Compress(frame, palette);
    // A block's length has to fit into the single byte in front of it. 600 bytes of data become
    // blocks of 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += kLongestBlock) {
        const std::string block = data.substr(at, kLongestBlock);
        file += static_cast<char>(block.size()) + block;
    }
    // An empty block ends the frame's data.
    Append(file, {0});
}

}  // namespace

// `frames` must not be empty, and the first one's size is written as the size of the whole
// picture.
std::string EncodeGif(std::span<const Bitmap> frames, int centisecondsPerFrame) {
    const Palette palette(frames);
    std::string file = "GIF89a";
    AppendSize(file, frames.front().size);
    Append(file, {0xF7, 0, 0});  // a palette of 256 colours follows
    for (const Vec3& color : palette.Colors())
        Append(file, {RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b)});
    file += "\x21\xFF\x0BNETSCAPE2.0";  // the format's way to say "loop for ever"
    Append(file, {3, 1, 0, 0, 0});
    for (const Bitmap& frame : frames) AppendFrame(file, frame, palette, centisecondsPerFrame);
    Append(file, {0x3B});
    return file;
}

}  // namespace hh::clip
