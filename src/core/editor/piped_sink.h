// CPipedSink: a text sink that hands its pieces to another sink on a thread of its own, so
// that making the next piece and taking this one overlap.
#pragma once

#include "core/editor/text_file.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tn {

class CPipedSink final : public ITextSink {
public:
    // At most `depth` pieces wait between the two threads.
    CPipedSink(ITextSink& inner, std::size_t depth);
    // Waits for the thread; pieces still waiting are dropped.
    ~CPipedSink() override;
    CPipedSink(const CPipedSink&) = delete;
    CPipedSink& operator=(const CPipedSink&) = delete;

    // Starts the thread, which calls the inner Begin first.
    void Begin(std::uint64_t length) override;
    // Queues a copy of `piece`; throws std::bad_alloc once the inner sink has thrown it.
    void Append(std::string_view piece) override;
    // Waits until every piece is in the inner sink; throws std::bad_alloc when it threw.
    void Finish();

private:
    void Run(std::uint64_t length);
    void Stop();

    ITextSink& inner_;
    const std::size_t depth_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> pieces_;
    std::vector<std::string> spare_; // taken pieces, whose room the next ones reuse
    bool ending_ = false; // no more pieces come
    bool dropping_ = false;
    bool failed_ = false;
    std::thread thread_;
};

} // namespace tn
