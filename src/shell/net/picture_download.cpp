#include "shell/net/picture_download.h"

#include "core/log.h"
#include "core/picture_header.h"
#include "engine/render/bitmap.h"

namespace tembarol {

Sequence downloadPicture(Request source, ui::Widget target) {
    const Reply reply = co_await source.atMost(maxPictureBytes).send();
    if (!reply.ok()) {
        log::warning("Resim indirme hatası: {}", reply.error());
        co_return;
    }
    // A header that claims a huge picture is refused before the decoder sets memory aside for it.
    std::optional<Bitmap> bitmap = fitsDecoding(reply.body()) ? Bitmap::decode(reply.body()) : std::nullopt;
    if (!bitmap)
        log::warning("Resim texture'i null. İndirme başarısız olabilir.");
    else if (target)
        target.setPicture(Picture(std::move(*bitmap)));
}

}  // namespace tembarol
