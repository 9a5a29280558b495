/*
 * Turns images, plain shapes and text into triangles in screen pixels and gathers them in batches,
 * each with at most one image texture. BeginShape, often by way of BeginImage, sets the colour,
 * source and batch that the following corners use; Quad and Corners lead to Polygon, which clips
 * and stores the vertices. Corners may follow only a Begin call that returned true. Nothing is
 * drawn until Flush, which uploads new glyphs, draws the batches from the lowest layer up and
 * empties the list.
 */
#include "platform/ui/Painter.h"

#include <GLES3/gl3.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Device.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/ui/TextLayout.h"

namespace dusk {
namespace {

// Corners come in pixels from the bottom left: on a screen 800 wide, an x of 200 becomes -0.5 in
// clip space.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerColor;
layout(location = 2) in float cornerSource;
uniform vec2 screenSize;
out vec2 uv;
flat out vec4 color;
flat out int source;
void main() {
    uv = corner.zw;
    color = cornerColor;
    source = int(cornerSource);
    gl_Position = vec4(corner.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// A triangle's source is the same at all its pixels, so that each takes one branch. The bias picks the sharper of the
// two nearest mipmaps.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
uniform sampler2D glyphs;
in vec2 uv;
flat in vec4 color;
flat in int source;
out vec4 result;
void main() {
    if (source == 0) {
        result = color;
    } else if (source == 1) {
        result = color * texture(image, uv, -0.49);
    } else if (source == 2) {
        result = color * textureLod(image, uv, 0.0);
    } else {
        result = vec4(color.rgb, color.a * texture(glyphs, uv).r);
    }
})";

// LinkProgram ties the samplers to these units once, and Flush must bind its textures to the same
// ones.
constexpr int kImageUnit = 0;
constexpr int kGlyphUnit = 1;

constexpr int kLargestExactEm = 48;  // pixels; bigger letters come in steps, so a growing text reuses them
constexpr int kLargestEm = 400;
constexpr float kEmStep = 1.12f;
constexpr float kRestingScale = 0.01f;  // how far from the screen's scale letters count as at rest

// The compile status is not read here: a shader that does not compile makes the link fail, which
// LinkProgram reports. The deletion takes effect only once the program lets go of the shader.
void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("the interface's shaders do not compile");
    // glUniform1i writes to the program in use, so this comes before the samplers are set.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "image"), kImageUnit);
    glUniform1i(glGetUniformLocation(program, "glyphs"), kGlyphUnit);
    return program;
}

// Keeps the side of a convex polygon on which `sign * (pixel[axis] - limit)` is not negative.
void Cut(const std::vector<Painter::Corner>& polygon, int axis, float limit, float sign,
         std::vector<Painter::Corner>& kept) {
    // `kept` is emptied before `polygon` is read, so the two must be different vectors.
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Painter::Corner& from = polygon[i];
        const Painter::Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = sign * (from.pixel[axis] - limit);
        const float toDepth = sign * (to.pixel[axis] - limit);
        if (fromDepth >= 0) kept.push_back(from);
        // No crossing lies between two corners on the same side. A product of zero means a corner
        // on the limit itself, which the line above keeps without a second copy.
        if (fromDepth * toDepth >= 0) continue;
        // Depths of 30 and -10 put the crossing at 0.75 of the way, and the uv is cut at the same
        // share.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({glm::mix(from.pixel, to.pixel, t), glm::mix(from.uv, to.uv, t)});
    }
}

// Letters that are growing or shrinking would need new glyphs in every frame: they, and the large ones, take theirs
// from a few sizes and are scaled.
int RasterSize(float pixelsPerEm, bool atRest) {
    if (atRest && pixelsPerEm <= kLargestExactEm) return std::max(1, int(std::lround(pixelsPerEm)));
    // Rounds up to a step, so letters are mostly scaled down: 60 pixels lie between 53.8 and 60.2,
    // take the second step and are rasterised at 61. Sizes under 48 give negative steps. The added
    // 1 keeps a vanishing text at one pixel at least.
    const float steps = std::ceil(std::log(pixelsPerEm / kLargestExactEm) / std::log(kEmStep));
    return int(std::min(kLargestExactEm * std::pow(kEmStep, steps) + 1, float(kLargestEm)));
}

Rect LetterBounds(const TextLayout& layout, float margin) {
    // Needs at least one letter; Text returns early without any.
    Vec2 low = layout.letters.front().pen;
    Vec2 high = low;
    for (const TextLayout::Letter& letter : layout.letters) {
        // An estimate from the pen and the font size, not from the glyph's shape: at size 20 it
        // reaches 6 below the pen and 20 above.
        low = glm::min(low, letter.pen + Vec2(0, -0.3f) * layout.fontSize);
        high = glm::max(high, letter.pen + Vec2(letter.glyph.advance, 1) * layout.fontSize);
    }
    return {low.x - margin, low.y - margin, high.x - low.x + 2 * margin, high.y - low.y + 2 * margin};
}

}  // namespace

