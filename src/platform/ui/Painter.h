#pragma once

#include <initializer_list>
#include <vector>

#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Placement.h"

namespace dusk {

class Image;
struct TextLayout;

// Draws flat shapes over whatever the frame holds, blending in sRGB. It clips on the CPU and reorders shapes that do
// not overlap, so that those of one image share a draw call with the plain shapes and letters among them. It lives as
// long as the GL context.
class Painter {
public:
    struct Corner {
        Vec2 pixel;
        Vec2 uv;
    };

    Painter();

    void SetClip(Rect pixels) { clip_ = pixels; }

    // Begins a shape that stays within `bounds`; no image means a plain colour. False if none of it would show.
    // The slices of an image are squeezed unevenly, and would not match if each chose its own mipmap.
    bool BeginImage(const Image* image, Color color, Rect bounds, bool isSliced = false);
    // An upright quad is rounded to whole pixels, which keeps thin borders crisp.
    void Quad(const Placement& placement, Rect local, Rect uv);
    void Quad(const Placement& placement, Rect uv) { Quad(placement, {0, 0, placement.size.x, placement.size.y}, uv); }
    void Polygon(std::initializer_list<Corner> convex);

    // `outline` thickens the letters by that many canvas units.
    void Text(const TextLayout& layout, const Placement& placement, Color color, float outline = 0);

    void Flush();

private:
    enum Source { kPlain, kImage, kSlices, kGlyphs };

    struct Vertex {
        Corner corner;
        Color color;
        float source;
    };

    struct Batch {
        int layer;         // batches on one layer do not overlap
        unsigned texture;  // of all its images; none if it has only plain shapes and letters
        std::vector<Rect> shapes;
        std::vector<Vertex> vertices;
    };

    bool BeginShape(Source source, unsigned texture, Color color, Rect bounds);
    size_t BatchFor(unsigned texture, Rect bounds);
    void Corners(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topRight, Vec2 topLeft, Rect uv);

    GlyphAtlas atlas_;
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;

    std::vector<Batch> batches_;
    size_t current_ = 0;
    Source source_ = kPlain;
    Color color_;
    Rect clip_;
    std::vector<Corner> polygon_, clipped_;
};

}  // namespace dusk
