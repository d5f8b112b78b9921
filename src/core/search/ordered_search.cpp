// Files searched on several threads, their results handed over strictly in list order.
#include "core/search/ordered_search.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace tn {
namespace {

// More workers than this only add contention on the kernel's file tables.
constexpr int kMaxWorkers = 8;
// How many files the workers may run ahead of the delivery, per worker.
constexpr std::size_t kLookAhead = 8;

// Workers claim files through an atomic counter and publish each result through its slot's
// flag; a lock and a wake-up are needed only when the delivery waits for a result or a worker
// waits for the delivery to catch up.
class OrderedSearch {
public:
    OrderedSearch(const std::vector<std::string>& names, const std::vector<std::string>& shown,
                  bool listLines, const CompiledRegex& pattern, int workers)
        : names_(names), shown_(shown), listLines_(listLines), pattern_(pattern),
          window_(kLookAhead * static_cast<std::size_t>(workers)),
          slots_(std::make_unique<Slot[]>(names.size())) {
        try {
            threads_.reserve(static_cast<std::size_t>(workers));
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

    // Waits for result `index`; false when the worker ran out of memory on it.
    bool Take(std::size_t index, FileSearchResult& result);
    void Stop();

private:
    static constexpr std::size_t kNobody = static_cast<std::size_t>(-1);

    struct Slot {
        FileSearchResult result;
        bool outOfMemory = false;
        std::atomic<bool> ready{false};
    };

    void Work();
    bool WaitForRoom(std::size_t index);

    const std::vector<std::string>& names_;
    const std::vector<std::string>& shown_;
    bool listLines_;
    const CompiledRegex& pattern_;
    std::size_t window_;
    std::unique_ptr<Slot[]> slots_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable resultReady_;
    std::condition_variable roomMade_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> delivered_{0};
    std::atomic<std::size_t> awaited_{kNobody}; // the slot the delivery sleeps on
    std::atomic<int> sleepers_{0};              // workers sleeping for room
    std::atomic<bool> stopping_{false};
};

// A worker may run at most `window_` files ahead of the delivery.
bool OrderedSearch::WaitForRoom(std::size_t index) {
    auto hasRoom = [&] { return stopping_ || index < delivered_ + window_; };
    if (hasRoom())
        return !stopping_;
    std::unique_lock lock(mutex_);
    ++sleepers_;
    roomMade_.wait(lock, hasRoom);
    --sleepers_;
    return !stopping_;
}

void OrderedSearch::Work() {
    CompiledRegex pattern = pattern_; // matching rewrites the code: one copy per worker
    CSearchFile file;
    for (;;) {
        std::size_t index = next_++;
        if (index >= names_.size() || !WaitForRoom(index))
            return;
        Slot& slot = slots_[index];
        try {
            slot.result = SearchFile(names_[index], shown_[index], listLines_, pattern, file);
        } catch (...) { // only memory can fail here: file errors are part of the result
            slot.result = FileSearchResult{};
            slot.outOfMemory = true;
        }
        slot.ready = true;
        if (awaited_ == index) {
            std::lock_guard lock(mutex_);
            resultReady_.notify_one();
        }
    }
}

bool OrderedSearch::Take(std::size_t index, FileSearchResult& result) {
    Slot& slot = slots_[index];
    if (!slot.ready) {
        std::unique_lock lock(mutex_);
        awaited_ = index;
        resultReady_.wait(lock, [&] { return slot.ready.load(); });
        awaited_ = kNobody;
    }
    result = std::move(slot.result);
    slot.result = FileSearchResult{};
    delivered_ = index + 1;
    if (sleepers_ > 0) {
        std::lock_guard lock(mutex_);
        roomMade_.notify_all();
    }
    return !slot.outOfMemory;
}

void OrderedSearch::Stop() {
    stopping_ = true;
    {
        std::lock_guard lock(mutex_);
        roomMade_.notify_all();
    }
    for (std::thread& thread : threads_)
        if (thread.joinable())
            thread.join();
}

void SearchSequentially(const std::vector<std::string>& names,
                        const std::vector<std::string>& shown, bool listLines,
                        const CompiledRegex& pattern,
                        const std::function<void(std::size_t, FileSearchResult&)>& deliver) {
    CompiledRegex copy = pattern;
    CSearchFile file;
    for (std::size_t i = 0; i < names.size(); ++i) {
        FileSearchResult result = SearchFile(names[i], shown[i], listLines, copy, file);
        deliver(i, result);
    }
}

} // namespace

int WorkerCount(int requested, std::size_t files) {
    int workers = requested > 0 ? requested : static_cast<int>(std::thread::hardware_concurrency());
    workers = std::clamp(workers, 1, kMaxWorkers);
    return static_cast<int>(
        std::min<std::size_t>(static_cast<std::size_t>(workers), std::max<std::size_t>(files, 1)));
}

void SearchFilesInOrder(const std::vector<std::string>& names,
                        const std::vector<std::string>& shownNames, bool listLines,
                        const CompiledRegex& pattern, int threads,
                        const std::function<void(std::size_t, FileSearchResult&)>& deliver) {
    int workers = WorkerCount(threads, names.size());
    if (workers <= 1) {
        SearchSequentially(names, shownNames, listLines, pattern, deliver);
        return;
    }
    std::unique_ptr<OrderedSearch> search;
    try {
        search = std::make_unique<OrderedSearch>(names, shownNames, listLines, pattern, workers);
    } catch (const std::system_error&) { // no threads to be had: nothing was delivered yet
        SearchSequentially(names, shownNames, listLines, pattern, deliver);
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        FileSearchResult result;
        if (!search->Take(i, result))
            throw std::bad_alloc();
        deliver(i, result); // the destructor stops the workers if this throws
    }
}

} // namespace tn
