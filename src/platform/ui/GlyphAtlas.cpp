/*
 * Packs glyphs into one texture on shelves, filled from left to right and stacked along v. Find
 * rasterises a glyph at its first request and gives its place at once, but its pixels wait in
 * pending_ until Upload. Clear is the only way to regain room, and it voids all entries handed out
 * before.
 */
#include "platform/ui/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace dusk {
namespace {

constexpr int kSide = 2048;
constexpr int kGap = 2;  // keeps filtering from reaching a neighbour

uint64_t KeyOf(const GlyphAtlas::Request& request) {
    // The font and the shift have 8 bits each and the others 16; a value too wide for its field
    // would spill into the next and confuse two glyphs.
    return uint64_t(request.glyph.font) << 56 | uint64_t(request.glyph.index) << 40 |
           uint64_t(request.pixelsPerEm) << 24 | uint64_t(request.outlineQuarters) << 8 | uint64_t(request.shiftStep);
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    Clear();
}

void GlyphAtlas::Clear() {
    // The gaps are not written later, so they must start out as zeros.
    const std::vector<uint8_t> blank(kSide * kSide);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSide, kSide, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    entries_.clear();
    pending_.clear();
    shelfX_ = shelfY_ = kGap;
    shelfHeight_ = 0;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Request& request) {
    const uint64_t key = KeyOf(request);
    if (const auto found = entries_.find(key); found != entries_.end()) return &found->second;

    const fonts::Bitmap bitmap = fonts::Rasterise(
        request.glyph, request.pixelsPerEm, float(request.shiftStep) / kShiftSteps, float(request.outlineQuarters) / 4);
    // With the shelf filled to 2040, a glyph 12 wide would end at 2054 with its gap, so it starts
    // a new shelf.
    if (shelfX_ + bitmap.width + kGap > kSide) {
        shelfX_ = kGap;
        shelfY_ += shelfHeight_ + kGap;
        shelfHeight_ = 0;
    }
    if (shelfX_ + bitmap.width + kGap > kSide || shelfY_ + bitmap.height + kGap > kSide) return nullptr;

    // A space has no pixels to upload but still gets an entry, so it is not rasterised again.
    if (!bitmap.coverage.empty()) pending_.push_back({{shelfX_, shelfY_}, bitmap});

    // A blank pixel all round lets a scaled or turned glyph keep its soft edge.
    const Vec2 size(bitmap.width + 2, bitmap.height + 2);
    // The bitmap's top row has the lowest v: at shelfY_ 2 and height 10, v runs from 13 at the
    // bottom to 1 at the top, in texels.
    const Entry entry{
        .pixels = {float(bitmap.left - 1), float(bitmap.bottom - 1), size.x, size.y},
        .uv = {float(shelfX_ - 1) / kSide, (float(shelfY_ - 1) + size.y) / kSide, size.x / kSide, -size.y / kSide}};
    shelfX_ += bitmap.width + kGap;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    return &(entries_[key] = entry);
}

void GlyphAtlas::Upload() {
    if (pending_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are packed bytes; the default alignment of 4 would skew glyphs whose width is not a
    // multiple of it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const auto& [corner, bitmap] : pending_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE,
                        bitmap.coverage.data());
    }
    pending_.clear();
}

}  // namespace dusk
