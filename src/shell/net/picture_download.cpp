#include "shell/net/picture_download.h"

#include "core/log.h"
#include "core/picture_header.h"
#include "engine/engine.h"
#include "engine/render/picture_decoder.h"

namespace tembarol {

Sequence downloadPicture(Request source, ui::Widget target) {
    const Reply reply = co_await source.atMost(maxPictureBytes).send();
    if (!reply.ok()) {
        log::warning("Resim indirme hatası: {}", reply.error());
        co_return;
    }
    if (!target) co_return;
    // A header that claims a huge picture is refused before the decoder sets memory aside for it. The decoding is
    // done away from the main thread, and the picture shown whole in a later frame.
    std::optional<Bitmap> bitmap;
    if (fitsDecoding(reply.body()))
        co_await target.object().scene().engine().service<PictureDecoder>().decode(reply.body(), bitmap);
    if (!bitmap)
        log::warning("Resim texture'i null. İndirme başarısız olabilir.");
    else if (target)
        target.setPicture(Picture(std::move(*bitmap)));
}

}  // namespace tembarol
