/*
 * Turns encoded pictures and SVG text into premultiplied RGBA pixels, and resizes, pads and saves
 * them. Surfaces loaded through SDL_image pass through `adopt`, which owns the surface, limits its
 * size and premultiplies it. Large SVGs are cut into bands of rows, each drawn as a document of
 * its own and copied into one bitmap; where the root tag does not allow that, or a band fails, the
 * whole is drawn in one go.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL_image.h>
#include <fmt/format.h>

namespace tembarol {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// In pixels, for either side of a surface given to `adopt`; exactly 4096 still passes.
constexpr int longestSide = 4096;

// The stream reads `bytes` in place, so they must outlive it.
Stream streamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::optional<Bitmap> rasteriseWhole(std::string_view svg, int width, int height) {
    // Text with no picture element is no picture; the library's loader would also keep a little of its parser.
    if (svg.find("<svg") == std::string_view::npos) return std::nullopt;
    const Stream stream = streamOf(svg);
    return stream ? Bitmap::adopt(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

/// The number an attribute of the tag starts with, such as ` width="1080"`; nothing when it is absent.
std::optional<float> attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps `width` from matching inside `stroke-width`. `strtof` stops at the
    // first character that is no number, so `1080px` gives 1080.
    const std::string key = " " + std::string(name) + "=\"";
    const auto at = tag.find(key);
    if (at == tag.npos) return std::nullopt;
    const std::string value(tag.substr(at + key.size(), tag.find('"', at + key.size()) - at - key.size()));
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    return end != value.c_str() ? std::optional(number) : std::nullopt;
}

/// The tag without the attribute.
std::string without(std::string tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    if (const auto at = tag.find(key); at != tag.npos) tag.erase(at, tag.find('"', at + key.size()) + 1 - at);
    return tag;
}

/// How an SVG's root places it: its view box, and the size the renderer scales from.
struct Root {
    std::size_t from, to;  ///< Where the root tag stands in the text.
    float x, y, width, height;
    float naturalWidth, naturalHeight;
};

// Gives nothing whenever bands might not line up with the whole, which sends the caller to
// `rasteriseWhole`. Any `preserveAspectRatio` is refused, whatever its value, and so is a view box
// whose numbers are separated by commas, as `sscanf` then reads fewer than four.
std::optional<Root> rootOf(std::string_view svg) {
    Root root{};
    root.from = svg.find("<svg");
    root.to = root.from == svg.npos ? svg.npos : svg.find('>', root.from);
    if (root.to == svg.npos) return std::nullopt;
    const std::string tag(svg.substr(root.from, root.to - root.from));
    const auto box = tag.find(" viewBox=\"");
    if (tag.find("preserveAspectRatio") != tag.npos || box == tag.npos ||
        std::sscanf(tag.c_str() + box + 10, "%f %f %f %f", &root.x, &root.y, &root.width, &root.height) != 4 ||
        root.width <= 0 || root.height <= 0)
        return std::nullopt;
    root.naturalWidth = attribute(tag, "width").value_or(root.width);
    root.naturalHeight = attribute(tag, "height").value_or(root.height);
    // The ratio of the two aspect ratios: 200 by 100 with a 100 by 50 view box gives 1 and passes,
    // with a 100 by 100 view box it gives 2 and is refused.
    const float stretch = (root.naturalWidth / root.naturalHeight) / (root.width / root.height);
    if (root.naturalWidth <= 0 || root.naturalHeight <= 0 || std::abs(stretch - 1) > 1e-4f) return std::nullopt;
    return root;
}

}  // namespace

std::optional<Bitmap> Bitmap::rasterise(std::string_view svg, int width, int height) {
    constexpr int rowsPerBand = 160;
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // A height of 300 gives one band, 800 gives five if there are that many threads, and 1920
    // would give twelve but stops at eight.
    return rasterise(svg, width, height, std::clamp(height / rowsPerBand, 1, std::min(threads, 8)));
}

std::optional<Bitmap> Bitmap::rasterise(std::string_view svg, int width, int height, int bands) {
    const std::optional<Root> root = bands > 1 ? rootOf(svg) : std::nullopt;
    if (!root) return rasteriseWhole(svg, width, height);
    // The size the renderer gives the whole, which the bands share out; its arithmetic is float.
    const float scale =
        std::min(static_cast<float>(width) / root->naturalWidth, static_cast<float>(height) / root->naturalHeight);
    const int wholeWidth = static_cast<int>(std::ceil(root->naturalWidth * scale));
    const int wholeHeight = static_cast<int>(std::ceil(root->naturalHeight * scale));
    // Turns rows into view box units. A natural width of 200 drawn at scale 2 over a view box 100
    // wide gives 4 pixels per unit.
    const double pixelsPerUnit = static_cast<double>(scale) * root->naturalWidth / root->width;
    if (wholeHeight < 2 * bands) return rasteriseWhole(svg, width, height);

    // Each band is the same document with a view box of its rows alone, at the same scale.
    const std::string tag =
        without(without(std::string(svg.substr(root->from, root->to - root->from)), "width"), "height");
    const auto band = [&](int first, int last) {
        // At 4 pixels per unit and a view box of `0 0 100 100`, rows 200 to 400 become `0 50 100
        // 50`.
        const std::string box =
            fmt::format(" viewBox=\"{:.9g} {:.9g} {:.9g} {:.9g}\"", root->x, root->y + first / pixelsPerUnit,
                        root->width, (last - first) / pixelsPerUnit);
        // `root->to` is the position of the tag's closing bracket, so the new view box lands just
        // before it and the rest of the text follows unchanged.
        const std::string document =
            std::string(svg.substr(0, root->from)) + without(tag, "viewBox") + box + std::string(svg.substr(root->to));
        return rasteriseWhole(document, wholeWidth, last - first);
    };
    // The bands refer to locals declared above. A future from `std::async` waits for its thread
    // when destroyed, so those locals outlive the threads on an early exit too.
    std::vector<std::future<std::optional<Bitmap>>> drawn;
    // Neighbouring bands share this boundary, so rounding leaves no gap or overlap: 1000 rows in
    // three bands start at 0, 333 and 666.
    const auto firstRow = [&](int index) { return wholeHeight * index / bands; };
    for (int index = 1; index < bands; ++index)
        drawn.push_back(std::async(std::launch::async, band, firstRow(index), firstRow(index + 1)));
    // The first band is drawn on the calling thread, and its bitmap then grows to hold the others.
    // Rows already drawn stay in place because the width does not change; `height` is still the
    // band's own until the end.
    std::optional<Bitmap> whole = band(0, firstRow(1));
    if (whole) whole->rgba.resize(static_cast<std::size_t>(wholeWidth) * wholeHeight * 4);
    for (int index = 1; index < bands; ++index) {
        const std::optional<Bitmap> part = drawn[index - 1].get();
        const int rows = firstRow(index + 1) - firstRow(index);
        // A part may be taller than asked, and its surplus rows are left out, but its width must
        // match exactly or rows would shear. After a failure the loop goes on collecting the
        // remaining bands.
        if (!whole || !part || part->width != wholeWidth || part->height < rows || whole->width != wholeWidth) {
            whole.reset();
            continue;
        }
        std::memcpy(whole->at(0, firstRow(index)), part->rgba.data(), static_cast<std::size_t>(rows) * wholeWidth * 4);
    }
    if (!whole) return rasteriseWhole(svg, width, height);
    whole->height = wholeHeight;
#if defined(__GLIBC__)
    // Each band thread allocated in a heap of its own, which would keep what it freed; give that back.
    malloc_trim(0);
#endif
    return whole;
}

Bitmap Bitmap::blank(int width, int height) {
    // The vector starts zeroed, which is transparent black. Widening before the multiplication
    // keeps the byte count out of `int` range limits.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const Stream stream = streamOf(bytes);
    if (!stream) return std::nullopt;
    // The probes put the stream back where it was, so the next probe or loader starts at the first
    // byte.
    if (IMG_isPNG(stream.get())) return adopt(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return adopt(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::adopt(SDL_Surface* surface) {
    // Owning the surface from the start frees it on every return, refusals included.
    Surface source(surface, SDL_FreeSurface);
    if (!source || source->w < 1 || source->h < 1 || std::max(source->w, source->h) > longestSide) return std::nullopt;
    if (source->format->format != SDL_PIXELFORMAT_RGBA32)
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!source) return std::nullopt;

    Bitmap bitmap = blank(source->w, source->h);
    // Copied row by row because a surface's pitch may be larger than its width in bytes.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.at(0, y), static_cast<const char*>(source->pixels) + y * source->pitch, bitmap.width * 4);
    // Premultiplies, rounding down: 200 at alpha 128 becomes 100. Opaque pixels would not change
    // and are skipped.
    for (std::uint8_t *pixel = bitmap.rgba.data(), *end = pixel + bitmap.rgba.size(); pixel != end; pixel += 4)
        if (pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
    return bitmap;
}

// Sizes are clamped to between 1 and the present size, so it never enlarges; the bitmap must have
// at least one pixel. Premultiplied alpha lets the four channels be averaged independently,
// without transparent pixels tinting the edges.
Bitmap Bitmap::shrunk(int newWidth, int newHeight) const {
    Bitmap small = blank(std::clamp(newWidth, 1, width), std::clamp(newHeight, 1, height));
    const float stepX = static_cast<float>(width) / small.width, stepY = static_cast<float>(height) / small.height;
    // The length of a source pixel that lies within the span. Shrinking 3 pixels to 2 makes each
    // span 1.5 long, so the first result takes 2/3 of pixel 0 and 1/3 of pixel 1.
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
            // Adding a half rounds to nearest, and the cap keeps float error from wrapping a full
            // channel round to 0.
            for (int c = 0; c < 4; ++c) small.at(x, y)[c] = static_cast<std::uint8_t>(std::min(sum[c] + 0.5f, 255.f));
        }
    }
    return small;
}

Bitmap Bitmap::extruded() const {
    Bitmap wider = blank(width + 2, height + 2);
    for (int y = 0; y < wider.height; ++y) {
        // Clamping repeats the outer rows: a height of 2 reads rows 0, 0, 1, 1. The original
        // starts at (1, 1) in the copy, and corners repeat the corner pixels.
        const int row = std::clamp(y - 1, 0, height - 1);
        std::memcpy(wider.at(0, y), at(0, row), 4);
        std::memcpy(wider.at(1, y), at(0, row), width * 4);
        std::memcpy(wider.at(width + 1, y), at(width - 1, row), 4);
    }
    return wider;
}

bool Bitmap::savePng(const std::string& path) const {
    // The surface borrows `rgba` without copying; the cast is there because SDL takes a mutable
    // pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace tembarol
