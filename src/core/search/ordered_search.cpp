// Files searched on several threads while they are being listed, their results handed over
// strictly in list order.
#include "core/search/ordered_search.h"

#include "core/search/piece_filter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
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
// The search starts with kFirstWorkers workers and adds one whenever more listed files wait
// unclaimed than kGrowBacklog for each worker running: a small tree is done by few threads (each
// more costs its start and, on a busy machine, turns of the scheduler that the delivery in order
// waits for), a large one soon has them all.
constexpr int kFirstWorkers = 2;
constexpr std::size_t kGrowBacklog = 128;
// How many files the workers may run ahead of the delivery, per worker asked for.
constexpr std::size_t kLookAhead = 512;
// Files listed and not yet delivered live in a ring of this many slots; a full ring pauses the
// listing until a quarter of it is free again.
constexpr std::size_t kRingSlots = 8192;
// The ring's slots are made a chunk at a time as the listing first reaches them: a search of a
// few files touches a few chunks, not the whole ring.
constexpr std::size_t kChunkSlots = 256;
static_assert(kRingSlots % kChunkSlots == 0);
// Flushed parts of one file held for the delivery: a worker that would pass them waits, as it
// does past OrderedSearchLimits::heldBytes.
constexpr std::size_t kMaxHeldParts = 2;
// The delivery looks for finished files this often rather than being woken for each, and
// serves the user interface after kPollsPerYield looks without news; between files it yields
// only once kYieldInterval has passed.
constexpr std::chrono::microseconds kPoll{200};
constexpr int kPollsPerYield = 50;
constexpr std::chrono::microseconds kYieldInterval{2000};

// What a worker's file reader asks between chunks: whether the search goes on.
class StopFlagYield final : public IYieldHook {
public:
    explicit StopFlagYield(const std::atomic<bool>& stop) : stop_(stop) {}
    bool Yield() override { return !stop_.load(); }

private:
    const std::atomic<bool>& stop_;
};

