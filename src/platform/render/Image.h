#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dusk {

class Image;
using ImagePtr = std::shared_ptr<const Image>;

// A picture. Its file is not opened until its size or its pixels are needed.
class Image {
public:
    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    // A PNG under assets/, as in "images/ui/panel.png". One Image serves every caller.
    static ImagePtr Load(const std::string& asset);
    // Drops the loaded images that nothing else holds, with their textures: a screen that opens again reads its
    // pictures anew.
    static void ForgetUnused();
    // Four bytes a pixel, sRGB with straight alpha, top row first.
    static ImagePtr FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // The bytes of a PNG or JPEG file; the name is for error messages.
    static ImagePtr FromEncoded(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    int width() const;
    int height() const;
    // Decoded anew on each call.
    std::vector<std::uint8_t> Pixels() const;
    void SavePng(const std::string& path) const;

    // The GL texture, made on first use: RGBA8 as stored, with mipmaps, clamped, v = 0 at the top.
    unsigned Texture() const;

private:
    void Measure() const;

    std::string name_;
    std::vector<std::uint8_t> encoded_, pixels_;
    mutable int width_ = 0, height_ = 0;
    mutable unsigned texture_ = 0;
};

}  // namespace dusk
