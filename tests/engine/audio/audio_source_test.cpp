/*
 * Checks when an AudioSource makes a sound, by the number of sounds the test host was asked to
 * play, and that unreadable sound data fails to load.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "support/engine_test.h"
#include "support/spawn.h"

namespace Engine {
namespace {

using AudioSourceTest = Testing::EngineTest;

TEST_F(AudioSourceTest, PlaysItsClipWhenActivatedAndNothingWhileInactive) {
  auto& source = Testing::Spawn<AudioSource>(R"({"components": {"AudioSource": {"clip": "Sounds/hit"}}})");
  EXPECT_FALSE(source.clip->GetWaveform()->samples.empty());
  // Nothing has called a play method yet; activation alone played the clip.
  EXPECT_EQ(host.PlayedSoundCount(), 1);
  source.PlayOneShot(*source.clip);
  source.Owner().SetActive(false);
  source.PlayOneShot(*source.clip);
  // Activation and the first one-shot make two; the one-shot on the inactive object adds nothing.
  EXPECT_EQ(host.PlayedSoundCount(), 2);
}

TEST_F(AudioSourceTest, AFileThatIsNoSoundIsABrokenAsset) {
  WriteAsset("Noise.wav", "RIFF, and no more");
  EXPECT_THROW(Assets::Load<AudioClip>("Noise"), AssetError);
}

}  // namespace
}  // namespace Engine
