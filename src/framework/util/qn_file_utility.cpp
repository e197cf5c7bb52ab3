#include "framework/util/qn_file_utility.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fmt/core.h>
#include <sys/file.h>

#include "engine/core/errors.h"
#include "engine/tasks/waits.h"

namespace Quarn::Core::QnFileUtility {
namespace {

namespace fs = std::filesystem;

constexpr size_t ReadBufferSize = 65535;
constexpr size_t BytesPerFrame = 16 * ReadBufferSize;

[[noreturn]] void Fail(std::string_view action, std::string_view path, std::string_view reason) {
  throw Engine::IoError(fmt::format("cannot {} {}: {}", action, path, reason));
}

std::string LastErrorMessage() { return std::generic_category().message(errno); }

bool IsDirectory(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

/// Unlike `Exist`, true of a broken link too.
bool IsTaken(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

bool Matches(std::string_view name, std::string_view pattern) {
  size_t inName = 0;
  size_t inPattern = 0;
  // When the rest does not match, the latest '*' takes one more character.
  std::optional<size_t> afterStar;
  size_t starEnd = 0;
  const auto nextCharacter = [name](size_t index) {
    do ++index;
    while (index < name.size() && (static_cast<uint8_t>(name[index]) & 0xC0) == 0x80);
    return index;
  };
  while (inName < name.size()) {
    const char wanted = inPattern < pattern.size() ? pattern[inPattern++] : '\0';
    if (wanted == '*') {
      afterStar = inPattern;
      starEnd = inName;
    } else if (wanted == '?') {
      inName = nextCharacter(inName);
    } else if (wanted == name[inName]) {
      ++inName;
    } else if (afterStar) {
      inPattern = *afterStar;
      inName = starEnd = nextCharacter(starEnd);
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', inPattern) == std::string_view::npos;
}

std::vector<fs::path> ListEntries(std::string_view path, SearchOption option) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
    entries.push_back(entry->path());
  }
  if (error) Fail("list", path, error.message());
  std::ranges::sort(entries);
  return entries;
}

std::vector<QnPathString> Search(std::string_view path, std::string_view pattern, SearchOption option,
                                 bool wantsDirectories) {
  std::vector<QnPathString> found;
  for (const fs::path& entry : ListEntries(path, option)) {
    if (IsDirectory(entry) == wantsDirectories && Matches(entry.filename().string(), pattern)) {
      found.emplace_back(entry.generic_string());
    }
  }
  return found;
}

/// A file cannot be renamed onto another file system.
bool MoveByCopy(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (fs::copy_file(from, to, error) && fs::remove(from, error)) return true;
  if (error != std::errc::file_exists) fs::remove(to, error);
  return false;
}

}  // namespace

Engine::Task<std::optional<std::vector<uint8_t>>> LoadFromFileAsync(std::string path,
                                                                    Engine::CancellationToken cancellation) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file || ::flock(::fileno(file.get()), LOCK_EX | LOCK_NB) != 0) Fail("open", path, LastErrorMessage());
  std::setvbuf(file.get(), nullptr, _IOFBF, ReadBufferSize);
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  if (error) Fail("read", path, error.message());

  std::vector<uint8_t> bytes(size);
  std::span<uint8_t> unread = bytes;
  const auto readPiece = [&] {
    const size_t count = std::min(unread.size(), BytesPerFrame);
    if (count > 0 && std::fread(unread.data(), 1, count, file.get()) < count) {
      Fail("read", path, std::ferror(file.get()) ? LastErrorMessage() : "the file ended early");
    }
    unread = unread.subspan(count);
    return unread.empty();
  };
  co_await Engine::WaitUntil(readPiece, cancellation);
  if (bytes.empty()) co_return std::nullopt;
  co_return std::move(bytes);
}

bool CreateDirectory(std::string_view path) {
  if (IsDirectory(path)) return false;
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail("create", path, error.message());
  return true;
}

bool Exist(std::string_view path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::vector<QnPathString> GetDirectories(std::string_view path, std::string_view searchPattern, SearchOption option) {
  return Search(path, searchPattern, option, /*wantsDirectories=*/true);
}

std::vector<QnPathString> EnumFiles(std::string_view path, std::string_view searchPattern, SearchOption option) {
  if (!IsDirectory(path)) return {};
  return Search(path, searchPattern, option, /*wantsDirectories=*/false);
}

void ListUpEmptyDirectories(std::string_view path, std::vector<QnPathString>& list) {
  const std::vector<fs::path> entries = ListEntries(path, SearchOption::TopDirectoryOnly);
  if (entries.empty()) list.emplace_back(path);
  for (const fs::path& entry : entries) {
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(entry, ignored))) ListUpEmptyDirectories(entry.string(), list);
  }
}

std::string ToFixedPath(std::string_view path) {
  std::string fixed(path);
  std::ranges::replace(fixed, '\\', '/');
  return fixed;
}

bool Rename(std::string_view oldPath, std::string_view newPath) {
  fs::path target = newPath;
  if (!target.has_filename() && IsDirectory(oldPath)) target = target.parent_path();
  if (IsTaken(target)) return false;
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  fs::rename(oldPath, target, error);
  return error == std::errc::cross_device_link ? MoveByCopy(oldPath, target) : !error;
}

std::string GetSafeTempName(std::string_view outputFilePath) {
  std::string name(outputFilePath);
  do name += '_';
  while (IsTaken(name));
  return name;
}

}  // namespace Quarn::Core::QnFileUtility
