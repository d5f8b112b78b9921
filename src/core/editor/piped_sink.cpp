// CPipedSink: the queue between the thread that makes the pieces and the one that takes them.
#include "core/editor/piped_sink.h"

#include <new>

namespace tn {

CPipedSink::CPipedSink(ITextSink& inner, std::size_t depth)
    : inner_(inner), depth_(depth == 0 ? 1 : depth) {}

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
        }
    } catch (const std::bad_alloc&) {
        std::lock_guard lock(mutex_);
        failed_ = true;
        pieces_.clear();
    }
    changed_.notify_all();
}

void CPipedSink::Append(std::string_view piece) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pieces_.size() < depth_ || failed_; });
    if (failed_)
        throw std::bad_alloc();
    pieces_.emplace_back(piece);
    lock.unlock();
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
