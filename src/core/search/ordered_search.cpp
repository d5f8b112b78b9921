// Files searched on several threads while they are being listed, their results handed over
// strictly in list order.
#include "core/search/ordered_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace tn {
namespace {

// More workers than this only add contention on the kernel's file tables.
constexpr int kMaxWorkers = 8;
// How many files the workers may run ahead of the delivery, per worker.
constexpr std::size_t kLookAhead = 8;
// How many listed files may wait for a worker; the listing pauses beyond.
constexpr std::size_t kMaxListedAhead = 16384;
// Flushed match lines held for files the delivery has not reached yet, in bytes, and for one
// file in parts: a worker that would pass either waits.
constexpr std::size_t kMaxHeldBytes = 32 << 20;
constexpr std::size_t kMaxHeldParts = 2;
// The longest the delivery waits without serving the user interface.
constexpr std::chrono::milliseconds kYieldInterval{10};

// What a worker's file reader asks between chunks: whether the search goes on.
class StopFlagYield final : public IYieldHook {
public:
    explicit StopFlagYield(const std::atomic<bool>& stop) : stop_(stop) {}
    bool Yield() override { return !stop_.load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>& stop_;
};

// One mutex guards the list of files and the results; a wake-up is sent only to a side that
// sleeps. Files are searched outside the lock.
class OrderedSearch {
public:
    OrderedSearch(const SearchItemSource& source, bool listLines, const CompiledRegex& pattern,
                  int workers)
        : source_(source), listLines_(listLines), pattern_(pattern),
          window_(kLookAhead * static_cast<std::size_t>(workers)) {
        try {
            threads_.reserve(static_cast<std::size_t>(workers) + 1);
            threads_.emplace_back([this] { Produce(); });
            for (int i = 0; i < workers; ++i)
                threads_.emplace_back([this] { Work(); });
        } catch (...) {
            Stop();
            throw;
        }
    }
    OrderedSearch(const OrderedSearch&) = delete;
    OrderedSearch& operator=(const OrderedSearch&) = delete;
    ~OrderedSearch() { Stop(); }

    bool Deliver(IYieldHook& yield, const SearchResultSink& deliver);

private:
    struct Slot {
        SearchItem item;
        FileSearchResult result;
        std::deque<std::string> parts; // flushed match lines, oldest first
        bool ready = false;
        bool outOfMemory = false;
    };
    using Lock = std::unique_lock<std::mutex>;

    void Produce();
    bool Add(SearchItem& item);
    void Work();
    void Search(std::size_t index, Slot& slot, CompiledRegex& pattern, CSearchFile& file);
    void HoldPart(std::size_t index, Slot& slot, std::string& lines);
    bool DeliverFile(Slot& slot, IYieldHook& yield, const SearchResultSink& deliver);
    template <class Ready> bool WaitServing(Lock& lock, IYieldHook& yield, Ready ready);
    void WakeWorkers() {
        if (sleepingWorkers_ > 0)
            workerWake_.notify_all();
    }
    void WakeDelivery() {
        if (deliverySleeps_)
            deliveryWake_.notify_one();
    }
    void Stop();

    const SearchItemSource& source_;
    bool listLines_;
    const CompiledRegex& pattern_;
    std::size_t window_;
    std::vector<std::thread> threads_;

