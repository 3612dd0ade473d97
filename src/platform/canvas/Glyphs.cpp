/*
 * Measures and draws single letters. FreeType supplies advances and shapes, HarfBuzz the kerning,
 * both from the same font files. Advances and kerning are fractions of the font size, so one value
 * serves every size, while pictures are drawn at a few fixed sizes. Each public function looks in
 * a static map of its own and computes only on a miss; entries are never dropped.
 */
#include "platform/canvas/Glyphs.h"

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <tuple>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ot.h>
#include <hb.h>

#include "platform/core/Assets.h"

namespace oakhallow {

namespace {

constexpr float subpixels = 64;          ///< FreeType counts lengths in 64ths of a pixel.
constexpr float narrowestBlank = 0.27f;  ///< Outlines would close a narrower gap between words.

FT_Library library() {
    // Opened on the first call and then kept. If that throws, the static stays unset and the next
    // call tries again.
    static const FT_Library opened = [] {
        FT_Library handle = nullptr;
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("cannot start the font library");
        return handle;
    }();
    return opened;
}

FT_Face openFace(const std::string& file) {
    const std::string path = assetPath("fonts/" + file);
    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read the font " + path);
    return face;
}

/// The font's positioning tables, which hold its kerning where FreeType's older table does not.
hb_font_t* openShaper(const std::string& file) {
    const std::string path = assetPath("fonts/" + file);
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) throw std::runtime_error("cannot read the font " + path);
    hb_face_t* face = hb_face_create(blob, 0);
    // The face takes its own reference to the blob, and the font one to the face, so the local
    // references are given up right after use.
    hb_blob_destroy(blob);
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    return font;
}

hb_font_t* shaperOf(Font font) {
    // The value of Font is the index, so the order here and in faceOf must agree with that enum.
    // The first call opens both fonts.
    static const std::array shapers{openShaper("Vollkorn-Black.ttf"), openShaper("Lato-Bold.ttf")};
    return shapers.at(static_cast<std::size_t>(font));
}

FT_Face faceOf(Font font) {
    static const std::array faces{openFace("Vollkorn-Black.ttf"), openFace("Lato-Bold.ttf")};
    return faces.at(static_cast<std::size_t>(font));
}

/// Prefers a font's lining figures: its old-style 0 and 1 would read as "o" and "I" on a counter.
FT_UInt indexOf(FT_Face face, char32_t letter) {
    static constexpr std::array figures{"zero.lf", "one.lf", "two.lf",   "three.lf", "four.lf",
                                        "five.lf", "six.lf", "seven.lf", "eight.lf", "nine.lf"};
    const bool isDigit = letter >= U'0' && letter <= U'9';
    // The name lookup gives 0 when the font has no such glyph, and the ordinary character lookup
    // then takes over.
    const FT_UInt lining = isDigit ? FT_Get_Name_Index(face, figures.at(letter - U'0')) : 0;
    return lining != 0 ? lining : FT_Get_Char_Index(face, letter);
}

/// The next size up of a short series, so that animated and shrunken texts share their pictures.
int sizeStep(float pixels) {
    static constexpr std::array steps{12, 14, 16, 19, 22, 26, 31, 37, 44, 54, 68, 88, 116, 150};
    // Takes the first step that is not below the request: 23 gives 26, 44 stays 44, and anything
    // above 150 gives 150.
    const auto* step = std::ranges::find_if(steps, [pixels](int size) { return static_cast<float>(size) >= pixels; });
    return step == steps.end() ? steps.back() : *step;
}

void grow(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    // The radius is in 64ths of a pixel, so 1.5 pixels go in as 96.
    FT_Stroker_Set(stroker, std::lround(pixels * subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Puts the outer border in place of the shape and frees the old glyph, which is why the handle
    // is passed by reference.
    FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

/// White, with the coverage as alpha and a clear rim of one pixel.
Bitmap bitmapOf(const FT_Bitmap& coverage) {
    Bitmap bitmap{static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2, {}};
    // Counting from -1 lets x and y index the coverage directly, with the rim falling outside it.
    // Coverage of 10 by 12 becomes a bitmap of 12 by 14.
    for (int y = -1; y < bitmap.height - 1; ++y) {
        for (int x = -1; x < bitmap.width - 1; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < bitmap.width - 2 && y < bitmap.height - 2;
            // Rows lie pitch bytes apart, which can be more than the width.
            const std::uint8_t alpha = inside ? coverage.buffer[y * coverage.pitch + x] : 0;
            bitmap.rgba.insert(bitmap.rgba.end(), {255, 255, 255, alpha});
        }
    }
    return bitmap;
}

Glyph rasterise(FT_Face face, char32_t letter, int pixels, float growth) {
    FT_Glyph shape = nullptr;
    // All letters of a font share one face, so the size must be set before each load. The width of
    // 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    // FT_Get_Glyph copies the shape out of the face, so it can be changed here and has to be freed
    // here. A failure returns an empty Glyph, which glyph() remembers like any other.
    if (FT_Load_Glyph(face, indexOf(face, letter), FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    const auto size = static_cast<float>(pixels);
    if (growth > 0) grow(shape, growth * size);

    Glyph result;
    // On success shape becomes the bitmap glyph and the outline is freed; on failure it is still
    // the outline. Either way the one FT_Done_Glyph below frees what is left.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
        const Bitmap bitmap = bitmapOf(drawn.bitmap);
        // FreeType gives the left edge and the top row relative to the pen, y up, and the box
        // needs the bottom left corner with the rim. With top 30 and 30 rows of coverage the
        // bitmap is 32 high, so the bottom is 30 + 1 - 32 = -1.
        const Vec2 corner{drawn.left - 1, drawn.top + 1 - bitmap.height};
        result.box = {corner / size, (corner + Vec2{bitmap.width, bitmap.height}) / size};
        if (drawn.bitmap.width > 0) result.sprite = bitmapSprite(bitmap);
    }
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace

float glyphAdvance(Font font, char32_t letter) {
    static std::map<std::pair<Font, char32_t>, float> known;
    const auto [entry, isNew] = known.try_emplace({font, letter});
    if (isNew) {
        const FT_Face face = faceOf(font);
        FT_Fixed advance = 0;
        // Unscaled, the advance comes in font units: 500 in an em of 1000 becomes 0.5.
        FT_Get_Advance(face, indexOf(face, letter), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
        if (letter == U' ') entry->second = std::max(entry->second, narrowestBlank);
    }
    return entry->second;
}

float glyphKerning(Font font, char32_t left, char32_t right) {
    static std::map<std::tuple<Font, char32_t, char32_t>, float> known;
    // A new entry starts at 0, and that is what stays when the pair is turned down below.
    const auto [entry, isNew] = known.try_emplace({font, left, right});
    if (!isNew) return entry->second;

    hb_font_t* shaper = shaperOf(font);
    hb_buffer_t* pair = hb_buffer_create();
    const std::array<std::uint32_t, 2> letters{left, right};
    hb_buffer_add_utf32(pair, letters.data(), 2, 0, 2);
    hb_buffer_guess_segment_properties(pair);
    // Pairs only: no ligature or contextual form may replace the letters that are drawn.
    static const std::array<hb_feature_t, 4> features{{{HB_TAG('k', 'e', 'r', 'n'), 1, 0, ~0u},
                                                       {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                                       {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u},
                                                       {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u}}};
    hb_shape(shaper, pair, features.data(), features.size());
    unsigned int count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(pair, &count);
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(pair, nullptr);
    const FT_Face face = faceOf(font);
    // A figure is drawn in its lining form, which the shaper may not have chosen: such a pair keeps its spacing.
    if (count == 2 && shaped[0].codepoint == indexOf(face, left) && shaped[1].codepoint == indexOf(face, right)) {
        // What the first letter advances in the pair, less what it advances alone. A new HarfBuzz
        // font is scaled to its em, so 560 against 600 in an em of 1000 gives -0.04.
        const hb_position_t kerning = placed[0].x_advance - hb_font_get_glyph_h_advance(shaper, shaped[0].codepoint);
        entry->second = static_cast<float>(kerning) / static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper)));
    }
    hb_buffer_destroy(pair);
    return entry->second;
}

const Glyph& glyph(Font font, char32_t letter, float pixels, float growth) {
    static std::map<std::tuple<Font, char32_t, int, float>, Glyph> known;
    const int size = sizeStep(pixels);
    // The key holds the step and not the requested size, so 40 and 44 pixels share a picture,
    // while each different growth gets its own. The returned reference stays valid because a
    // std::map does not move its entries.
    const auto [entry, isNew] = known.try_emplace({font, letter, size, growth});
    if (isNew) entry->second = rasterise(faceOf(font), letter, size, growth);
    return entry->second;
}

}  // namespace oakhallow
