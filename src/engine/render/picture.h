#pragma once

#include <memory>
#include <string>

namespace tembarol {

struct Bitmap;
struct Texture;

/// Names a picture; nothing is loaded until it is drawn, and a missing one is logged once.
/// "games/snake/head" is that .svg, .png or .jpg in the content folder, or the row "head" of an emoji.tsv beside it.
class Picture {
public:
    Picture() = default;
    Picture(std::string name) : name_(std::move(name)) {}
    Picture(const char* name) : name_(name) {}
    /// Pixels that came at run time, such as a download.
    explicit Picture(Bitmap bitmap);
    static Picture emoji(std::string_view characters) { return std::string(emojiPrefix).append(characters); }

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty() || texture_; }
    bool operator==(const Picture&) const = default;

private:
    friend class Pictures;
    static constexpr std::string_view emojiPrefix = "emoji:";

    std::string name_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace tembarol
