#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/atlas.h"

namespace Engine {

/// Draws pictures on a thread of its own, so that what is about to be shown is ready before its first frame. The main
/// loop asks for a picture with `Request`, and has it with `Take` when it must, or with `TakeFinished` when it can; a
/// request for a screen that will not be shown after all is withdrawn. Work that draws ahead what may be shown later,
/// for the picture cache, runs once every request is done. The work runs on the thread, so it must own or share
/// everything it reads.
class Rasteriser {
 public:
  using Key = Atlas::Key;
  struct Finished {
    Key key;
    Bitmap bitmap;
  };

  static Rasteriser& Current();

  Rasteriser() = default;
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;
  /// Waits for the picture in hand, and drops the others.
  ~Rasteriser();

  /// Does nothing if the picture is asked for already.
  void Request(Key key, std::function<Bitmap()> work);
  bool IsRequested(Key key) const;
  /// Drops the request, or the work to draw ahead, unless the thread has begun it.
  void Withdraw(Key key);
  /// Has `work` run once no picture is asked for, unless work for that key waits already. Its picture is not kept
  /// here.
  void DrawAhead(Key key, std::function<void()> work);
  bool IsToDrawAhead(Key key) const;
  /// Whether every picture asked for has been taken, or dropped. What is drawn ahead does not count.
  bool IsIdle() const;
  /// The picture, waiting for the thread if it has begun it, and else drawing it here; empty if it was not asked for.
  /// Throws what its work threw.
  std::optional<Bitmap> Take(Key key);
  /// The pictures that are done, in the order they were asked for, the first `most` of them. Those that failed are
  /// dropped.
  std::vector<Finished> TakeFinished(size_t most = std::numeric_limits<size_t>::max());
  /// Drops the pictures that are asked for and what is to be drawn ahead, once the work in hand is done.
  void Clear();

 private:
  struct Job {
    uint64_t order;
    std::function<Bitmap()> work;
    bool isBegun = false;
    std::optional<Bitmap> bitmap;
    std::exception_ptr error;

    bool IsDone() const { return bitmap || error; }
  };

  /// Starts the thread if need be, and tells it of new work; under the lock.
  void Wake();
  void Work(const std::stop_token& stop);
  /// Runs the job's work without the lock, which `lock` holds before and after.
  void Run(Job& job, std::unique_lock<std::mutex>& lock);

  mutable std::mutex _mutex;
  std::condition_variable_any _changed;
  std::map<Key, Job> _jobs;
  std::deque<Key> _queue;
  std::map<Key, std::function<void()>> _ahead;
  /// The order of `_ahead`.
  std::deque<Key> _aheadQueue;
  bool _isDrawingAhead = false;
  uint64_t _nextOrder = 0;
  std::jthread _thread;
};

}  // namespace Engine
