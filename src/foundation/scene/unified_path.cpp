/*
 * Handles paths purely as text, and deals with Windows drives and backslashes only where a path
 * enters or leaves the operating system's form. The name queries split at the last separator.
 * Containment is a prefix match that must end where an element ends, and relative paths are cut
 * only after that test has passed.
 */
#include "foundation/scene/unified_path.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/errors.h"

namespace Wexlor {
namespace {

char ToLowerAscii(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  // `substr` stops at the end of a shorter text, which then differs in length and compares
  // unequal.
  return std::ranges::equal(text.substr(0, start.size()), start, {}, ToLowerAscii, ToLowerAscii);
}

}  // namespace

UnifiedPath UnifiedPath::Parse(std::string path, PathStyle style) {
  if (style == PathStyle::Windows) {
    if (path.size() >= 2 && path[1] == ':') path.replace(0, 2, {DirectorySeparatorChar, path[0]});
    std::ranges::replace(path, WindowsDirectorySeparatorChar, DirectorySeparatorChar);
  }
  // The size test keeps the root "/" from becoming the empty, relative path.
  if (path.size() > 1 && path.ends_with(DirectorySeparatorChar)) path.pop_back();
  return UnifiedPath(std::move(path));
}

UnifiedPath UnifiedPath::CreateRelative(const std::vector<std::string>& elements) {
  return UnifiedPath(fmt::format("{}", fmt::join(elements, DirectorySeparatorStr)));
}

UnifiedPath UnifiedPath::CreateAbsolute(const std::vector<std::string>& elements) {
  // An empty list gives "/", the root.
  return UnifiedPath(DirectorySeparatorChar + CreateRelative(elements)._path);
}

UnifiedPath UnifiedPath::Combine(const UnifiedPath& other) const {
  if (other.IsAbsolute()) throw Engine::InvalidOperationError("パスに絶対パスを結合することはできません");
  return UnifiedPath(_path + DirectorySeparatorChar + other._path);
}

std::string UnifiedPath::GetExtension() const {
  const std::string name = GetFileName();
  const size_t dot = name.rfind('.');
  // "archive.tar.gz" gives ".gz", and ".profile" gives the whole name.
  return dot == std::string::npos || dot + 1 == name.size() ? "" : name.substr(dot);
}

std::string UnifiedPath::GetFileName() const {
  const size_t separator = _path.rfind(DirectorySeparatorChar);
  return separator == std::string::npos ? _path : _path.substr(separator + 1);
}

std::string UnifiedPath::GetFileNameWithoutExtension() const {
  const std::string name = GetFileName();
  // Without a dot, `rfind` gives npos and `substr` keeps the whole name.
  return name.substr(0, name.rfind('.'));
}

UnifiedPath UnifiedPath::GetDirectory() const {
  const size_t separator = _path.rfind(DirectorySeparatorChar);
  if (separator == std::string::npos) return {};
  // Keeping at least one character makes the directory of "/Games" the root rather than the empty
  // path.
  return UnifiedPath(_path.substr(0, std::max<size_t>(separator, 1)));
}

UnifiedPath UnifiedPath::GetRelativePathFrom(const UnifiedPath& parent) const {
  if (!IsContained(parent)) throw Engine::InvalidOperationError("指定されたディレクトリに含まれていません");
  // A contained path of equal length is the parent itself; stopping here also keeps the offset
  // below within the text.
  if (_path.size() == parent._path.size()) throw Engine::OutOfRangeError("Nothing follows the parent in the path.");
  // From /C/Games, /C/Games/a.txt drops 8 characters and one separator, leaving a.txt; from "/"
  // only the root's own character goes.
  return UnifiedPath(_path.substr(parent._path.size() + (parent.EndsAtBoundary() ? 0 : 1)));
}

bool UnifiedPath::IsContained(const UnifiedPath& parent) const {
  if (IsAbsolute() != parent.IsAbsolute() || !StartsWithIgnoringCase(_path, parent._path)) return false;
  const size_t boundary = parent._path.size();
  // The prefix alone would place /C/Games2 inside /C/Games. The size is compared before the
  // character at the boundary is read.
  return parent.EndsAtBoundary() || _path.size() == boundary || _path[boundary] == DirectorySeparatorChar;
}

std::string UnifiedPath::AsOsFilePath(PathStyle style) const {
  // A lone "/" names no drive and is returned unchanged. Otherwise /C/Games becomes C:/Games, with
  // its forward slashes kept.
  if (style != PathStyle::Windows || !IsAbsolute() || _path.size() < 2) return _path;
  return fmt::format("{}:{}", _path[1], _path.substr(2));
}

const std::string& UnifiedPath::AsAssetPath() const {
  if (IsAbsolute()) throw Engine::NotSupportedError("絶対パスはVelmoアセットパスに変換できません");
  return _path;
}

}  // namespace Wexlor
