#include "base/worker_pool.h"

#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "base/float_mode.h"
#include "base/geometry.h"
#include "base/immortal.h"

namespace kornavale {
namespace {

// One ParallelFor call. It lives on its caller's stack and is queued while it has bands that nobody has taken.
struct TaskGroup {
    BandWorker worker;
    const void* context;
    int rows;
    int bandHeight;
    int total;
    int taken = 0;
    int done = 0;
    TaskGroup* next = nullptr;
};

class WorkerPool {
public:
    void Start(int threadCount) {
        const std::lock_guard lifecycle(lifecycleLock_);
        if (started_) return;
        started_ = true;
        try {
            for (; workers_ < std::clamp(threadCount, 1, MOST_THREADS) - 1; ++workers_) {
                threads_[workers_] = std::thread(&WorkerPool::WorkerPoolLoop, this);
            }
        } catch (const std::exception&) {
            // Rendering goes on with the threads there are.
        }
    }

    void Stop() {
        const std::lock_guard lifecycle(lifecycleLock_);
        SetStopping(true);
        while (workers_ > 0) threads_[--workers_].join();
        SetStopping(false);
        started_ = false;
    }

    int Workers() const { return workers_; }

    // The caller takes bands too, so the job ends even when every worker is busy with another render.
    void Run(TaskGroup& group) {
        std::unique_lock lock(lock_);
        *LinkTo(nullptr) = &group;
        if (group.total > 1) wake_.notify_all();
        while (group.taken < group.total) RunNextBand(group, lock);
        allDone_.wait(lock, [&] { return group.done == group.total; });
    }

private:
    void WorkerPoolLoop() {
        std::unique_lock lock(lock_);
        while (true) {
            wake_.wait(lock, [&] { return queue_ || stopping_; });
            if (!queue_) return;
            RunNextBand(*queue_, lock);
        }
    }

    void RunNextBand(TaskGroup& group, std::unique_lock<std::mutex>& lock) {
        const int begin = group.taken * group.bandHeight;
        if (++group.taken == group.total) *LinkTo(&group) = group.next;
        lock.unlock();
        {
            const FloatModeScope floatMode;
            group.worker(group.context, begin, begin + std::min(group.bandHeight, group.rows - begin));
        }
        lock.lock();
        if (++group.done == group.total) allDone_.notify_all();
    }

    // The pointer in the queue that leads to this group; for null, the queue's end.
    TaskGroup** LinkTo(const TaskGroup* group) {
        TaskGroup** link = &queue_;
        while (*link != group) link = &(*link)->next;
        return link;
    }

    void SetStopping(bool stopping) {
        const std::lock_guard lock(lock_);
        stopping_ = stopping;
        wake_.notify_all();
    }

    std::mutex lifecycleLock_;
    bool started_ = false;
    std::array<std::thread, MOST_THREADS - 1> threads_;
    std::atomic<int> workers_ = 0;

    std::mutex lock_;  // guards the queue, its groups and stopping_
    std::condition_variable wake_;
    std::condition_variable allDone_;
    TaskGroup* queue_ = nullptr;
    bool stopping_ = false;
};

WorkerPool& GetWorkerPool() { return Immortal<WorkerPool>(); }

}  // namespace

void StartWorkerPool(int threadCount) { GetWorkerPool().Start(threadCount); }

void StopWorkerPool() { GetWorkerPool().Stop(); }

int WorkerCount() { return GetWorkerPool().Workers() + 1; }

void ParallelFor(int rows, int chunks, BandWorker worker, const void* context) {
    if (rows < 1 || chunks < 1) return;
    const int bandHeight = DivideRoundingUp(rows, chunks);
    TaskGroup group = {worker, context, rows, bandHeight, DivideRoundingUp(rows, bandHeight)};
    GetWorkerPool().Run(group);
}

}  // namespace kornavale
