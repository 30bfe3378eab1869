// The worker pool: one mutex guards the call under way; tasks are handed out one at a time under
// it, which costs nothing beside tasks that each draw a band of a frame.
#include "platform/worker_pool.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace hr {

unsigned WorkerPool::default_threads(unsigned cap) {
  if (const char* env = std::getenv("HEDGEROW_THREADS"); env && *env) {
    char* end = nullptr;
    const long n = std::strtol(env, &end, 10);
    if (*end == '\0' && n >= 1 && n <= 64) return static_cast<unsigned>(n);
  }
  unsigned cpus = 0;
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) cpus = static_cast<unsigned>(CPU_COUNT(&set));
  if (cpus == 0) cpus = std::thread::hardware_concurrency();
  return std::clamp(cpus, 1u, std::max(cap, 1u));
}

WorkerPool::WorkerPool(unsigned threads) {
  if (threads == 0) threads = default_threads();
  for (unsigned i = 1; i < threads; ++i) {
    try {
      m_workers.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      break;
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  for (std::thread& t : m_workers) t.join();
}

void WorkerPool::take_tasks() {
  std::unique_lock lock(m_mutex);
  while (m_next < m_count) {
    const size_t i = m_next++;
    lock.unlock();
    m_task(i);
    lock.lock();
    if (++m_finished == m_count) m_done.notify_all();
  }
}

void WorkerPool::work() {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [&] { return m_stop || m_call != seen; });
      if (m_stop) return;
      seen = m_call;
    }
    take_tasks();
  }
}

void WorkerPool::run(size_t count, FunctionRef<void(size_t)> task) {
  if (count == 0) return;
  if (m_workers.empty() || count == 1) {
    for (size_t i = 0; i < count; ++i) task(i);
    return;
  }
  {
    std::lock_guard lock(m_mutex);
    m_task = task;
    m_count = count;
    m_next = 0;
    m_finished = 0;
    ++m_call;
  }
  m_wake.notify_all();
  take_tasks();
  std::unique_lock lock(m_mutex);
  m_done.wait(lock, [&] { return m_finished == m_count; });
  // A worker that wakes late finds nothing left to take: the count stays until the next call.
}

}  // namespace hr