Painter::Painter() {
    program_ = LinkProgram();

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Reads the pixel and the uv as one vec4, so they must stay together at the start of Vertex.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, source)));
    glBindVertexArray(0);
}

bool Painter::BeginImage(const Image* image, Color color, Rect bounds, bool isSliced) {
    // BeginShape makes the same test, but here it comes first so that an image that would not show
    // is not asked for its texture.
    if (color.a <= 0 || IsEmpty(Intersection(bounds, clip_))) return false;
    if (!image) return BeginShape(kPlain, 0, color, bounds);
    return BeginShape(isSliced ? kSlices : kImage, image->Texture(), color, bounds);
}

bool Painter::BeginShape(Source source, unsigned texture, Color color, Rect bounds) {
    bounds = Intersection(bounds, clip_);
    // On false, color_, source_ and current_ still belong to the shape before, so the caller must
    // add no corners.
    if (color.a <= 0 || IsEmpty(bounds)) return false;

    color_ = color;
    source_ = source;
    current_ = BatchFor(texture, bounds);
    // Later shapes are tested against these bounds, so whatever is drawn must stay inside them.
    batches_[current_].shapes.push_back(bounds);
    // A batch begun with plain shapes or letters takes on the first image that joins it.
    if (texture) batches_[current_].texture = texture;
    return true;
}

// Plain shapes and letters go with any image. The shape goes on the lowest layer at which it still covers all that it
// overlaps: in the batch there that it overlaps, if there is one, and only one.
size_t Painter::BatchFor(unsigned texture, Rect bounds) {
    const auto fits = [&](const Batch& batch) { return !texture || !batch.texture || batch.texture == texture; };
    const auto overlaps = [&](const Batch& batch) {
        return std::ranges::any_of(batch.shapes,
                                   [&](const Rect& shape) { return !IsEmpty(Intersection(shape, bounds)); });
    };
    // Say a picture is on layer 0. Text over it fits its batch and joins it, since a batch draws
    // its shapes in the order added. A picture with another texture over both does not fit and
    // goes to layer 1.
    int layer = 0;
    std::optional<size_t> under;
    for (size_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        // A batch that cannot take the shape has to be drawn before it, so the shape needs the
        // layer above.
        const int needed = batch.layer + (fits(batch) ? 0 : 1);
        if (needed < layer || !overlaps(batch)) continue;
        if (needed > layer || !under) {
            layer = needed;
            under = fits(batch) ? std::optional(index) : std::nullopt;
        } else if (fits(batch)) {
            // Batches of one layer are drawn in no set order, so a shape over two of them must go
            // above both.
            ++layer;  // it cannot be in both
            under.reset();
        }
    }
    if (under) return *under;

    std::optional<size_t> chosen;
    for (size_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        if (batch.layer != layer || !fits(batch)) continue;
        // Nothing on this layer is overlapped, so any fitting batch would do. One with the very
        // same texture comes first, which leaves untextured batches open to other images.
        if (batch.texture == texture) return index;
        if (!chosen) chosen = index;
    }
    if (chosen) return *chosen;
    batches_.push_back({layer, 0});
    // An index and not a pointer, as the vector may move its batches when it grows.
    return batches_.size() - 1;
}

void Painter::Quad(const Placement& placement, Rect local, Rect uv) {
    if (IsEmpty(local)) return;
    const auto pixel = [&](float x, float y) {
        // Edges worked out as 10.4999 and 10.5 both land on 11, where plain rounding would part
        // them by a pixel.
        const Vec2 exact = placement.ToScreen({x, y});
        // The nudge rounds the shared edge of two quads the same way for both.
        return placement.isUpright() ? glm::floor(exact + 0.51f) : exact;
    };
    const Vec2 high = local.max();
    Corners(pixel(local.x, local.y), pixel(high.x, local.y), pixel(high.x, high.y), pixel(local.x, high.y), uv);
}

void Painter::Corners(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topRight, Vec2 topLeft, Rect uv) {
    // A glyph's uv has a negative height, so here far.y is the smaller v, the top row of its
    // bitmap.
    const Vec2 far = uv.max();
    Polygon({{bottomLeft, uv.min()}, {bottomRight, {far.x, uv.y}}, {topRight, far}, {topLeft, {uv.x, far.y}}});
}

