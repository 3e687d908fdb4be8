#include "core/picture_header.h"

#include <algorithm>
#include <cstdint>

namespace tembarol {
namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<PictureSize> sized(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t largest = 1u << 30;  // Keeps the sides in an int.
    return PictureSize{static_cast<int>(std::min(width, largest)), static_cast<int>(std::min(height, largest))};
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    // The signature, then the header chunk: its length, "IHDR", the width and the height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return sized(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

/// The first start-of-frame segment gives the size; the segments before it are skipped by their lengths.
std::optional<PictureSize> jpegSize(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // Fill.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // Stand alone.
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // The image data began with no frame.
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return sized(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> declaredPictureSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return pngSize(bytes);
    if (bytes.starts_with("\xFF\xD8")) return jpegSize(bytes);
    return std::nullopt;
}

bool fitsDecoding(std::string_view bytes) {
    const std::optional<PictureSize> size = declaredPictureSize(bytes);
    return size && size->width >= 1 && size->height >= 1 && std::max(size->width, size->height) <= maxPictureSide;
}

}  // namespace tembarol
