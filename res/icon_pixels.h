#pragma once

#include <cstddef>
#include <cstdint>

// One size of the window icon, decoded from its PNG when the program was built: size x size
// pixels, row by row, each a premultiplied 0xAARRGGBB (QImage::Format_ARGB32_Premultiplied).
struct IconPixels {
    int size;
    const std::uint32_t* pixels;
};

// Every size of the icon's PNGs in res/icons/, smallest first (written by the build tool
// icon_pixels).
extern const IconPixels kIconPixels[];
extern const std::size_t kIconPixelsCount;
