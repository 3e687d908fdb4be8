#pragma once

#include "engine/ui/widget.h"
#include "shell/net/request.h"

namespace tembarol {

/// The most a picture download may bring.
inline constexpr std::size_t maxPictureBytes = 8 << 20;

/// Downloads a PNG or a JPEG of at most `maxPictureSide` on a side and shows it in `target`. A failure is logged, and
/// the picture stays as it was.
Sequence downloadPicture(Request source, ui::Widget target);

}  // namespace tembarol
