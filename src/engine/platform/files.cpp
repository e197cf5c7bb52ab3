#include "engine/platform/files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace Engine::Files {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
  throw IoError(fmt::format("cannot {} {}: {}", action, file.string(), std::generic_category().message(errno)));
}

class OpenFile {
 public:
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

void WriteAndSync(const std::filesystem::path& file, std::string_view contents) {
  const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (!output.IsOpen()) Fail("create", file);
  while (!contents.empty()) {
    const ssize_t written = ::write(output.Descriptor(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) Fail("write", file);
    if (written > 0) contents.remove_prefix(written);
  }
  if (::fsync(output.Descriptor()) != 0) Fail("sync", file);
}

}  // namespace

std::string Read(const std::filesystem::path& file) {
  const OpenFile input(file, O_RDONLY);
  if (!input.IsOpen()) Fail("open", file);
  std::string contents;
  std::array<char, 16384> buffer;
  while (const ssize_t count = ::read(input.Descriptor(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) Fail("read", file);
    if (count > 0) contents.append(buffer.data(), count);
  }
  return contents;
}

void ReplaceAtomically(const std::filesystem::path& file, std::string_view contents) {
  const auto folder = file.has_parent_path() ? file.parent_path() : ".";
  // Named after the process, so that two running copies never write into one temporary file.
  const std::filesystem::path temporary = fmt::format("{}.{}.tmp", file.string(), ::getpid());
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  try {
    WriteAndSync(temporary, contents);
    if (::rename(temporary.c_str(), file.c_str()) != 0) Fail("replace", file);
  } catch (const IoError&) {
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  // The rename itself lasts only once its folder is synced.
  if (const OpenFile directory(folder, O_RDONLY | O_DIRECTORY); directory.IsOpen()) ::fsync(directory.Descriptor());
}

}  // namespace Engine::Files
