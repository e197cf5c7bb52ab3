/*
 * Turns the command line into one playtest command and its exit code. The subcommands fill shared
 * variables, and their callbacks run inside `parse`, so a failed game arrives at the same `try` as
 * a mistyped option.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "main/window_size.h"
#include "playtest/commands.h"

int main(int argc, char** argv) {
  using namespace Playtest;
  GameRun::Options options;
  CLI::App program("Plays Brackle without a window, through its pointer.", "brackle-playtest");
  // Exactly one subcommand runs, which lets them share `options` and `stage` without disturbing
  // each other.
  program.require_subcommand(1);

  std::filesystem::path folder;
  PixelSize size{450, 800};
  CLI::App& screens = *program.add_subcommand("screens", "Save a picture of every screen and stage");
  screens.add_option("--out", folder, "Where the pictures go")->required();
  ::Brackle::AddWindowSizeOption(screens, size, "Their size");
  screens.add_option("--notch", options.notch, "The height of a notch, in screen units")->check(CLI::Range(0, 300));
  screens.callback([&] {
    // Set only here, so the other commands run without a display. The callbacks capture by
    // reference and thus see the parsed values.
    options.display = size;
    SaveScreens(options, folder);
  });

  double minutes = 10;
  // Serves as the start for both `monkey --stage` and `balance --from`.
  int stage = 1;
  CLI::App& monkey =
      *program.add_subcommand("monkey", "Play with random input, and fail on any error, dead end or leak");
  monkey.add_option("--seed", options.seed);
  monkey.add_option("--minutes", minutes, "Of game time")->check(CLI::PositiveNumber);
  monkey.add_option("--stage", stage, "The stage to start from")->check(CLI::PositiveNumber);
  monkey.callback([&] {
    options.stage = stage;
    options.itemCount = 20;
    RunMonkey(options, minutes);
  });

  CLI::App& campaign = *program.add_subcommand("campaign", "Play through every stage and back to the title");
  campaign.add_option("--seed", options.seed);
  campaign.add_option("--data-dir", options.dataFolder, "Without one, a temporary folder");
  campaign.callback([&] { PlayCampaign(options); });

  // `PrintBalance` cuts this down to the number of stages, so by default it goes to the last one.
  int last = std::numeric_limits<int>::max();
  int seeds = 40;
  CLI::App& balance = *program.add_subcommand("balance", "Print each stage's clear rate for both players");
  balance.add_option("--from", stage, "The first stage")->check(CLI::PositiveNumber);
  balance.add_option("--to", last, "The last stage");
  balance.add_option("--seeds", seeds, "Attempts for each stage and player")->check(CLI::PositiveNumber);
  balance.callback([&] { PrintBalance(stage, last, seeds); });

  try {
    program.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Must be caught before `std::exception`, its base. A request for help arrives here too, and
    // `exit` prints the text and returns 0 for it.
    return program.exit(error);
  } catch (const std::exception& error) {
    // The balance plays many seeds, and its errors name their own.
    const std::string seed = balance.parsed() ? "" : fmt::format(" with seed {}", options.seed);
    fmt::print(stderr, "brackle-playtest: failed{}: {}\n", seed, error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
