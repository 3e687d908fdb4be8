#pragma once

#include "engine/ui/widget.h"
#include "shell/net/request.h"

namespace tembarol {

/// Downloads a PNG or a JPEG and shows it in `target`. A failure is logged, and the picture stays as it was.
Sequence downloadPicture(Request source, ui::Widget target);

}  // namespace tembarol
