/*
 * Names the configurations' asset paths as compile-time strings, inline so that the files that
 * include them share one definition of each.
 */
#pragma once

/// Where the configuration assets are.
namespace Kesto::Brackle::ResourcePath {

inline constexpr const char* InGameResourceConfig = "Configs/InGameResourceConfig";
inline constexpr const char* SlingLevelConfig = "Configs/SlingLevelConfig";
inline constexpr const char* StageConfig = "Configs/StageConfig";
inline constexpr const char* ItemConfig = "Configs/ItemConfig";
inline constexpr const char* GyroConfig = "Configs/GyroConfig";

}  // namespace Kesto::Brackle::ResourcePath