void Painter::Polygon(std::initializer_list<Corner> convex) {
    polygon_ = convex;
    if (!std::ranges::all_of(convex, [&](const Corner& corner) { return clip_.Contains(corner.pixel); })) {
        // Each pass cuts into clipped_ and back, so the result ends in polygon_. A cut adds at
        // most one corner, so a quad can end up with eight.
        for (int axis = 0; axis < 2; ++axis) {
            Cut(polygon_, axis, clip_.min()[axis], 1, clipped_);
            Cut(clipped_, axis, clip_.max()[axis], -1, polygon_);
        }
    }
    std::vector<Vertex>& vertices = batches_[current_].vertices;
    // A fan around corner 0, which holds because the polygon is convex: five corners give 0 1 2, 0
    // 2 3 and 0 3 4. A polygon that was cut away has fewer than three corners and adds nothing.
    for (size_t last = 2; last < polygon_.size(); ++last) {
        for (const size_t index : {size_t(0), last - 1, last}) {
            vertices.push_back({polygon_[index], color_, float(source_)});
        }
    }
}

void Painter::Text(const TextLayout& layout, const Placement& placement, Color color, float outline) {
    if (layout.letters.empty()) return;
    const Rect bounds = placement.Part(LetterBounds(layout, outline + 1)).ScreenRect();
    if (!BeginShape(kGlyphs, 0, color, bounds)) return;

    const float wantedEm = layout.fontSize * placement.pixelsPerUnit();
    const bool atRest = std::abs(placement.pixelsPerUnit() / Placement::OfScreen().pixelsPerUnit() - 1) < kRestingScale;
    // Small upright letters at rest are copied texel for pixel; the others are scaled and turned.
    const bool isExact =
        atRest && placement.isUpright() && wantedEm <= kLargestExactEm && placement.xAxis.x == placement.yAxis.y;
    const int em = RasterSize(wantedEm, atRest);
    // A font size of 20 rasterised at 40 pixels makes a texel half a unit.
    const float unitsPerTexel = layout.fontSize / float(em);

    for (const TextLayout::Letter& letter : layout.letters) {
        // The outline is turned into quarter texels: 1 unit at half a unit per texel is 2 texels,
        // so 8. Rounding lets nearly equal outlines share a glyph.
        GlyphAtlas::Request request{letter.glyph, em, 0, int(std::lround(outline / unitsPerTexel * 4))};
        Placement pen{placement.ToScreen(letter.pen), placement.xAxis * unitsPerTexel, placement.yAxis * unitsPerTexel};
        if (isExact) {
            // A pen at 10.7 takes step 2, a glyph rendered two thirds of a pixel to the right, and
            // is drawn from 10. The minimum holds the step in range should the fraction round up
            // to 1.
            request.shiftStep =
                std::min(int(glm::fract(pen.origin.x) * GlyphAtlas::kShiftSteps), GlyphAtlas::kShiftSteps - 1);
            // There are no vertical steps, so y goes to the nearest whole pixel.
            pen = {.origin = {std::floor(pen.origin.x), std::round(pen.origin.y)}};
        }

        const GlyphAtlas::Entry* entry = atlas_.Find(request);
        if (!entry) {
            // The atlas is full. Letters already stored refer to places in it, so they must be
            // drawn before it is cleared. Flush also drops the batches, so the shape has to begin
            // again before more corners are added.
            Flush();
            atlas_.Clear();
            BeginShape(kGlyphs, 0, color, bounds);
            entry = atlas_.Find(request);
        }
        const Vec2 low = entry->pixels.min();
        const Vec2 high = entry->pixels.max();
        Corners(pen.ToScreen(low), pen.ToScreen({high.x, low.y}), pen.ToScreen(high), pen.ToScreen({low.x, high.y}),
                entry->uv);
    }
}

void Painter::Flush() {
    // The sort need not be stable: BatchFor leaves no overlap between batches of one layer. It
    // does change their indices, so current_ means nothing from here on.
    std::ranges::sort(batches_, {}, &Batch::layer);
    std::vector<Vertex> vertices;
    for (const Batch& batch : batches_) vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());

    glViewport(0, 0, Screen::width, Screen::height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it is not multiplied by itself: half over opaque gives 0.5
    // + 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
    // Upload binds the atlas to whichever unit is active, so the glyph unit is chosen first. The
    // image unit is chosen after it, for the loop below.
    atlas_.Upload();
    glBindTexture(GL_TEXTURE_2D, atlas_.texture());
    glActiveTexture(GL_TEXTURE0 + kImageUnit);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "screenSize"), float(Screen::width), float(Screen::height));

    GLint first = 0;
    // Must run in the order in which the vertices were joined above, as `first` counts along that
    // one buffer.
    for (const Batch& batch : batches_) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, first, GLsizei(batch.vertices.size()));
        Graphics::statistics.Count(batch.vertices.size() / 3);
        first += GLint(batch.vertices.size());
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // The next shape needs a Begin call, since the batch that current_ named is gone.
    batches_.clear();
}

}  // namespace dusk
