#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/fonts.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace tembarol {

class Files;

/// Loads pictures and words on first use, drawn at the size they have on screen, and keeps them as textures.
class Pictures {
public:
    Pictures(Files& files, Fonts& fonts);

    /// Logs nothing.
    bool exists(const Picture& picture);
    /// Width over height; 1 for a missing picture.
    float aspect(const Picture& picture);
    /// The picture, sharp when its longer side covers `pixels`. No texture when it is missing.
    TextureRegion region(const Picture& picture, float pixels);
    const TextureRegion& region(const Fonts::Piece& piece, int pixelsPerEm);

    /// Between frames: starts the atlas afresh when it has grown too large.
    void trim();
    /// Drops large pictures that the scene just left did not use, and starts the atlas afresh when it holds more
    /// than a couple of pages.
    void sceneChanged();

private:
    struct Source {
        enum class Kind { Missing, Svg, Raster, Emoji };
        Kind kind = Kind::Missing;
        std::string data;  ///< The file's bytes, or the emoji.
        float aspect = 1;
        std::map<int, TextureRegion> sizes;
        int lastScene = 0;
        bool reported = false;
    };

    void restartAtlas();
    Source& source(const std::string& name);
    Source locate(const std::string& name);
    std::string emojiRow(const std::string& name) const;
    std::optional<Bitmap> draw(const Source& source, int pixels);

    Files& files_;
    Fonts& fonts_;
    Atlas atlas_;
    std::unordered_map<std::string, Source> sources_;
    std::map<int, std::unordered_map<std::string, TextureRegion>> wordsBySize_;
    int scene_ = 0;
};

}  // namespace tembarol
