#include "engine/render/pictures.h"

#include <cstdio>
#include <future>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/log.h"
#include "core/text.h"
#include "platform/files.h"

namespace tembarol {
namespace {

constexpr int mostAtlasPages = 6;

float svgAspect(const std::string& svg) {
    float x, y, width, height;
    const auto at = svg.find("viewBox=");
    const bool read = at != svg.npos && std::sscanf(&svg[at + 9], "%f %f %f %f", &x, &y, &width, &height) == 4;
    return read && width > 0 && height > 0 ? width / height : 1;
}

/// Sizes come in steps, so that a picture that grows is not drawn anew in every frame.
int sizeStep(float pixels) {
    const int wanted = static_cast<int>(std::clamp(pixels, 24.f, 2048.f));
    const int step = wanted <= 128 ? 8 : 32;
    return (wanted + step - 1) / step * step;
}

}  // namespace

Pictures::Pictures(Files& files, Fonts& fonts) : files_(files), fonts_(fonts) {
#if defined(__GLIBC__)
    // Large pictures are drawn in bands on threads of their own, and the C library would give each such thread a
    // heap of its own that keeps what it freed; a couple of heaps shared by every thread hold far less.
    mallopt(M_ARENA_MAX, 2);
    // Textures and large pictures come and go with the screens. Left to itself the C library raises the size from
    // which it maps such blocks on their own each time one is freed, so that later ones land in the heap, where what
    // they leave behind stays with the process; a fixed size gives each back as it is freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

Picture::Picture(Bitmap bitmap) : texture_(Texture::of(std::move(bitmap))) {}

bool Pictures::exists(const Picture& picture) {
    return picture.texture_ || source(picture.name_).kind != Source::Kind::Missing;
}

float Pictures::aspect(const Picture& picture) {
    const auto& own = picture.texture_;
    return own ? static_cast<float>(own->width) / std::max(own->height, 1) : source(picture.name_).aspect;
}

TextureRegion Pictures::region(const Picture& picture, float pixels) {
    if (picture.texture_) return {.texture = picture.texture_};
    Source& found = source(picture.name_);
    found.lastScene = scene_;

    const int step = sizeStep(pixels);
    if (const auto near = found.sizes.lower_bound(step * 4 / 5); near != found.sizes.end() && near->first <= step * 2)
        return near->second;

    // Drawings are drawn apart, as their bands already are; photographs are read here, one at a time.
    const bool drawnApart = found.kind == Source::Kind::Svg;
    if (gathering_ == Gathering::Skipping || (gathering_ == Gathering::Noting && drawnApart)) {
        if (drawnApart) wanted_.push_back({picture.name_, step});
        gathering_ = Gathering::Skipping;
        return {};
    }
    std::optional<Bitmap> bitmap;
    if (const auto ahead = drawn_.find({picture.name_, step}); ahead != drawn_.end()) {
        bitmap = std::move(ahead->second);
        drawn_.erase(ahead);
    } else {
        bitmap = draw(found, step);
    }
    if (!bitmap && !std::exchange(found.reported, true)) log::error("The picture '{}' is missing.", picture.name_);
    return found.sizes[step] = bitmap ? atlas_.add(std::move(*bitmap)) : TextureRegion{};
}

const TextureRegion& Pictures::region(const Fonts::Piece& piece, int pixelsPerEm) {
    static const TextureRegion notYet;
    if (gathering_ == Gathering::Skipping) {
        const auto words = wordsBySize_.find(pixelsPerEm);
        const auto known =
            words == wordsBySize_.end() ? decltype(words->second.end()){} : words->second.find(piece.text);
        return words != wordsBySize_.end() && known != words->second.end() ? known->second : notYet;
    }
    const auto [slot, isNew] = wordsBySize_[pixelsPerEm].try_emplace(piece.text);
    if (isNew)
        if (auto bitmap = fonts_.render(piece, pixelsPerEm)) slot->second = atlas_.add(std::move(*bitmap));
    return slot->second;
}

void Pictures::trim() {
    if (atlas_.pageCount() > mostAtlasPages) restartAtlas();
}

void Pictures::restartAtlas() {
    atlas_ = {};
    wordsBySize_.clear();
    for (auto& [name, source] : sources_)
        std::erase_if(source.sizes,
                      [](const auto& size) { return size.second.texture && size.second.texture->isAtlas; });
}

void Pictures::gather() {
    gathering_ = Gathering::Noting;
    wanted_.clear();
    drawn_.clear();
}

bool Pictures::drawGathered() {
    const bool any = gathering_ == Gathering::Skipping;
    gathering_ = Gathering::Off;
    std::ranges::sort(wanted_);
    const auto [end, last] = std::ranges::unique(wanted_);
    wanted_.erase(end, last);
    std::vector<std::future<std::optional<Bitmap>>> drawing;
    for (const Wanted& wanted : wanted_)
        drawing.push_back(std::async(std::launch::async, [this, &source = source(wanted.name), pixels = wanted.pixels] {
            return draw(source, pixels);
        }));
    for (std::size_t i = 0; i < wanted_.size(); ++i) drawn_[wanted_[i]] = drawing[i].get();
    wanted_.clear();
    return any;
}

void Pictures::sceneChanged() {
    ++scene_;
    for (auto& [name, source] : sources_)
        if (source.lastScene < scene_ - 1)
            std::erase_if(source.sizes,
                          [](const auto& size) { return size.second.texture && !size.second.texture->isAtlas; });
}

Pictures::Source& Pictures::source(const std::string& name) {
    const auto known = sources_.find(name);
    return known != sources_.end() ? known->second : sources_[name] = locate(name);
}

Pictures::Source Pictures::locate(const std::string& name) {
    constexpr float emojiAspect = 136.f / 128;
    if (name.starts_with(Picture::emojiPrefix))
        return {Source::Kind::Emoji, name.substr(Picture::emojiPrefix.size()), emojiAspect};
    if (const auto svg = files_.readContent(name + ".svg")) return {Source::Kind::Svg, *svg, svgAspect(*svg)};
    for (const char* ending : {".png", ".jpg"})
        if (const auto bytes = files_.readContent(name + ending))
            if (const auto bitmap = Bitmap::decode(*bytes))
                return {Source::Kind::Raster, *bytes, static_cast<float>(bitmap->width) / bitmap->height};
    if (const std::string emoji = emojiRow(name); !emoji.empty()) return {Source::Kind::Emoji, emoji, emojiAspect};
    return {};
}

std::string Pictures::emojiRow(const std::string& name) const {
    const std::size_t leaf = name.rfind('/') + 1;
    const std::string start = name.substr(leaf) + '\t';
    for (const std::string& row :
         text::split(files_.readContent(name.substr(0, leaf) + "emoji.tsv").value_or(""), '\n'))
        if (row.starts_with(start)) return text::split(row, '\t')[1];
    return {};
}

std::optional<Bitmap> Pictures::draw(const Source& source, int pixels) {
    const int width = std::max(1, static_cast<int>(std::ceil(pixels * std::min(source.aspect, 1.f))));
    const int height = std::max(1, static_cast<int>(std::ceil(pixels / std::max(source.aspect, 1.f))));
    switch (source.kind) {
        case Source::Kind::Svg: return Bitmap::rasterise(source.data, width, height);
        case Source::Kind::Raster: return Bitmap::decode(source.data)->shrunk(width, height);
        case Source::Kind::Emoji: return fonts_.renderEmoji(source.data, width);
        case Source::Kind::Missing: break;
    }
    return std::nullopt;
}

}  // namespace tembarol
