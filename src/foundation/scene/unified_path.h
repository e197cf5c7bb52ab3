#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Wexlor {

/// How an operating system writes its paths.
enum class PathStyle {
  Posix,
  Windows,
#ifdef _WIN32
  Native = Windows,
#else
  Native = Posix,
#endif
};

/// A file path with "/" as its only separator. A Windows drive is its first element: C:\Games is /C/Games. It is only
/// text: "." and ".." are names like any other, and the disk is never looked at.
class UnifiedPath {
 public:
  static constexpr char DirectorySeparatorChar = '/';
  static constexpr std::string_view DirectorySeparatorStr = "/";
  static constexpr char WindowsDirectorySeparatorChar = '\\';
  static constexpr std::string_view WindowsDirectorySeparatorStr = "\\";

  UnifiedPath() = default;
  /// Takes the text as it is.
  explicit UnifiedPath(std::string path) : _path(std::move(path)) {}

  /// From the operating system's form. One trailing separator is dropped.
  static UnifiedPath Parse(std::string path, PathStyle style = PathStyle::Native);
  static UnifiedPath CreateRelative(const std::vector<std::string>& elements);
  static UnifiedPath CreateAbsolute(const std::vector<std::string>& elements);

  bool IsAbsolute() const { return _path.starts_with(DirectorySeparatorChar); }

  /// Throws for an absolute `other`.
  UnifiedPath Combine(const UnifiedPath& other) const;

  /// From the file name's last dot on; empty if it has none, or ends in it.
  std::string GetExtension() const;
  std::string GetFileName() const;
  std::string GetFileNameWithoutExtension() const;
  /// Empty for a bare name.
  UnifiedPath GetDirectory() const;

  /// Throws unless this path lies below `parent`.
  UnifiedPath GetRelativePathFrom(const UnifiedPath& parent) const;
  /// Whether this is `parent` or lies below it, ignoring the case of ASCII letters. The empty path holds every
  /// relative one.
  bool IsContained(const UnifiedPath& parent) const;
  bool Contains(const UnifiedPath& child) const { return child.IsContained(*this); }

  std::string AsOsFilePath(PathStyle style = PathStyle::Native) const;
  /// Throws for an absolute path.
  const std::string& AsAssetPath() const;
  const std::string& ToString() const { return _path; }

  /// Case counts here.
  bool operator==(const UnifiedPath&) const = default;
  bool Equals(const UnifiedPath& other) const { return *this == other; }

 private:
  /// Whether a name below this path follows it directly, with no separator of its own.
  bool EndsAtBoundary() const { return _path.empty() || _path.ends_with(DirectorySeparatorChar); }

  std::string _path;
};

}  // namespace Wexlor

template <>
struct std::hash<Wexlor::UnifiedPath> {
  size_t operator()(const Wexlor::UnifiedPath& path) const noexcept {
    return std::hash<std::string>()(path.ToString());
  }
};
