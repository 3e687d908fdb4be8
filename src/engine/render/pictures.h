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

    /// Until `drawGathered`, pictures not yet drawn at the size asked for are noted rather than drawn, and from the
    /// first of them on nothing new goes into the atlas, so that its order stays that of a frame drawn in one go.
    void gather();
    /// Draws the noted pictures side by side on several threads, for the next time they are asked for. Says
    /// whether anything was noted, in which case the frame is to be described again.
    bool drawGathered();
    /// Drops large pictures that the scene just left did not use: going back further draws them again, as they were.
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

    struct Wanted {
        std::string name;
        int pixels;
        auto operator<=>(const Wanted&) const = default;
    };
    enum class Gathering { Off, Noting, Skipping };

    Files& files_;
    Fonts& fonts_;
    Gathering gathering_ = Gathering::Off;
    std::vector<Wanted> wanted_;
    std::map<Wanted, std::optional<Bitmap>> drawn_;  ///< Drawn ahead, not yet in the atlas.
    Atlas atlas_;
    std::unordered_map<std::string, Source> sources_;
    std::map<int, std::unordered_map<std::string, TextureRegion>> wordsBySize_;
    int scene_ = 0;
};

}  // namespace tembarol
