#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_image.h>

namespace tembarol {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int longestSide = 4096;

Stream streamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

}  // namespace

Bitmap Bitmap::blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const Stream stream = streamOf(bytes);
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return adopt(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return adopt(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::rasterise(std::string_view svg, int width, int height) {
    const Stream stream = streamOf(svg);
    return stream ? adopt(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

std::optional<Bitmap> Bitmap::adopt(SDL_Surface* surface) {
    Surface source(surface, SDL_FreeSurface);
    if (!source || source->w < 1 || source->h < 1 || std::max(source->w, source->h) > longestSide) return std::nullopt;
    if (source->format->format != SDL_PIXELFORMAT_RGBA32)
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!source) return std::nullopt;

    Bitmap bitmap = blank(source->w, source->h);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.at(0, y), static_cast<const char*>(source->pixels) + y * source->pitch, bitmap.width * 4);
    for (std::uint8_t *pixel = bitmap.rgba.data(), *end = pixel + bitmap.rgba.size(); pixel != end; pixel += 4)
        if (pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
    return bitmap;
}

Bitmap Bitmap::shrunk(int newWidth, int newHeight) const {
    Bitmap small = blank(std::clamp(newWidth, 1, width), std::clamp(newHeight, 1, height));
    const float stepX = static_cast<float>(width) / small.width, stepY = static_cast<float>(height) / small.height;
    const auto cover = [](int pixel, float from, float to) {
        return std::min(pixel + 1.f, to) - std::max(static_cast<float>(pixel), from);
    };
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            const float left = x * stepX, right = left + stepX, top = y * stepY, bottom = top + stepY;
            float sum[4] = {};
            for (int sy = static_cast<int>(top); sy < bottom && sy < height; ++sy) {
                for (int sx = static_cast<int>(left); sx < right && sx < width; ++sx) {
                    const float weight = cover(sx, left, right) * cover(sy, top, bottom) / (stepX * stepY);
                    for (int c = 0; c < 4; ++c) sum[c] += at(sx, sy)[c] * weight;
                }
            }
            for (int c = 0; c < 4; ++c) small.at(x, y)[c] = static_cast<std::uint8_t>(std::min(sum[c] + 0.5f, 255.f));
        }
    }
    return small;
}

Bitmap Bitmap::extruded() const {
    Bitmap wider = blank(width + 2, height + 2);
    for (int y = 0; y < wider.height; ++y) {
        const int row = std::clamp(y - 1, 0, height - 1);
        std::memcpy(wider.at(0, y), at(0, row), 4);
        std::memcpy(wider.at(1, y), at(0, row), width * 4);
        std::memcpy(wider.at(width + 1, y), at(width - 1, row), 4);
    }
    return wider;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace tembarol
