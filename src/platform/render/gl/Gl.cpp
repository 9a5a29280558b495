/*
 * Wraps programs, textures, meshes and framebuffers so that each is made in a constructor and
 * deleted in a destructor. Most methods work by binding their object and leave it bound, so
 * callers must not count on earlier bindings. Textures are made and filled through the ColorMap
 * unit, and a mesh's index buffer is reached through its vertex array. Targets build on textures
 * or renderbuffers, depending on whether they are multisampled.
 */
#include "platform/render/gl/Gl.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "platform/render/Graphics.h"

namespace dusk::gl {
namespace {

// In the order of the Uniform enum, whose values index the locations found from these names.
constexpr std::array kUniformNames{"toWorld", "toClip", "tint", "finish", "emission", "disc", "night", "amounts"};
// In the order of the Unit enum, since a name's index here becomes its sampler's texture unit.
constexpr std::array kSamplerNames{"colorMap", "emissionMap", "shadowMap", "lampLight", "lampOrigin"};

void Compile(GLuint program, GLenum stage, const std::string& body) {
    // The version must stand on the very first line of a shader, so it is put before the shared
    // text.
    const std::string source = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // This only marks the shader: it lives on while it is attached and goes when the program is
    // deleted.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + complaint.data());
}

// Records the buffer bound to GL_ARRAY_BUFFER at this moment along with the offset, so the vertex
// buffer must be bound first.
void DescribeAttribute(GLuint location, int width, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, width, GL_FLOAT, false, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

bool Mentions(GLenum text, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(text))).find(word) != std::string_view::npos;
}

}  // namespace

Program::Program(const std::string& shared, const std::string& vertex, const std::string& fragment)
    : id_(glCreateProgram()) {
    Compile(id_, GL_VERTEX_SHADER, shared + vertex);
    Compile(id_, GL_FRAGMENT_SHADER, shared + fragment);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> complaint{};
        glGetProgramInfoLog(id_, complaint.size(), nullptr, complaint.data());
        throw std::runtime_error(std::string("A shader does not link: ") + complaint.data());
    }

    // glUniform1i writes to the program in use, so this must come before the samplers are given
    // their units.
    Use();
    // A name that the linked program doesn't use gives -1, and GL ignores values set there. That
    // is why all programs can share one list of names.
    for (size_t i = 0; i < locations_.size(); ++i) locations_[i] = glGetUniformLocation(id_, kUniformNames[i]);
    for (size_t i = 0; i < kSamplerNames.size(); ++i) glUniform1i(glGetUniformLocation(id_, kSamplerNames[i]), int(i));
}

void Pixels::Set(int x, int y, Vec4 value) {
    uint8_t* pixel = &bytes[(size_t(y) * width + x) * 4];
    // Clamped before it is scaled, so values out of range stick at 0 or 255 rather than wrap; 0.5
    // becomes 128.
    for (int c = 0; c < 4; ++c) pixel[c] = uint8_t(std::lround(std::clamp(value[c], 0.f, 1.f) * 255));
}

Picture::Picture(int width, int height, GLenum format) {
    Create({});
    // Storage of a fixed size and a single level, with undefined contents until something is drawn
    // or pasted. A new size takes a new Picture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
}

Picture::Picture(const Pixels& pixels, Sampling sampling) {
    Create(sampling);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    // Mipmaps are made from level 0, so this has to follow the upload. The mipmap filters would
    // find the texture incomplete without them.
    if (sampling.shrink != GL_LINEAR) glGenerateMipmap(GL_TEXTURE_2D);
}

// Leaves the new texture bound to the ColorMap unit, which the constructors rely on when they give
// it storage.
void Picture::Create(Sampling sampling) {
    glGenTextures(1, &id_);
    Bind(Unit::ColorMap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(sampling.wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(sampling.wrapV));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(sampling.shrink));
    // The parameter belongs to an extension, so it is left alone at the default of 1.
    if (sampling.anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
}

void Picture::Paste(const Pixels& pixels, glm::ivec2 corner) const {
    // The rectangle must lie within the texture. Rows are whole four-byte pixels, so GL's default
    // row alignment fits any width.
    Bind(Unit::ColorMap);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.bytes.data());
}

void Picture::Bind(Unit unit) const {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

Geometry::Geometry() {
    glGenVertexArrays(1, &layout_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so it must be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    DescribeAttribute(0, 3, offsetof(Vertex, position));
    DescribeAttribute(1, 3, offsetof(Vertex, normal));
    DescribeAttribute(2, 2, offsetof(Vertex, uv));
    DescribeAttribute(3, 4, offsetof(Vertex, color));
}

Geometry::Geometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices) : Geometry() {
    SetVertices(vertices, GL_STATIC_DRAW);
    SetIndices(indices);
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &layout_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void Geometry::SetVertices(std::span<const Vertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), usage);
}

void Geometry::SetIndices(std::span<const uint32_t> indices, GLenum usage) {
    // Without this the indices would go into the buffer of whichever vertex array was bound last.
    glBindVertexArray(layout_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Geometry::ReplaceVertices(size_t first, std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // Counts are in vertices but GL wants bytes. The range must fit in what SetVertices set aside,
    // as this never grows the buffer.
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * sizeof(Vertex)), GLsizeiptr(vertices.size_bytes()),
                    vertices.data());
}

void Geometry::ReplaceIndices(size_t first, std::span<const uint32_t> indices) {
    glBindVertexArray(layout_);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(first * sizeof(uint32_t)), GLsizeiptr(indices.size_bytes()),
                    indices.data());
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(layout_);
    // The last argument is a byte offset into the index buffer: starting at index 6 passes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    Graphics::statistics.Count(indexCount / 3);
}

Target::Target(Shape shape) : shape_(shape) {
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    // OpenGL ES 3.0 has no multisampled textures, so such a target draws into a renderbuffer and
    // its picture() must not be called.
    if (shape.samples > 0) {
        AttachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    } else {
        picture_ = std::make_unique<Picture>(shape.size.x, shape.size.y, GL_RGBA8);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_->id(), 0);
    }
    if (shape.depth) AttachStorage(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

Target::~Target() {
    glDeleteFramebuffers(1, &id_);
    glDeleteRenderbuffers(GLsizei(storage_.size()), storage_.data());
}

void Target::AttachStorage(GLenum attachment, GLenum format) {
    // The reference holds only until the next emplace_back, so it is used up within this call.
    GLuint& storage = storage_.emplace_back();
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, shape_.samples, format, shape_.size.x, shape_.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glViewport(0, 0, shape_.size.x, shape_.size.y);
}

// Copies colour alone, averaging the samples. GL ES demands the same rectangle on both sides and
// matching formats, so `other` must be at least as large. It stays bound for drawing and this
// target for reading.
void Target::ResolveInto(const Target& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.id_);
    const glm::ivec2 size = shape_.size;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Abilities Abilities::Probe() {
    Abilities abilities;
    abilities.software = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    // Software rendering keeps the defaults: no multisampling and an anisotropy of 1.
    if (abilities.software) return abilities;

    glGetIntegerv(GL_MAX_SAMPLES, &abilities.samples);
    abilities.samples = std::min(abilities.samples, 4);
    // The limit may be asked for only where the extension exists. A device that offers 16 is held
    // to 8.
    if (Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &abilities.anisotropy);
        abilities.anisotropy = std::min(abilities.anisotropy, 8.f);
    }
    return abilities;
}

}  // namespace dusk::gl
