#include "main/program.h"

namespace Brackle {

Engine::Program MakeProgram() { return {.firstScene = "Boot"}; }

std::filesystem::path DefaultAssetFolder() {
  std::error_code error;
  const auto beside = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets";
  return !error && std::filesystem::is_directory(beside, error) ? beside : BRACKLE_ASSET_FOLDER;
}

}  // namespace Brackle
