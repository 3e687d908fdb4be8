#pragma once

#include <optional>
#include <string_view>

namespace tembarol {

/// The longest side of a picture that the app decodes: a phone's screen with room to spare. A larger one would cost
/// hundreds of megabytes before it could be refused.
inline constexpr int maxPictureSide = 4096;

struct PictureSize {
    int width = 0, height = 0;
};

/// The size that a PNG or a JPEG declares in its header, read without decoding it; nothing for other bytes, or a
/// header cut short.
std::optional<PictureSize> declaredPictureSize(std::string_view bytes);

/// Whether the bytes are a PNG or a JPEG whose declared size is at most `maxPictureSide` on either side.
bool fitsDecoding(std::string_view bytes);

}  // namespace tembarol
