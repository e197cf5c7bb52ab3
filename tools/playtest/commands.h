#pragma once

#include "playtest/game_run.h"

// Each throws when the game fails it.
namespace Playtest {

/// Saves a picture of every screen, cut-in and dialog, and of every stage.
void SaveScreens(GameRun::Options options, const std::filesystem::path& folder);

/// Plays with random input and frame times.
void RunMonkey(const GameRun::Options& options, double minutes);

/// Plays from the first boot through every stage and back to the title, trying again after a loss.
void PlayCampaign(const GameRun::Options& options);

/// Prints how often each player clears each stage, without items.
void PrintBalance(int firstStage, int lastStage, int seeds);

}  // namespace Playtest
