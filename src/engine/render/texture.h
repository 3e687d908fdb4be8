#pragma once

#include <memory>

#include "core/math.h"
#include "engine/render/bitmap.h"

namespace tembarol {

/// Pixels on their way to the GPU or already there. No copy stays in main memory once they are uploaded.
struct Texture {
    struct Upload {
        int x, y;
        Bitmap pixels;
    };

    /// Its pixels, shown whole: it covers what lies under it everywhere.
    static std::shared_ptr<Texture> of(Bitmap bitmap);

    int width = 0, height = 0;
    bool isAtlas = false;
    /// Whether every texel covers what is under it, so that drawing it needs no blending.
    bool opaque = false;
    std::vector<Upload> uploads;
    /// The GPU's name for it; set at the first draw, and frees the GPU's copy when dropped.
    std::shared_ptr<unsigned> name;
};

struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};  ///< From the top left.
    Vec2 pixels{0};
};

/// Packs small bitmaps into shared pages, so that most of a frame is one draw.
class Atlas {
public:
    static constexpr int pageSize = 1024;
    /// A texel that is white in every page, for shapes with no picture.
    static constexpr Vec2 whiteUv{2.f / pageSize};

    /// A large bitmap gets a texture of its own.
    TextureRegion add(Bitmap bitmap);
    const std::shared_ptr<Texture>& currentPage();
    int pageCount() const { return pageCount_; }

private:
    struct Shelf {
        int y, height, used;
    };

    void startPage();
    TextureRegion place(const Bitmap& bitmap);

    std::shared_ptr<Texture> page_;
    std::vector<Shelf> shelves_;
    int pageCount_ = 0;
};

}  // namespace tembarol
