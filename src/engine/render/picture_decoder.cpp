#include "engine/render/picture_decoder.h"

#include <atomic>

#include <SDL_image.h>

namespace tembarol {

struct PictureDecoder::Request {
    explicit Request(std::string bytes) : bytes(std::move(bytes)) {}

    const std::string bytes;
    std::optional<Bitmap> bitmap;  ///< Written by the thread before `done`, read by the main thread after it.
    std::atomic<bool> done = false;
};

PictureDecoder::PictureDecoder() {
    // The library sets up each reader at its first use, which two threads must not do at once.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
}

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

Sequence PictureDecoder::decode(std::string bytes, std::optional<Bitmap>& result) {
    const auto request = std::make_shared<Request>(std::move(bytes));
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread(&PictureDecoder::work, this);
        queued_.push_back(request);
        ++underWay_;
    }
    changed_.notify_all();
    // Never in the frame that asked, even when the thread is quick, so that a run repeats frame for frame.
    co_await nextFrame();
    co_await until([&request] { return request->done.load(std::memory_order_acquire); });
    result = std::move(request->bitmap);
}

void PictureDecoder::finishQueued() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return underWay_ == 0; });
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) {
            // The library keeps the text of a failed read for each thread, and frees it by itself only for its own.
            SDL_TLSCleanup();
            return;
        }
        std::shared_ptr<Request> request = std::move(queued_.front());
        queued_.pop_front();
        lock.unlock();
        // Held here alone, it is no longer awaited: the sequence that asked has ended, and so has its screen.
        if (request.use_count() > 1) request->bitmap = Bitmap::decode(request->bytes);
        request->done.store(true, std::memory_order_release);
        request.reset();
        lock.lock();
        --underWay_;
        changed_.notify_all();
    }
}

}  // namespace tembarol
