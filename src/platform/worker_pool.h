// A small fixed pool of worker threads that share out the tasks of one call at a time.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/function_ref.h"

namespace hr {

// The threads are started once, by the constructor, and wait between calls: a call hands out its
// tasks without starting any thread. The calling thread takes tasks too, so a pool of n threads
// has n - 1 workers, and a pool of one runs every task on the caller, in order.
class WorkerPool {
 public:
  // `threads` counts the caller; 0 picks default_threads(). Fewer threads than asked may start
  // when the system has none to give: the pool works on with those it has.
  explicit WorkerPool(unsigned threads = 0);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs task(0) .. task(count - 1), each once, on the caller and the workers, and returns when
  // all are done. Tasks are taken in index order; which thread runs which is not fixed. A task
  // must not throw and must not call run() on the same pool.
  void run(size_t count, FunctionRef<void(size_t)> task);

  unsigned threads() const { return static_cast<unsigned>(m_workers.size()) + 1; }

  // HEDGEROW_THREADS when it is a whole number from 1 to 64, else the CPUs this process may run
  // on, at most `cap`.
  static unsigned default_threads(unsigned cap = 8);

 private:
  void work();
  void take_tasks();

  std::vector<std::thread> m_workers;
  std::mutex m_mutex;
  std::condition_variable m_wake, m_done;
  // The call under way: its tasks, the next to hand out, and how many are finished.
  FunctionRef<void(size_t)> m_task;
  size_t m_count = 0;
  size_t m_next = 0;
  size_t m_finished = 0;
  uint64_t m_call = 0;  // moves on with every call, so a worker wakes once per call
  bool m_stop = false;
};

}  // namespace hr
