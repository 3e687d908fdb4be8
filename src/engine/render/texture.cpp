/*
 * Turns bitmaps into textures with queued uploads, either one texture each or packed into shared
 * square pages. A page is filled in horizontal shelves, left to right and top down. When a bitmap
 * fits nowhere, a new page replaces the current one, and earlier regions keep theirs alive through
 * their shared pointer.
 */
#include "engine/render/texture.h"

namespace tembarol {

std::shared_ptr<Texture> Texture::of(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height);
    texture->opaque = true;
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size() && texture->opaque; alpha += 4)
        texture->opaque = bitmap.rgba[alpha] == 255;
    // Moved last, since the scan above still reads the pixels.
    texture->uploads.push_back({0, 0, std::move(bitmap)});
    return texture;
}

TextureRegion Atlas::add(Bitmap bitmap) {
    if (bitmap.height <= 272 && bitmap.width <= 560) return place(bitmap);
    const Vec2 pixels{bitmap.width, bitmap.height};
    return {.texture = Texture::of(std::move(bitmap)), .pixels = pixels};
}

const std::shared_ptr<Texture>& Atlas::currentPage() {
    if (!page_) startPage();
    return page_;
}

void Atlas::startPage() {
    page_ = std::make_shared<Texture>(pageSize, pageSize, true);
    shelves_.clear();
    ++pageCount_;
    // Placed first, in the page's corner: its 2 x 2 texels sit inside a border of 1, so their
    // centre is (2, 2), where `whiteUv` points.
    Bitmap white = Bitmap::blank(2, 2);
    std::ranges::fill(white.rgba, 255);
    place(white);
}

TextureRegion Atlas::place(const Bitmap& bitmap) {
    currentPage();
    // One spare texel on each side, then the height rounded up to a multiple of 8: 20 gives 24.
    const int width = bitmap.width + 2, height = (bitmap.height + 2 + 7) / 8 * 8;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + width <= pageSize;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > pageSize) {
            startPage();
            return place(bitmap);
        }
        shelf = shelves_.insert(shelves_.end(), {y, height, 0});
    }
    const Vec2 corner{shelf->used + 1, shelf->y + 1}, pixels{bitmap.width, bitmap.height};
    page_->uploads.push_back({shelf->used, shelf->y, bitmap.extruded()});
    shelf->used += width;
    constexpr float side = pageSize;
    return {page_, Rect::between(corner / side, (corner + pixels) / side), pixels};
}

}  // namespace tembarol
