/*
 * Runs a `Rasteriser` on bitmaps that can be told apart by width or pixel address. Pictures are
 * asked for under a pair of numbers with a function that draws them, and are then collected in
 * bulk with `TakeFinished` or singly with `Take`, which may draw on the calling thread. Drawing
 * functions signal through promises or an atomic flag, so that a test knows what the thread is
 * busy with before it goes on.
 */
#include "engine/render/rasteriser.h"

#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/errors.h"

namespace Engine {
namespace {

Bitmap Sized(int width) { return Bitmap({width, 1}); }

/// Waits until the thread has finished what it was given, which `TakeFinished` then gives.
std::vector<Rasteriser::Finished> AllFinished(Rasteriser& rasteriser, size_t count) {
  std::vector<Rasteriser::Finished> finished;
  // There is no time limit, so a count above the number of pictures that succeed would spin for
  // ever; failed ones are not given and must not be counted.
  while (finished.size() < count) {
    for (auto& picture : rasteriser.TakeFinished()) finished.push_back(std::move(picture));
    std::this_thread::yield();
  }
  return finished;
}

TEST(RasteriserTest, GivesWhatItHasDrawnInTheOrderItWasAskedFor) {
  Rasteriser rasteriser;
  // The width serves as the second half of the key too, which ties each result to its request.
  for (int width : {3, 1, 2}) rasteriser.Request({1, static_cast<uint64_t>(width)}, [width] { return Sized(width); });
  // A picture counts as requested until it is taken, drawn or not, so this drawing is ignored;
  // were it used, a width of 99 would turn up.
  rasteriser.Request({1, 3}, [] { return Sized(99); });
  EXPECT_TRUE(rasteriser.IsRequested({1, 3}));

  const auto finished = AllFinished(rasteriser, 3);
  std::vector<int> widths;
  widths.reserve(finished.size());
  for (const auto& [key, bitmap] : finished) widths.push_back(bitmap.size.x);
  EXPECT_THAT(widths, testing::ElementsAre(3, 1, 2)) << "a second request for a picture is not drawn";
  EXPECT_FALSE(rasteriser.IsRequested({1, 3}));
  EXPECT_TRUE(rasteriser.TakeFinished().empty());
}

TEST(RasteriserTest, GivesAsFewOfWhatItHasDrawnAsItIsAskedForTheFirstAskedForFirst) {
  Rasteriser rasteriser;
  rasteriser.Request({1, 3}, [] { return Sized(3); });
  rasteriser.Request({1, 0}, []() -> Bitmap { throw FormatError("no picture"); });
  rasteriser.Request({1, 1}, [] { return Sized(1); });
  rasteriser.Request({1, 2}, [] { return Sized(2); });
  // The thread takes them in turn, so once this one has begun the others are done.
  std::atomic<bool> isLastBegun = false;
  rasteriser.Request({2, 0}, [&isLastBegun] {
    isLastBegun = true;
    return Sized(9);
  });
  while (!isLastBegun) std::this_thread::yield();

  std::vector<int> widths;
  // The picture that failed stood second in the queue but uses up no turn: the three calls give
  // the widths 3, 1 and 2.
  for (int turn = 0; turn < 3; ++turn) {
    const auto finished = rasteriser.TakeFinished(1);
    ASSERT_EQ(finished.size(), 1);
    widths.push_back(finished.front().bitmap.size.x);
  }
  EXPECT_THAT(widths, testing::ElementsAre(3, 1, 2)) << "the one that failed is dropped";
  // The flag goes up before the last bitmap is returned, so that picture may still be in hand and
  // has to be waited for.
  EXPECT_EQ(AllFinished(rasteriser, 1).front().bitmap.size.x, 9);
  EXPECT_TRUE(rasteriser.IsIdle());
}

TEST(RasteriserTest, HandsOverThePixelsItDrewWithoutCopyingThem) {
  constexpr int Count = 8;
  // Declared before the rasteriser so that it outlives it. The elements are atomic because the
  // thread writes them and the test reads them.
  std::array<std::atomic<const Pixel*>, Count> drawn{};
  Rasteriser rasteriser;
  for (int index = 0; index < Count; ++index) {
    rasteriser.Request({1, static_cast<uint64_t>(index)}, [index, &drawn] {
      Bitmap bitmap = Sized(512);
      drawn[index] = bitmap.pixels.data();
      return bitmap;
    });
  }
  for (const auto& [key, bitmap] : AllFinished(rasteriser, Count)) {
    // A moved vector keeps its buffer and a copied one gets another, so equal addresses show that
    // the pixels were moved all the way.
    EXPECT_EQ(bitmap.pixels.data(), drawn[key.second].load()) << "picture " << key.second;
  }
}

TEST(RasteriserTest, TakingAPictureWaitsForTheOneInHandAndDrawsHereOneNotBegun) {
  Rasteriser rasteriser;
  std::promise<void> release;
  std::promise<void> begun;
  // Holds the thread inside this picture until `release` is set. `share()` gives a future that can
  // be copied, so the lambda that captures it can be copied too.
  rasteriser.Request({1, 0}, [&, wait = release.get_future().share()] {
    begun.set_value();
    wait.wait();
    return Sized(1);
  });
  const std::thread::id here = std::this_thread::get_id();
  std::thread::id drawnOn;
  rasteriser.Request({1, 1}, [&] {
    drawnOn = std::this_thread::get_id();
    return Sized(2);
  });
  // The thread must be held by the first picture before the second is taken, or it might get to
  // the second itself.
  begun.get_future().wait();

  EXPECT_EQ(rasteriser.Take({1, 1})->size.x, 2);
  EXPECT_EQ(drawnOn, here) << "the thread was busy";
  // This thread is about to wait in `Take`, so another one has to let the picture finish.
  std::thread releaser([&] { release.set_value(); });
  EXPECT_EQ(rasteriser.Take({1, 0})->size.x, 1);
  releaser.join();
  EXPECT_FALSE(rasteriser.Take({1, 0})) << "it was given once";
  EXPECT_FALSE(rasteriser.Take({2, 0})) << "it was never asked for";
}

TEST(RasteriserTest, AFailureIsThrownWhereThePictureIsTakenAndNotGivenAsFinished) {
  Rasteriser rasteriser;
  const auto fail = []() -> Bitmap { throw FormatError("no picture"); };
  rasteriser.Request({1, 0}, fail);
  rasteriser.Request({1, 1}, fail);
  rasteriser.Request({1, 2}, [] { return Sized(1); });
  // The thread may or may not have reached this picture yet; the exception has to arrive here in
  // both cases.
  EXPECT_THROW(rasteriser.Take({1, 0}), FormatError);
  // Pictures are drawn in turn, so once the third is finished the second has already failed.
  EXPECT_EQ(AllFinished(rasteriser, 1).front().key, Rasteriser::Key(1, 2));
  EXPECT_FALSE(rasteriser.IsRequested({1, 1})) << "the failed one is left to be drawn where it is needed";
}

TEST(RasteriserTest, DrawsAheadOnlyOnceEveryRequestIsDoneAndDropsAWithdrawnRequest) {
  Rasteriser rasteriser;
  std::promise<void> release;
  std::promise<void> begun;
  std::vector<std::string> order;
  std::mutex orderMutex;
  // The drawing functions run on the rasteriser's thread, hence the lock around the shared list.
  const auto note = [&](std::string what) {
    const std::scoped_lock lock(orderMutex);
    order.push_back(std::move(what));
  };
  rasteriser.Request({1, 0}, [&, wait = release.get_future().share()] {
    begun.set_value();
    wait.wait();
    note("in hand");
    return Sized(1);
  });
  begun.get_future().wait();
  std::promise<void> drawnAhead;
  rasteriser.DrawAhead({1, 5}, [&] {
    note("ahead");
    drawnAhead.set_value();
  });
  // The key is already waiting to be drawn ahead, so this second function is dropped and "ahead
  // again" is missing from the order.
  rasteriser.DrawAhead({1, 5}, [&] { note("ahead again"); });
  rasteriser.DrawAhead({1, 6}, [&] { note("withdrawn ahead"); });
  EXPECT_TRUE(rasteriser.IsToDrawAhead({1, 6}));
  rasteriser.Withdraw({1, 6});
  EXPECT_FALSE(rasteriser.IsToDrawAhead({1, 6}));
  rasteriser.Request({1, 1}, [&] {
    note("gone");
    return Sized(2);
  });
  rasteriser.Request({1, 2}, [&] {
    note("shown");
    return Sized(3);
  });
  rasteriser.Withdraw({1, 1});
  rasteriser.Withdraw({1, 0});
  EXPECT_FALSE(rasteriser.IsRequested({1, 1}));
  EXPECT_TRUE(rasteriser.IsRequested({1, 0})) << "the one in hand is not withdrawn";
  release.set_value();

  const auto finished = AllFinished(rasteriser, 2);
  EXPECT_EQ(finished.back().key, Rasteriser::Key(1, 2));
  // Work drawn ahead does not come back through `TakeFinished`, so the promise is what tells that
  // it has run.
  drawnAhead.get_future().wait();
  EXPECT_TRUE(rasteriser.IsIdle()) << "what is drawn ahead does not count";
  rasteriser.Clear();
  // "ahead" was queued before "shown" was asked for and still comes after it, because requests go
  // first.
  EXPECT_THAT(order, testing::ElementsAre("in hand", "shown", "ahead"));
}

TEST(RasteriserTest, ClearingDropsWhatIsAskedFor) {
  Rasteriser rasteriser;
  std::promise<void> begun;
  rasteriser.Request({1, 0}, [&] {
    begun.set_value();
    // Gives `Clear` time to arrive while the first picture is in hand, so that one begun and one
    // still waiting are both dropped.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Sized(1);
  });
  rasteriser.Request({1, 1}, [] { return Sized(2); });
  begun.get_future().wait();
  rasteriser.Clear();
  EXPECT_FALSE(rasteriser.IsRequested({1, 0}));
  EXPECT_FALSE(rasteriser.IsRequested({1, 1}));
  EXPECT_TRUE(rasteriser.TakeFinished().empty());
}

}  // namespace
}  // namespace Engine
