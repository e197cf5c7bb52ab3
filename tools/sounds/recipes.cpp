/*
 * Composes the sounds from tones and bands of noise, and lists their builders in one table. A
 * builder runs only when a caller invokes `make`, and returns an unscaled mix. Gains within a
 * recipe therefore only weigh its voices against each other, while the recipe's peak sets the
 * final loudness through Sound::Master.
 */
#include "sounds/recipes.h"

#include <initializer_list>
#include <utility>

namespace Sounds {
namespace {

// The second partial lies an octave up at a quarter of the gain and dies away twice as fast, so
// the tone grows purer as it fades.
constexpr Partial Round[] = {{1, 1}, {2, 0.25, 2}};
// The ratios 2.4 and 4.1 are not whole, so the overtones are not harmonics: a tone at 440 Hz also
// sounds at 1056 and 1804 Hz.
constexpr Partial Wood[] = {{1, 1}, {2.4, 0.4, 2.5}, {4.1, 0.15, 4}};
constexpr Partial Mallet[] = {{1, 1}, {2, 0.2, 1.5}, {4, 0.25, 4}};
constexpr Partial Bell[] = {{1, 1}, {2, 0.3, 1.5}, {3.01, 0.12, 2.5}, {4.2, 0.05, 4}};
// A damping of 0.4 lets the lowest partial hold on longer than in the other timbres, while the
// higher ones fade sooner.
constexpr Partial Horn[] = {{1, 1, 0.4}, {2, 0.55, 0.6}, {3, 0.3, 0.9}, {4, 0.14, 1.3}, {5, 0.06, 1.8}};

// The tunes keep to C, so that they agree when they overlap.
constexpr double C4 = 261.63, D4 = 293.66, EFlat4 = 311.13, G4 = 392;
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99;
constexpr double C6 = 1046.5, E6 = 1318.51, G6 = 1567.98, C7 = 2093;

/// The notes one after another, `step` seconds apart.
Sound& AddRun(Sound& sound, Timbre timbre, std::initializer_list<double> notes, double step, Envelope envelope) {
  // The envelope is a copy, so moving its start leaves the caller's alone. With a start of 0.07
  // and a step of 0.06, the second note begins at 0.13.
  for (const double note : notes) {
    sound.Tone(timbre, note, envelope);
    envelope.start += step;
  }
  return sound;
}

Sound& AddChord(Sound& sound, Timbre timbre, std::initializer_list<double> notes, const Envelope& envelope) {
  // A step of 0 starts all the notes together, so their samples add up and can pass 1 until Master
  // scales them.
  return AddRun(sound, timbre, notes, 0, envelope);
}

Sound ButtonPress() { return Sound().Tone(Wood, {620, 440}, {.length = 0.06}); }

Sound ButtonRelease() { return Sound().Tone(Round, {560, 880}, {.length = 0.07}); }

Sound CannonFire() {
  return Sound().Tone(Wood, {420, 85}, {.length = 0.28}).Noise({1800, 300}, 1, {.length = 0.22, .gain = 0.7});
}

Sound Hit() { return Sound().Tone(Wood, {700, 330}, {.length = 0.12}).Noise(1900, 1.5, {.length = 0.03, .gain = 0.4}); }

Sound Bumper() {
  return Sound().Tone(Round, {190, G5}, {.length = 0.24}).Tone(Bell, G6, {.start = 0.03, .length = 0.2, .gain = 0.18});
}

Sound Explosion() {
  return Sound()
      .Tone(Round, {190, 50}, {.length = 0.5})
      .Noise({1500, 110}, 0.9, {.length = 0.75, .attack = 0.004})
      .Noise({700, 260}, 1.2, {.start = 0.07, .length = 0.55, .gain = 0.45, .attack = 0.03});
}

Sound BlockBreak() {
  Sound sound;
  sound.Tone(Wood, {330, 170}, {.length = 0.12}).Noise({2400, 800}, 1.4, {.length = 0.16, .gain = 0.8});
  // Each chip is quieter than the one before, from a gain of 0.45 down to 0.23. A start of 0.5 or
  // later would bring the gain to 0 or below.
  for (const auto& [start, pitch] : {std::pair{0.05, 940.}, {0.09, 620.}, {0.15, 1150.}, {0.2, 760.}, {0.27, 540.}}) {
    const Envelope chip{.start = start, .length = 0.05, .gain = 0.5 - start};
    sound.Tone(Wood, pitch, chip).Noise(2 * pitch, 3, chip);
  }
  return sound;
}

Sound EnemyPop() {
  Sound sound;
  sound.Tone(Round, {240, 1100}, {.length = 0.1}).Noise(1500, 1.5, {.length = 0.04, .gain = 0.35});
  return AddRun(sound, Mallet, {G5, C6}, 0.06, {.start = 0.07, .length = 0.2, .gain = 0.4});
}

Sound Medal() {
  return Sound().Tone(Bell, G6, {.length = 0.1, .gain = 0.8}).Tone(Bell, C7, {.start = 0.06, .length = 0.32});
}

Sound ItemPickup() {
  Sound sound;
  return AddRun(sound, Bell, {G5, C6, E6, G6}, 0.055, {.length = 0.3});
}

Sound ItemUse() {
  Sound sound;
  sound.Tone(Horn, {C4, C5}, {.length = 0.28, .gain = 0.6, .attack = 0.03})
      .Noise({500, 3000}, 4, {.length = 0.3, .gain = 0.35, .attack = 0.1});
  return AddRun(sound, Bell, {C6, G6}, 0.05, {.start = 0.13, .length = 0.3, .gain = 0.35});
}

Sound StageStart() {
  Sound sound;
  AddRun(sound, Horn, {G4, C5, E5}, 0.1, {.length = 0.14, .attack = 0.012});
  // Begins at 0.3, where a fourth note of the run would fall. A change to the step has to move
  // this start and the bell's too.
  AddChord(sound, Horn, {C5, G5}, {.start = 0.3, .length = 0.5, .gain = 0.65, .attack = 0.015});
  return sound.Tone(Bell, G6, {.start = 0.3, .length = 0.5, .gain = 0.25});
}

Sound StageClear() {
  Sound sound;
  AddRun(sound, Horn, {C5, E5, G5, C6, G5}, 0.1, {.length = 0.15, .attack = 0.01});
  // The run's last note starts at 0.4 and lasts 0.15, so the chord enters just as it ends. The
  // bells below finish at 1.38, shortly before the chord does at 1.4.
  AddChord(sound, Horn, {C4, E5, G5, C6}, {.start = 0.55, .length = 0.85, .gain = 0.5, .attack = 0.015});
  return AddRun(sound, Bell, {C6, E6, G6, C7}, 0.07, {.start = 0.62, .length = 0.55, .gain = 0.28});
}

Sound GameOver() {
  Sound sound;
  AddRun(sound, Mallet, {G4, EFlat4, D4}, 0.2, {.length = 0.36, .attack = 0.005});
  // Enters at 0.6, one step after the last note of the run, which still rings until 0.76.
  sound.Tone(Horn, {D4, C4}, {.start = 0.6, .length = 0.7, .gain = 0.6, .attack = 0.02});
  return sound.Tone(Mallet, C4 / 2, {.start = 0.6, .length = 0.7, .gain = 0.5, .attack = 0.005});
}

// Peaks are decibels below full scale: -6 gives about 0.5 and -17 about 0.14. A value above 0
// would be clipped when the file is written.
constexpr Recipe AllRecipes[] = {
    {"button_press", -15, ButtonPress},
    {"button_release", -17, ButtonRelease},
    {"cannon_fire", -7, CannonFire},
    {"hit", -11, Hit},
    {"bumper", -13, Bumper},
    {"explosion", -6, Explosion},
    {"block_break", -9, BlockBreak},
    {"enemy_pop", -10, EnemyPop},
    {"medal", -16, Medal},
    {"item_pickup", -12, ItemPickup},
    {"item_use", -11, ItemUse},
    {"stage_start", -10, StageStart},
    {"stage_clear", -7, StageClear},
    {"game_over", -9, GameOver},
};

}  // namespace

std::span<const Recipe> Recipes() { return AllRecipes; }

}  // namespace Sounds
