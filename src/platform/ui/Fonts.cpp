/*
 * Finds characters in the system's fonts and renders them to coverage bitmaps. Find measures a
 * character once for each typeface and keeps the result; the Glyph it gives holds the font and
 * index by which Rasterise loads the shape again. Both use one Library, which looks up the font
 * files at the start and opens a face when it is first needed. Rasterise changes the size and the
 * loaded glyph of a shared face, so calls must not overlap.
 */
#include "platform/ui/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace dusk::fonts {
namespace {

struct FontChoice {
    const char* pattern;  // as fontconfig reads it
    float scale;
    float tracking;  // ems added after each character
};

// Two fonts for each typeface, in the order of the enum: the Latin one, then the Korean one.
constexpr std::array<FontChoice, 6> kFonts{{
    {"Roboto Condensed:style=Regular", 1.0f, 0.005f},
    {"NanumBarunGothic:lang=ko", 0.92f, 0.0f},
    {"Roboto Condensed:bold", 1.0f, 0.005f},
    {"NanumBarunGothic:bold:lang=ko", 0.92f, 0.0f},
    {"Bebas Neue:bold", 1.0f, 0.035f},
    {"NanumBarunGothic:bold:lang=ko", 0.82f, 0.0f},
}};
constexpr float kSubpixels = 64;  // FreeType's 26.6 fixed point

class Library {
public:
    Library() {
        if (FT_Init_FreeType(&freeType_) != 0) throw std::runtime_error("FreeType could not start");
        // The configuration serves only the lookups, as the paths are copied out, so it can go at
        // the end of the constructor.
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        for (size_t font = 0; font < kFonts.size(); ++font) paths_[font] = Locate(config.get(), kFonts[font].pattern);
    }
    Library(const Library&) = delete;
    // This also closes the faces opened from the library.
    ~Library() { FT_Done_FreeType(freeType_); }

    FT_Library handle() const { return freeType_; }

    FT_Face Face(size_t font) {
        // A font that was not located has an empty path, so it fails here at first use and not
        // when the library starts.
        if (!faces_[font] && FT_New_Face(freeType_, paths_[font].c_str(), 0, &faces_[font]) != 0) {
            throw std::runtime_error(std::string("No font is installed for ") + kFonts[font].pattern);
        }
        return faces_[font];
    }

private:
    static std::string Locate(FcConfig* config, const char* name) {
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
        // FcFontMatch expects a pattern that has been through both substitutions. It gives the
        // nearest font, so another family can stand in for the one asked for.
        FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result;
        const Pattern found(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
        FcChar8* path = nullptr;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
        // The path belongs to the found pattern, so it is copied into a string before that is
        // freed.
        return reinterpret_cast<const char*>(path);
    }

    FT_Library freeType_ = nullptr;
    std::array<std::string, kFonts.size()> paths_;
    std::array<FT_Face, kFonts.size()> faces_{};
};

Library& TheLibrary() {
    static Library library;
    return library;
}

Glyph Measure(size_t font, char32_t character) {
    const FT_Face face = TheLibrary().Face(font);
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    // Unscaled, the advance is in font units and does not depend on the size that Rasterise last
    // set on the face.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);

    // An advance of 500 in a face of 1000 units per em, at a scale of 0.92, gives 0.46 em; the
    // tracking is added unscaled.
    const FontChoice& choice = kFonts[font];
    return {.font = uint16_t(font),
            .index = uint16_t(index),
            .advance = float(advance) / face->units_per_EM * choice.scale + choice.tracking,
            .scale = choice.scale};
}

void Thicken(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(TheLibrary().handle(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, FT_Fixed(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the shape with its outer border and frees the old one, so it fills as a fatter
    // letter and not as a hollow ring.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Bitmap Copy(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& source = rendered.bitmap;
    // FreeType gives the top row's height above the baseline: a top of 10 with 12 rows puts the
    // bottom at -2, as for a letter with a tail.
    Bitmap bitmap{.left = rendered.left,
                  .bottom = rendered.top - int(source.rows),
                  .width = int(source.width),
                  .height = int(source.rows),
                  .coverage = std::vector<uint8_t>(size_t(source.width) * source.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows in the source may be padded, so its pitch can differ from the width and they are
        // copied one by one.
        std::copy_n(source.buffer + row * source.pitch, bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
    }
    return bitmap;
}

}  // namespace

const Glyph& Find(Typeface typeface, char32_t character) {
    static std::array<std::unordered_map<char32_t, Glyph>, kFonts.size() / 2> known;
    auto& glyphs = known[size_t(typeface)];
    // References into an unordered_map survive its growth, so a returned glyph stays valid.
    if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;

    const size_t latin = size_t(typeface) * 2;
    Glyph glyph = Measure(latin, character);
    // If the second font lacks the character too, the index stays 0, and that result is kept like
    // any other.
    if (glyph.index == 0) glyph = Measure(latin + 1, character);
    return glyphs[character] = glyph;
}

Bitmap Rasterise(const Glyph& glyph, int pixelsPerEm, float shift, float outline) {
    const FT_Face face = TheLibrary().Face(glyph.font);
    // At 72 dots per inch a point is a pixel: 20 pixels at a scale of 0.92 become 1177 units of
    // 1/64 pixel.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(float(pixelsPerEm) * glyph.scale * kSubpixels), 72, 72);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    // Moved before rendering, so that the edge pixels take on the fraction.
    FT_Outline_Translate(&face->glyph->outline, FT_Pos(shift * kSubpixels), 0);

    FT_Glyph shape = nullptr;
    // This is a copy, so thickening it leaves the face's own glyph alone.
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (outline > 0) Thicken(shape, outline);

    Bitmap bitmap;
    // On success the bitmap replaces the outline in `shape`; on failure the outline stays. Either
    // way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

}  // namespace dusk::fonts
