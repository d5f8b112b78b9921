// CPipedSink: the queue between the thread that makes the pieces and the one that takes them.
#include "core/editor/piped_sink.h"

#include <new>

namespace tn {

CPipedSink::CPipedSink(ITextSink& inner, std::size_t depth)
    : inner_(inner), depth_(depth == 0 ? 1 : depth) {
    // Every piece's room at once: those waiting, the one taken and the one being filled.
    spare_.reserve(depth_ + 2);
}

CPipedSink::~CPipedSink() {
    {
        std::lock_guard lock(mutex_);
        dropping_ = true;
    }
    Stop();
}

void CPipedSink::Begin(std::uint64_t length) {
    thread_ = std::thread([this, length] { Run(length); });
}

void CPipedSink::Run(std::uint64_t length) {
    try {
        inner_.Begin(length);
        for (;;) {
            std::string piece;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return !pieces_.empty() || ending_ || dropping_; });
                if (dropping_ || pieces_.empty())
                    return;
                piece = std::move(pieces_.front());
                pieces_.pop_front();
            }
            changed_.notify_all();
            inner_.Append(piece);
            // The room goes back for a next piece: a large block freed and taken again would
            // have its pages cleared and faulted in anew.
            std::lock_guard lock(mutex_);
            spare_.push_back(std::move(piece));
        }
    } catch (const std::bad_alloc&) {
        std::lock_guard lock(mutex_);
        failed_ = true;
        pieces_.clear();
    }
    changed_.notify_all();
}

void CPipedSink::Append(std::string_view piece) {
    std::string room;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return pieces_.size() < depth_ || failed_; });
        if (failed_)
            throw std::bad_alloc();
        if (!spare_.empty()) {
            room = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    room.assign(piece);
    {
        std::lock_guard lock(mutex_);
        pieces_.push_back(std::move(room));
    }
    changed_.notify_all();
}

void CPipedSink::Finish() {
    Stop();
    if (failed_)
        throw std::bad_alloc();
}

void CPipedSink::Stop() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

} // namespace tn