    std::mutex mutex_;
    std::condition_variable workerWake_;
    std::condition_variable deliveryWake_;
    std::condition_variable producerWake_;
    int sleepingWorkers_ = 0;
    bool deliverySleeps_ = false;
    bool producerSleeps_ = false;
    std::deque<Slot> slots_; // from file `first_` on; references stay valid as it grows
    std::size_t first_ = 0;
    std::size_t listed_ = 0;
    std::size_t claimed_ = 0;
    std::size_t heldBytes_ = 0;
    bool listingDone_ = false;
    std::exception_ptr listingError_;
    bool stopping_ = false;
    std::atomic<bool> stop_{false};
};

void OrderedSearch::Produce() {
    try {
        source_([this](SearchItem& item) { return Add(item); });
    } catch (...) {
        std::lock_guard lock(mutex_);
        listingError_ = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    listingDone_ = true;
    WakeWorkers();
    WakeDelivery();
}

bool OrderedSearch::Add(SearchItem& item) {
    Lock lock(mutex_);
    auto hasRoom = [&] { return stopping_ || listed_ - first_ < kMaxListedAhead; };
    producerSleeps_ = true;
    producerWake_.wait(lock, hasRoom);
    producerSleeps_ = false;
    if (stopping_)
        return false;
    slots_.emplace_back().item = std::move(item);
    ++listed_;
    WakeWorkers();
    WakeDelivery();
    return true;
}

void OrderedSearch::Work() {
    CompiledRegex pattern = pattern_; // matching rewrites the code: one copy per worker
    CSearchFile file;
    StopFlagYield stopFlag(stop_);
    file.SetYield(&stopFlag);
    for (;;) {
        Lock lock(mutex_);
        auto canClaim = [&] {
            return stopping_ || (claimed_ < listed_ && claimed_ < first_ + window_) ||
                   (listingDone_ && claimed_ >= listed_);
        };
        ++sleepingWorkers_;
        workerWake_.wait(lock, canClaim);
        --sleepingWorkers_;
        if (stopping_ || claimed_ >= listed_)
            return;
        std::size_t index = claimed_++;
        Slot& slot = slots_[index - first_];
        lock.unlock();
        Search(index, slot, pattern, file);
    }
}

void OrderedSearch::Search(std::size_t index, Slot& slot, CompiledRegex& pattern,
                           CSearchFile& file) {
    FileSearchResult result;
    bool outOfMemory = false;
    try {
        if (slot.item.cause != 0) {
            result.failed = true;
            result.cause = slot.item.cause;
        } else {
            FileSearchControl control;
            control.flush = [&](std::string& lines) { HoldPart(index, slot, lines); };
            result =
                SearchFile(slot.item.name, slot.item.shown, listLines_, pattern, file, control);
        }
    } catch (...) { // only memory can fail here: file errors are part of the result
        result = FileSearchResult{};
        outOfMemory = true;
    }
    std::lock_guard lock(mutex_);
    slot.result = std::move(result);
    slot.outOfMemory = outOfMemory;
    slot.ready = true;
    WakeDelivery();
}

// Hands flushed lines to the delivery, waiting while too many are held.
void OrderedSearch::HoldPart(std::size_t index, Slot& slot, std::string& lines) {
    Lock lock(mutex_);
    auto hasRoom = [&] {
        return stopping_ || (slot.parts.size() < kMaxHeldParts &&
                             (index == first_ || heldBytes_ < kMaxHeldBytes));
    };
    ++sleepingWorkers_;
    workerWake_.wait(lock, hasRoom);
    --sleepingWorkers_;
    heldBytes_ += lines.size();
    slot.parts.push_back(std::move(lines));
    lines.clear();
    WakeDelivery();
}

// Waits until `ready` holds, serving the user interface at least every kYieldInterval; false
// once the user cancelled.
template <class Ready> bool OrderedSearch::WaitServing(Lock& lock, IYieldHook& yield, Ready ready) {
    while (!ready()) {
        deliverySleeps_ = true;
        deliveryWake_.wait_for(lock, kYieldInterval, ready);
        deliverySleeps_ = false;
        if (ready())
            return true;
        lock.unlock();
        bool goOn = yield.Yield();
        lock.lock();
        if (!goOn)
            return false;
    }
    return true;
}

bool OrderedSearch::DeliverFile(Slot& slot, IYieldHook& yield, const SearchResultSink& deliver) {
    for (;;) {
        Lock lock(mutex_);
        if (!WaitServing(lock, yield, [&] { return slot.ready || !slot.parts.empty(); }))
            return false;
        if (slot.parts.empty())
            break;
        std::deque<std::string> parts = std::move(slot.parts);
        slot.parts.clear();
        for (const std::string& part : parts)
            heldBytes_ -= part.size();
        WakeWorkers();
        lock.unlock();
        for (std::string& part : parts) {
            FileSearchResult partial;
            partial.lines = std::move(part);
            deliver(slot.item, partial, false);
        }
    }
    if (slot.outOfMemory)
        throw std::bad_alloc();
    deliver(slot.item, slot.result, true);
    std::lock_guard lock(mutex_);
    slots_.pop_front();
    ++first_;
    WakeWorkers();
    if (producerSleeps_)
        producerWake_.notify_one();
    return true;
}

bool OrderedSearch::Deliver(IYieldHook& yield, const SearchResultSink& deliver) {
    for (std::size_t index = 0;; ++index) {
        Lock lock(mutex_);
        if (!WaitServing(lock, yield, [&] { return index < listed_ || listingDone_; }))
            return false;
        if (index >= listed_) {
            if (listingError_)
                std::rethrow_exception(listingError_);
            return true;
        }
        Slot& slot = slots_[index - first_];
        lock.unlock();
        yield.ShowProgress(slot.item.shown);
        if (!yield.Yield() || !DeliverFile(slot, yield, deliver))
            return false;
    }
}

void OrderedSearch::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        stop_ = true;
        workerWake_.notify_all();
        producerWake_.notify_all();
    }
    for (std::thread& thread : threads_)
        if (thread.joinable())
            thread.join();
}

// Everything on the calling thread: each file is searched as it is listed.
bool SearchSequentially(const SearchItemSource& source, bool listLines,
                        const CompiledRegex& pattern, IYieldHook& yield,
                        const SearchResultSink& deliver) {
    CompiledRegex copy = pattern;
    CSearchFile file;
    bool cancelled = false;
    source([&](SearchItem& item) {
        yield.ShowProgress(item.shown);
        if (!yield.Yield()) {
            cancelled = true;
            return false;
        }
        FileSearchResult result;
        if (item.cause != 0) {
            result.failed = true;
            result.cause = item.cause;
        } else {
            FileSearchControl control;
            control.yield = &yield;
            control.flush = [&](std::string& lines) {
                FileSearchResult partial;
                partial.lines = std::move(lines);
                lines.clear();
                deliver(item, partial, false);
            };
            result = SearchFile(item.name, item.shown, listLines, copy, file, control);
        }
        deliver(item, result, true);
        cancelled = result.cancelled;
        return !cancelled;
    });
    return !cancelled;
}

} // namespace

int WorkerCount(int requested) {
    int workers = requested > 0 ? requested : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(workers, 1, kMaxWorkers);
}

bool SearchFilesInOrder(const SearchItemSource& source, bool listLines,
                        const CompiledRegex& pattern, int threads, IYieldHook& yield,
                        const SearchResultSink& deliver) {
    int workers = WorkerCount(threads);
    if (workers <= 1)
        return SearchSequentially(source, listLines, pattern, yield, deliver);
    std::unique_ptr<OrderedSearch> search;
    try {
        search = std::make_unique<OrderedSearch>(source, listLines, pattern, workers);
    } catch (const std::system_error&) { // no threads to be had: nothing was delivered yet
        return SearchSequentially(source, listLines, pattern, yield, deliver);
    }
    return search->Deliver(yield, deliver); // the destructor stops the work on any way out
}

} // namespace tn
