#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

// Thin owners of GL objects. Private to the renderer; all need the context to be current.
namespace dusk::gl {

class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

// The texture unit of each sampler that the shaders declare.
enum class Unit { ColorMap, EmissionMap, ShadowMap, LampLight, LampOrigin };

enum class Uniform { ToWorld, ToClip, Tint, Finish, Emission, Disc, Night, Amounts, Count };

class Program : Pinned {
public:
    // `shared` goes before both sources. Throws with the compiler's complaint.
    Program(const std::string& shared, const std::string& vertex, const std::string& fragment);
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    void Set(Uniform uniform, const Vec3& value) const { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, const Vec4& value) const { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(Uniform uniform, const Mat4& value) const { glUniformMatrix4fv(Location(uniform), 1, false, &value[0].x); }

private:
    GLint Location(Uniform uniform) const { return locations_[size_t(uniform)]; }

    GLuint id_;
    std::array<GLint, size_t(Uniform::Count)> locations_{};
};

// Four bytes a pixel, first row at v = 0.
struct Pixels {
    Pixels(int width, int height) : width(width), height(height), bytes(size_t(width) * height * 4) {}
    explicit Pixels(const Image& image) : width(image.width()), height(image.height()), bytes(image.Pixels()) {}
    void Set(int x, int y, Vec4 value);

    int width;
    int height;
    std::vector<uint8_t> bytes;
};

struct Sampling {
    GLenum wrapU = GL_CLAMP_TO_EDGE;
    GLenum wrapV = GL_CLAMP_TO_EDGE;
    GLenum shrink = GL_LINEAR;  // one of the mipmap filters makes mipmaps
    float anisotropy = 1;
};

class Picture : Pinned {
public:
    Picture(int width, int height, GLenum format);
    explicit Picture(const Pixels& pixels, Sampling sampling = {});
    ~Picture() { glDeleteTextures(1, &id_); }

    void Paste(const Pixels& pixels, glm::ivec2 corner) const;
    void Bind(Unit unit) const;
    GLuint id() const { return id_; }

private:
    void Create(Sampling sampling);

    GLuint id_ = 0;
};

// Vertices and triangles on the device.
class Geometry : Pinned {
public:
    Geometry();
    Geometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    ~Geometry();

    // A span that points at nothing sets aside its room alone.
    void SetVertices(std::span<const Vertex> vertices, GLenum usage);
    void SetIndices(std::span<const uint32_t> indices, GLenum usage = GL_STATIC_DRAW);
    // Over part of what was set.
    void ReplaceVertices(size_t first, std::span<const Vertex> vertices);
    void ReplaceIndices(size_t first, std::span<const uint32_t> indices);
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    GLuint layout_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

// Something to draw into. A multisampled target has no picture: resolve it into one that has.
class Target : Pinned {
public:
    struct Shape {
        glm::ivec2 size{0};
        bool depth = false;
        int samples = 0;
        bool operator==(const Shape&) const = default;
    };

    explicit Target(Shape shape);
    ~Target();

    void Bind() const;
    void ResolveInto(const Target& other) const;
    const Picture& picture() const { return *picture_; }
    const Shape& shape() const { return shape_; }

private:
    void AttachStorage(GLenum attachment, GLenum format);

    Shape shape_;
    GLuint id_ = 0;
    std::vector<GLuint> storage_;
    std::unique_ptr<Picture> picture_;
};

// What the context can afford.
struct Abilities {
    static Abilities Probe();

    bool software = false;  // the CPU rasterises
    int samples = 0;
    float anisotropy = 1;
};

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Pushes what is drawn next away from the eye by that many pixels' worth of its slope; 0 is off.
inline void OffsetDepth(float pixels) {
    Switch(GL_POLYGON_OFFSET_FILL, pixels != 0);
    glPolygonOffset(pixels, pixels * 8);
}

}  // namespace dusk::gl
