/*
 * Holds pictures as a file name, encoded bytes or raw pixels, and decodes them only on demand.
 * Load shares images through a cache, while the two From functions make a new one each time. The
 * size is filled in by whichever of Measure and Pixels runs first.
 */
#include "platform/render/Image.h"

#include <GLES3/gl3.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace dusk {

namespace {

std::map<std::string, std::shared_ptr<Image>> cache;

}  // namespace

Image::~Image() {
    // Zero means that no texture was made. Otherwise the GL context must still be current here.
    if (texture_) glDeleteTextures(1, &texture_);
}

void Image::ForgetUnused() {
    // A count of one means that only the cache holds the image.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Does not touch the file, so a missing one is noticed only when its size or pixels are asked for.
ImagePtr Image::Load(const std::string& asset) {
    auto& image = cache[asset];
    if (!image) {
        image = std::make_shared<Image>();
        image->name_ = asset;
    }
    return image;
}

// `rgba` must hold width x height x 4 bytes, as Texture lets GL read that many.
ImagePtr Image::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    auto image = std::make_shared<Image>();
    image->width_ = width;
    image->height_ = height;
    image->pixels_ = std::move(rgba);
    return image;
}

ImagePtr Image::FromEncoded(std::string name, std::vector<std::uint8_t> bytes) {
    auto image = std::make_shared<Image>();
    image->name_ = std::move(name);
    image->encoded_ = std::move(bytes);
    return image;
}

void Image::Measure() const {
    if (width_ > 0) return;
    const int isRead = encoded_.empty()
                           ? stbi_info(Paths::Asset(name_).c_str(), &width_, &height_, nullptr)
                           : stbi_info_from_memory(encoded_.data(), int(encoded_.size()), &width_, &height_, nullptr);
    if (!isRead) throw FatalError("cannot read the image " + name_);
}

int Image::width() const {
    Measure();
    return width_;
}

int Image::height() const {
    Measure();
    return height_;
}

std::vector<std::uint8_t> Image::Pixels() const {
    if (!pixels_.empty()) return pixels_;
    // Asking for 4 channels gives RGBA whatever the file stores. Decoding also sets width_ and
    // height_, so SavePng and Texture must call Pixels before they use them.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        encoded_.empty() ? stbi_load(Paths::Asset(name_).c_str(), &width_, &height_, nullptr, 4)
                         : stbi_load_from_memory(encoded_.data(), int(encoded_.size()), &width_, &height_, nullptr, 4),
        &stbi_image_free);
    if (!decoded) throw FatalError("cannot read the image " + name_);
    return {decoded.get(), decoded.get() + size_t(width_) * height_ * 4};
}

void Image::SavePng(const std::string& path) const {
    const std::vector<std::uint8_t> pixels = Pixels();
    if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Only the first call binds the texture, so callers have to bind it themselves.
unsigned Image::Texture() const {
    if (texture_) return texture_;
    const std::vector<std::uint8_t> pixels = Pixels();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture_;
}

}  // namespace dusk
