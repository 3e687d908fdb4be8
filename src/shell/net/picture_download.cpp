#include "shell/net/picture_download.h"

#include "core/log.h"
#include "engine/render/bitmap.h"

namespace tembarol {

Sequence downloadPicture(Request source, ui::Widget target) {
    const Reply reply = co_await source.send();
    if (!reply.ok()) {
        log::warning("Resim indirme hatası: {}", reply.error());
        co_return;
    }
    std::optional<Bitmap> bitmap = Bitmap::decode(reply.body());
    if (!bitmap)
        log::warning("Resim texture'i null. İndirme başarısız olabilir.");
    else if (target)
        target.setPicture(Picture(std::move(*bitmap)));
}

}  // namespace tembarol
