/*
 * Reads, replaces and extends files through POSIX calls, and throws `IoError` when reading or
 * writing fails. `ReplaceAtomically` fills a temporary file beside the target, syncs it and
 * renames it over the target, so that a reader finds either the old contents or the new. A process
 * killed midway leaves its temporary file behind, and `RemoveAbandonedTemporaries` recognises it
 * by the process number in its name.
 */
#include "engine/platform/files.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace Engine::Files {
namespace {

// Reads `errno`, so it has to be called before anything else can change that.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
  throw IoError(fmt::format("cannot {} {}: {}", action, file.string(), std::generic_category().message(errno)));
}

class OpenFile {
 public:
  // The mode counts only together with O_CREAT. O_CLOEXEC keeps the descriptor out of programs
  // started by exec.
  OpenFile(const std::filesystem::path& file, int flags) : _descriptor(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) ::close(_descriptor);
  }

  bool IsOpen() const { return _descriptor >= 0; }
  int Descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  // A bare name such as "save.json" has no parent path, and an empty path cannot be opened as a
  // folder.
  return file.has_parent_path() ? file.parent_path() : ".";
}

// Named after the process, so that two running copies never write into one temporary file.
std::filesystem::path TemporaryOf(const std::filesystem::path& file, pid_t process) {
  return fmt::format("{}.{}.tmp", file.string(), process);
}

/// The process that `TemporaryOf` named `name` after, if it did.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view fileName) {
  constexpr std::string_view suffix = ".tmp";
  // The 2 stands for the dot and at least one digit. For the file "save.json", the name
  // "save.json.412.tmp" is cut down to "412".
  if (name.size() < fileName.size() + suffix.size() + 2 || !name.starts_with(fileName) ||
      name[fileName.size()] != '.' || !name.ends_with(suffix))
    return std::nullopt;
  name.remove_prefix(fileName.size() + 1);
  name.remove_suffix(suffix.size());
  pid_t process = 0;
  const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), process);
  // Only the digits that `TemporaryOf` writes: no sign and no leading zero.
  if (failure != std::errc() || end != name.data() + name.size() || process <= 0 || name.front() == '0')
    return std::nullopt;
  return process;
}

/// Makes `file` anew. Whatever is already under its name, a temporary file of a killed process with the same number or
/// something put there, is removed, never written through: it may be a link.
void CreateWriteAndSync(const std::filesystem::path& file, std::string_view contents) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) Fail("remove", file);
  // With O_EXCL this fails if something takes the name again after the `unlink`.
  const OpenFile output(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!output.IsOpen()) Fail("create", file);
  while (!contents.empty()) {
    const ssize_t written = ::write(output.Descriptor(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) Fail("write", file);
    // A write may take only part of the data; the loop then goes on with the rest, and repeats a
    // call that a signal interrupted.
    if (written > 0) contents.remove_prefix(written);
  }
  // Has to come before the rename, or a crash could leave the final name on incomplete contents.
  if (::fsync(output.Descriptor()) != 0) Fail("sync", file);
}

}  // namespace

std::string Read(const std::filesystem::path& file, size_t maxBytes) {
  const OpenFile input(file, O_RDONLY);
  if (!input.IsOpen()) Fail("open", file);
  std::string contents;
  std::array<char, 16384> buffer;
  while (const ssize_t count = ::read(input.Descriptor(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) Fail("read", file);
    if (count > 0) contents.append(buffer.data(), count);
    // Checked after each block, so at most one block is read past the limit. A file of exactly
    // `maxBytes` is accepted.
    if (contents.size() > maxBytes)
      throw IoError(fmt::format("cannot read {}: it holds more than {} bytes", file.string(), maxBytes));
  }
  return contents;
}

void ReplaceAtomically(const std::filesystem::path& file, std::string_view contents) {
  const auto folder = FolderOf(file);
  const std::filesystem::path temporary = TemporaryOf(file, ::getpid());
  std::error_code ignored;
  // If this fails, creating the temporary file fails too and reports the error.
  std::filesystem::create_directories(folder, ignored);
  try {
    CreateWriteAndSync(temporary, contents);
    if (::rename(temporary.c_str(), file.c_str()) != 0) Fail("replace", file);
  } catch (const IoError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  // The rename itself lasts only once its folder is synced.
  if (const OpenFile directory(folder, O_RDONLY | O_DIRECTORY); directory.IsOpen()) ::fsync(directory.Descriptor());
}

void AppendLine(const std::filesystem::path& file, std::string_view line) {
  // Open for reading as well, because the last byte is looked at below.
  const OpenFile output(file, O_RDWR | O_CREAT | O_APPEND);
  if (!output.IsOpen()) Fail("open", file);
  struct stat status{};
  if (::fstat(output.Descriptor(), &status) != 0) Fail("inspect", file);
  // Stays a newline for an empty file, which therefore gets no blank first line.
  char last = '\n';
  if (status.st_size > 0 && ::pread(output.Descriptor(), &last, 1, status.st_size - 1) != 1) Fail("read", file);

  std::string text;
  text.reserve(line.size() + 2);
  // Ends a line that was left open: after "abc", the line "x" is written as "\nx\n".
  if (last != '\n') text += '\n';
  text.append(line) += '\n';
  ssize_t written = 0;
  do {
    written = ::write(output.Descriptor(), text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(text.size())) return;

  // Composed before `ftruncate`, which may change `errno`.
  std::string reason = written < 0 ? std::generic_category().message(errno)
                                   : fmt::format("{} of {} bytes were written", written, text.size());
  // What did reach the file would begin the next line.
  if (::ftruncate(output.Descriptor(), status.st_size) != 0) reason += ", and part of the line stays";
  throw IoError(fmt::format("cannot write {}: {}", file.string(), reason));
}

void RemoveAbandonedTemporaries(const std::filesystem::path& file) {
  const std::string fileName = file.filename().string();
  // Collected first and removed after the loop, since a directory iterator need not cope with
  // entries that vanish during the walk.
  std::vector<std::filesystem::path> abandoned;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(FolderOf(file), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::optional<pid_t> writer = WriterOf(entry->path().filename().string(), fileName);
    std::error_code unknownType;
    // `symlink_status` does not follow links, so a link with a fitting name is left alone.
    if (!writer || entry->symlink_status(unknownType).type() != std::filesystem::file_type::regular) continue;
    // Only a missing process is gone: one that we may not signal still runs.
    if (::kill(*writer, 0) != 0 && errno == ESRCH) abandoned.push_back(entry->path());
  }
  for (const auto& temporary : abandoned) std::filesystem::remove(temporary, error);
}

}  // namespace Engine::Files