// The listing, the workers and the delivery meet in a ring of slots through atomic counters:
// a slot (and its chunk) is written by the listing before `listed_` passes it, by its worker
// before its `ready`, and emptied by the delivery before `delivered_` passes it. The mutex is
// taken only to sleep and to wake a sleeper, and for the flushed parts of files with many
// matches.
class OrderedSearch {
public:
    OrderedSearch(const SearchItemSource& source, bool listLines, const CompiledRegex& pattern,
                  int workers, const OrderedSearchLimits& limits)
        : source_(source), listLines_(listLines), pattern_(pattern), limits_(limits),
          maxWorkers_(workers), window_(kLookAhead * static_cast<std::size_t>(workers)) {
        try {
            threads_.reserve(static_cast<std::size_t>(workers) + 1);
            threads_.emplace_back([this] { Produce(); });
            for (int i = std::min(workers, kFirstWorkers); i > 0; --i)
                AddWorker();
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
    using Lock = std::unique_lock<std::mutex>;
    using Clock = std::chrono::steady_clock;

    struct Slot {
        SearchItem item;
        FileSearchResult result;
        std::vector<std::string> parts; // flushed match lines, oldest first; under the mutex
        bool outOfMemory = false;
        std::atomic<bool> ready{false};
    };

    // Only for an index the listing has passed, whose chunk it made before passing it.
    Slot& At(std::size_t index) {
        const std::size_t place = index % kRingSlots;
        return chunks_[place / kChunkSlots][place % kChunkSlots];
    }
    void Produce();
    bool Add(SearchItem& item);
    void Work();
    bool CanClaim() const {
        std::size_t next = claimed_;
        return next < listed_ && next < delivered_ + window_ && heldBytes_ < limits_.heldBytes;
    }
    void AddWorker() {
        threads_.emplace_back([this] { Work(); });
        ++workers_;
    }
    void GrowWorkers();
    bool HasParts(const Slot& slot) {
        std::lock_guard lock(mutex_);
        return !slot.parts.empty();
    }
    bool Finished() const { return stop_ || (listingDone_ && claimed_ >= listed_); }
    void Search(std::size_t index, Slot& slot, CompiledRegex& pattern, const CPieceFilter& filter,
                CSearchFile& file);
    void HoldPart(std::size_t index, Slot& slot, std::string& lines);
    bool DeliverFile(std::size_t index, Slot& slot, IYieldHook& yield,
                     const SearchResultSink& deliver);
    template <class Ready> bool Poll(IYieldHook& yield, Ready ready);
    bool YieldNow(IYieldHook& yield, const Slot& slot);
    void WakeWorker() {
        if (sleepers_ > 0) {
            std::lock_guard lock(mutex_);
            claimWake_.notify_one();
        }
    }
    void Stop();

    const SearchItemSource& source_;
    bool listLines_;
    const CompiledRegex& pattern_;
    OrderedSearchLimits limits_;
    int maxWorkers_;
    int workers_ = 0; // started; only the calling thread changes it, and `threads_`
    std::size_t window_;
    std::unique_ptr<Slot[]> chunks_[kRingSlots / kChunkSlots]; // written by the listing only
    std::vector<std::thread> threads_;

    std::mutex mutex_;
    std::condition_variable claimWake_;    // workers wait for a file they may claim
    std::condition_variable partsWake_;    // workers wait for room for flushed lines
    std::condition_variable producerWake_; // the listing waits for room in the ring
    std::atomic<int> sleepers_{0};
    std::atomic<int> partSleepers_{0}; // workers waiting in HoldPart
    std::atomic<bool> producerSleeps_{false};
    // Each written by other threads than the next, in a cache line of its own: all are read for
    // every file claimed.
    alignas(64) std::atomic<std::size_t> listed_{0};
    alignas(64) std::atomic<std::size_t> claimed_{0};
    alignas(64) std::atomic<std::size_t> delivered_{0};
    alignas(64) std::atomic<std::size_t> heldBytes_{0};
    alignas(64) std::atomic<bool> listingDone_{false};
    std::exception_ptr listingError_; // set before listingDone_
    std::atomic<bool> stop_{false};
    Clock::time_point lastYield_{}; // the first file is always named
};

void OrderedSearch::Produce() {
    try {
        source_([this](SearchItem& item) { return Add(item); });
    } catch (...) {
        listingError_ = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    listingDone_ = true;
    claimWake_.notify_all();
}

bool OrderedSearch::Add(SearchItem& item) {
    std::size_t index = listed_;
    if (index >= delivered_ + kRingSlots) {
        Lock lock(mutex_);
        producerSleeps_ = true;
        producerWake_.wait(
            lock, [&] { return stop_ || index + kRingSlots / 4 < delivered_ + kRingSlots; });
        producerSleeps_ = false;
    }
    if (stop_)
        return false;
    std::unique_ptr<Slot[]>& chunk = chunks_[index % kRingSlots / kChunkSlots];
    if (!chunk)
        chunk = std::make_unique<Slot[]>(kChunkSlots);
    At(index).item = std::move(item);
    listed_ = index + 1;
    WakeWorker();
    return true;
}

void OrderedSearch::Work() {
    UseOwnDescriptorTable();
    CompiledRegex pattern = pattern_; // matching rewrites the code: one copy per worker
    CPieceFilter filter(pattern);
    CSearchFile file;
    StopFlagYield stopFlag(stop_);
    file.SetYield(&stopFlag);
    for (;;) {
        std::size_t index = claimed_;
        if (CanClaim()) {
            if (claimed_.compare_exchange_weak(index, index + 1))
                Search(index, At(index), pattern, filter, file);
            continue;
        }
        if (Finished())
            return;
        Lock lock(mutex_);
        ++sleepers_;
        claimWake_.wait(lock, [&] { return Finished() || CanClaim(); });
        --sleepers_;
    }
}

void OrderedSearch::Search(std::size_t index, Slot& slot, CompiledRegex& pattern,
                           const CPieceFilter& filter, CSearchFile& file) {
    FileSearchResult result;
    bool outOfMemory = false;
    try {
        if (slot.item.cause != 0) {
            result.failed = true;
            result.cause = slot.item.cause;
        } else {
            FileSearchControl control;
            control.filter = &filter;
            control.knownRegular = slot.item.regular;
            control.flush = [&](std::string& lines) { HoldPart(index, slot, lines); };
            control.flushBytes = limits_.flushBytes;
            result =
                SearchFile(slot.item.name, slot.item.shown, listLines_, pattern, file, control);
        }
    } catch (...) { // only memory can fail here: file errors are part of the result
        result = FileSearchResult{};
        outOfMemory = true;
    }
    if (!result.lines.empty()) // most files match nothing: their slots leave the count alone
        heldBytes_ += result.lines.size();
    slot.result = std::move(result);
    slot.outOfMemory = outOfMemory;
    slot.ready.store(true, std::memory_order_release); // publishes the result
}

// Hands flushed lines to the delivery, waiting while too many are held. The file being
// delivered waits only for its own parts to be taken; any other also for the bytes held to drop,
// which they do as files are delivered (the delivery wakes the waiters then).
void OrderedSearch::HoldPart(std::size_t index, Slot& slot, std::string& lines) {
    Lock lock(mutex_);
    ++partSleepers_;
    partsWake_.wait(lock, [&] {
        return stop_ || (slot.parts.size() < kMaxHeldParts &&
                         (index == delivered_ || heldBytes_ < limits_.heldBytes));
    });
    --partSleepers_;
    heldBytes_ += lines.size();
    slot.parts.push_back(std::move(lines));
    lines.clear();
}

// Called by the delivery: one worker more while files wait unclaimed. The claimed count is read
// first, so that the difference never goes below zero.
void OrderedSearch::GrowWorkers() {
    if (workers_ >= maxWorkers_)
        return;
    const std::size_t claimed = claimed_;
    const std::size_t listed = listed_;
    if (listed - claimed < kGrowBacklog * static_cast<std::size_t>(workers_))
        return;
    try {
        AddWorker();
    } catch (const std::system_error&) { // no more threads to be had: those running go on
        maxWorkers_ = workers_;
    }
}

// Looks every kPoll until `ready` holds, serving the user interface every kPollsPerYield
// looks; false once the user cancelled.
template <class Ready> bool OrderedSearch::Poll(IYieldHook& yield, Ready ready) {
    for (int polls = 1; !ready(); ++polls) {
        GrowWorkers();
        std::this_thread::sleep_for(kPoll);
        if (polls % kPollsPerYield == 0 && !ready()) {
            lastYield_ = Clock::now();
            if (!yield.Yield())
                return false;
        }
    }
    return true;
}

// Between files the user interface is served only every kYieldInterval: pumping its messages
// for each of many small files would cost more than searching them.
bool OrderedSearch::YieldNow(IYieldHook& yield, const Slot& slot) {
    Clock::time_point now = Clock::now();
    if (now - lastYield_ < kYieldInterval)
        return true;
    lastYield_ = now;
    yield.Reading(slot.item.shown);
    return yield.Yield();
}

bool OrderedSearch::DeliverFile(std::size_t index, Slot& slot, IYieldHook& yield,
                                const SearchResultSink& deliver) {
    for (;;) {
        std::vector<std::string> parts;
        {
            std::lock_guard lock(mutex_);
            parts.swap(slot.parts);
        }
        if (!parts.empty()) {
            for (std::string& part : parts) {
                heldBytes_ -= part.size();
                FileSearchResult partial;
                partial.lines = std::move(part);
                deliver(slot.item, partial, false);
            }
            {
                std::lock_guard lock(mutex_);
                partsWake_.notify_all();
            }
            if (!YieldNow(yield, slot)) // a file with a great many matches takes a while
                return false;
            continue;
        }
        if (slot.ready)
            break;
        if (!Poll(yield, [&] { return slot.ready || HasParts(slot); }))
            return false;
    }
    if (slot.outOfMemory)
        throw std::bad_alloc();
    deliver(slot.item, slot.result, true);
    if (!slot.result.lines.empty())
        heldBytes_ -= slot.result.lines.size();
    slot.item = SearchItem{};
    slot.result = FileSearchResult{};
    slot.ready = false;
    delivered_ = index + 1;
    WakeWorker();
    // A worker holding parts of a later file may wait for this: the next file to be delivered
    // could be its own, and fewer bytes are held.
    if (partSleepers_ > 0) {
        std::lock_guard lock(mutex_);
        partsWake_.notify_all();
    }
    if (producerSleeps_) {
        std::lock_guard lock(mutex_);
        producerWake_.notify_one();
    }
    return true;
}

bool OrderedSearch::Deliver(IYieldHook& yield, const SearchResultSink& deliver) {
    for (std::size_t index = 0;; ++index) {
        if (!Poll(yield, [&] { return index < listed_ || listingDone_; }))
            return false;
        if (index >= listed_) {
            if (listingError_)
                std::rethrow_exception(listingError_);
            return true;
        }
        GrowWorkers();
        Slot& slot = At(index);
        if (!YieldNow(yield, slot) || !DeliverFile(index, slot, yield, deliver))
            return false;
    }
}

void OrderedSearch::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        claimWake_.notify_all();
        partsWake_.notify_all();
        producerWake_.notify_all();
    }
    for (std::thread& thread : threads_)
        if (thread.joinable())
            thread.join();
}

// Everything on the calling thread: each file is searched as it is listed.
bool SearchSequentially(const SearchItemSource& source, bool listLines,
                        const CompiledRegex& pattern, IYieldHook& yield,
                        const SearchResultSink& deliver, const OrderedSearchLimits& limits) {
    CompiledRegex copy = pattern;
    CPieceFilter filter(copy);
    CSearchFile file;
    bool cancelled = false;
    source([&](SearchItem& item) {
        yield.Reading(item.shown);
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
            control.filter = &filter;
            control.knownRegular = item.regular;
            control.yield = &yield;
            control.flushBytes = limits.flushBytes;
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
                        const SearchResultSink& deliver, const OrderedSearchLimits& limits) {
    int workers = WorkerCount(threads);
    if (workers <= 1)
        return SearchSequentially(source, listLines, pattern, yield, deliver, limits);
    std::unique_ptr<OrderedSearch> search;
    try {
        search = std::make_unique<OrderedSearch>(source, listLines, pattern, workers, limits);
    } catch (const std::system_error&) { // no threads to be had: nothing was delivered yet
        return SearchSequentially(source, listLines, pattern, yield, deliver, limits);
    }
    return search->Deliver(yield, deliver); // the destructor stops the work on any way out
}

} // namespace tn
