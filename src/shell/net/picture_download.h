#pragma once

#include "engine/ui/widget.h"
#include "shell/net/request.h"

namespace tembarol {

/// The most a picture download may bring.
inline constexpr std::size_t maxPictureBytes = 8 << 20;

/// Downloads a PNG or a JPEG of at most `maxPictureSide` on a side and shows it in `target`, whole, in a frame after
/// the one that received it: it is decoded away from the main thread. A failure is logged, and the picture stays as it
/// was; so it does when `target` is gone by then.
Sequence downloadPicture(Request source, ui::Widget target);

}  // namespace tembarol
