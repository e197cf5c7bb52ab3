#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "framework/util/qn_path_string.h"

/// Files and directories. A failure is an `IoError` that names the path and the reason. Listings are sorted by path,
/// and do not descend through links.
namespace Quarn::Core::QnFileUtility {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// The whole file, or none if it is empty. It is read a piece a frame, under an exclusive advisory lock.
Engine::Task<std::optional<std::vector<uint8_t>>> LoadFromFileAsync(std::string path,
                                                                    Engine::CancellationToken cancellation = {});

/// Makes missing parents too. False if the directory is there already.
bool CreateDirectory(std::string_view path);
bool Exist(std::string_view path);

/// The pattern is matched against whole names: '*' stands for any run of characters and '?' for any one.
std::vector<QnPathString> GetDirectories(std::string_view path, std::string_view searchPattern = "*",
                                         SearchOption option = SearchOption::TopDirectoryOnly);
/// The same for files, except that a missing directory counts as empty.
std::vector<QnPathString> EnumFiles(std::string_view path, std::string_view searchPattern = "*",
                                    SearchOption option = SearchOption::TopDirectoryOnly);

/// Appends the directories at or below `path` that hold nothing at all.
void ListUpEmptyDirectories(std::string_view path, std::vector<QnPathString>& list);

/// Turns backslashes into "/".
std::string ToFixedPath(std::string_view path);

/// Moves a file or a directory, making the directory that it goes into. It never replaces anything and never throws:
/// the result tells whether it worked.
bool Rename(std::string_view oldPath, std::string_view newPath);

/// The path with as many "_" appended, at least one, as it takes to be free.
std::string GetSafeTempName(std::string_view outputFilePath);

}  // namespace Quarn::Core::QnFileUtility
