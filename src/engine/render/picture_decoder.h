#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/bitmap.h"
#include "engine/scene/sequence.h"

namespace tembarol {

/// Reads pictures that come at run time, such as downloads, on a thread of its own, so that no frame waits for a
/// JPEG to be decoded and converted. One per app: `engine.service<PictureDecoder>()`.
///
/// The thread touches nothing but the bytes it was given and the bitmap it makes, both owned by the request; the
/// bitmap is handed over whole on the main thread. A request that nobody waits for any more is dropped unread, or
/// thrown away when it is done, so a screen left before its picture is decoded gets nothing.
class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// Reads a PNG or a JPEG as `Bitmap::decode` does, into `result`: nothing for bytes that are no picture. The
    /// sequence goes on in a later frame, the first once the picture is read. Ending the sequence that waits (which
    /// owns `result`) drops the request.
    Sequence decode(std::string bytes, std::optional<Bitmap>& result);

    /// Waits until every request made so far is done, for runs that must repeat frame for frame.
    void finishQueued();

private:
    struct Request;

    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Request>> queued_;
    int underWay_ = 0;  ///< Queued, or being read.
    bool stopping_ = false;
    std::thread thread_;  ///< Started with the first request.
};

}  // namespace tembarol
