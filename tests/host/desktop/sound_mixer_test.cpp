/*
 * Checks mixing and clipping by letting SDL's disk driver write the output to a file and searching
 * it for expected sample values. A second test picks a driver that does not exist and checks that
 * the sound is let go. The hints are set before the mixer is made, since opening the device
 * depends on them.
 */
#include "host/desktop/sound_mixer.h"

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace Engine {
namespace {

class SoundMixerTest : public testing::Test {
 protected:
  // Runs after the test's own mixer is gone and before the temporary folder is removed with the
  // recording in it.
  ~SoundMixerTest() override { SDL_Quit(); }

  static std::shared_ptr<const Waveform> Level(int16_t sample) {
    // A minute of one constant value outlasts the waits below, so sounds started one after another
    // still overlap.
    return std::make_shared<Waveform>(Waveform{std::vector<int16_t>(size_t{60} * Waveform::SampleRate, sample)});
  }

  /// Waits for a sample to appear in what SDL's disk driver has written.
  bool Hears(int16_t wanted) const {
    for (int attempt = 0; attempt < 1000; ++attempt) {
      std::ifstream file(recording, std::ios::binary);
      for (int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        if (sample == wanted) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  Testing::TemporaryFolder folder;
  std::filesystem::path recording = folder.Path() / "sound.raw";
};

TEST_F(SoundMixerTest, AddsSoundsAtTheirVolumesWithoutWrappingRound) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  SoundMixer mixer;
  mixer.Play(Level(20000), 1);
  mixer.Play(Level(1000), 0.5f);
  EXPECT_TRUE(Hears(20500));
  mixer.Play(Level(20000), 1);
  // 20000 + 500 + 20000 = 40500 exceeds 16 bits and must stop at the maximum; wrapping round would
  // give -25036.
  EXPECT_TRUE(Hears(32767));
}

TEST_F(SoundMixerTest, WithoutADeviceASoundIsDropped) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none of them", SDL_HINT_OVERRIDE);
  SoundMixer mixer;
  const auto sound = Level(1);
  mixer.Play(sound, 1);
  // The test's own reference is the last one, so the mixer has not queued the sound.
  EXPECT_EQ(sound.use_count(), 1);
}

}  // namespace
}  // namespace Engine
