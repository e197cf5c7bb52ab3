#include "framework/util/qn_path_string.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace Quarn::Core {
namespace {

constexpr size_t NotFound = std::string_view::npos;

std::string_view TrimStart(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of('/'), text.size()));
}

std::string_view FileNameOf(std::string_view text) { return text.substr(text.rfind('/') + 1); }

/// Up to the last dot of the file's name, or all of it.
std::string_view WithoutExtension(std::string_view text) {
  const size_t mark = text.find_last_of("./");
  return mark != NotFound && text[mark] == '.' ? text.substr(0, mark) : text;
}

/// Where the step at this depth begins.
size_t DepthIndex(std::string_view text, int depth) {
  size_t index = 0;
  for (; depth > 0; --depth) {
    const size_t slash = text.find('/', index);
    if (slash == NotFound) return NotFound;
    index = slash + 1;
  }
  return index;
}

}  // namespace

QnPathString::QnPathString(std::optional<std::string_view> text) : _value(text) {
  if (!_value) return;
  std::ranges::replace(*_value, '\\', '/');
  _value->erase(_value->find_last_not_of('/') + 1);
}

QnPathString QnPathString::ChangeExtension(std::optional<std::string_view> extension) const {
  if (IsNullOrEmpty()) return *this;
  const std::string_view stem = WithoutExtension(Text());
  if (!extension) return QnPathString(stem);
  return QnPathString(fmt::format("{}{}{}", stem, extension->starts_with('.') ? "" : ".", *extension));
}

std::string QnPathString::GetExtension() const {
  const std::string_view extension = Text().substr(WithoutExtension(Text()).size());
  return std::string(extension == "." ? "" : extension);
}

std::string QnPathString::GetFileName() const { return std::string(FileNameOf(Text())); }

std::string QnPathString::GetFileNameWithoutExtension() const {
  return std::string(WithoutExtension(FileNameOf(Text())));
}

QnPathString QnPathString::GetDirectoryName() const { return QnPathString(Text().substr(0, Text().rfind('/') + 1)); }

QnPathString QnPathString::GetFullPath() const {
  return IsNullOrEmpty() ? Empty : QnPathStringHelper::ToQnFullPathString(Text());
}

QnPathString QnPathString::Combine(std::string_view relativePath) const {
  if (relativePath.empty()) return *this;
  if (!_value) throw Engine::ArgumentNullError("Nothing can be appended to the null path.");
  const QnPathString relative(relativePath);
  return QnPathString(fmt::format("{}{}{}", Text(), IsNullOrEmpty() ? "" : "/", TrimStart(relative)));
}

QnPathString QnPathString::Combine(std::span<const std::string> paths) {
  QnPathString combined = Empty;
  for (const std::string& path : paths) combined = combined.Combine(path);
  return combined;
}

QnPathString QnPathString::Combine(std::span<const QnString> paths) {
  QnPathString combined = Empty;
  for (const QnString& path : paths) combined = combined.Combine(path.ToString());
  return combined;
}

QnPathString QnPathString::Combine(std::span<const QnPathString> paths, int maxCount) {
  if (maxCount >= 0) paths = paths.first(std::min<size_t>(std::max(maxCount, 1), paths.size()));
  QnPathString combined = Empty;
  for (const QnPathString& path : paths) combined = combined + path;
  return combined;
}

bool QnPathString::Contains(std::string_view path) const {
  return !IsNullOrEmpty() && !path.empty() && Text().find(QnPathString(path).Text()) != NotFound;
}

QnPathString QnPathString::GetRelativePath(std::string_view path) const {
  const std::string_view steps = TrimStart(Text());
  const std::string prefix = QnPathString(path).ToString() + '/';
  if (prefix == "/") return QnPathString(steps);
  const size_t found = steps.find(prefix);
  return found == NotFound ? Empty : QnPathString(steps.substr(found + prefix.size()));
}

QnPathString QnPathString::GetRelativePath(int startDepth, int endDepth) const {
  const std::string_view steps = TrimStart(Text());
  const size_t start = DepthIndex(steps, startDepth);
  const size_t end = endDepth < 1 ? NotFound : DepthIndex(steps, endDepth);
  if (start == NotFound) return Empty;
  if (end < start) throw Engine::OutOfRangeError("The end depth lies before the start depth.");
  return QnPathString(steps.substr(start, end - start));
}

std::vector<QnPathString> QnPathString::Split() const {
  const std::string_view text = TrimStart(Text());
  std::vector<QnPathString> steps;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('/', start), text.size());
    steps.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return steps;
}

QnPathString QnPathStringHelper::ToQnFullPathString(std::string_view text) {
  if (text.empty()) throw Engine::ArgumentError("The empty path has no absolute form.");
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(text, error);
  if (error) throw Engine::IoError(fmt::format("cannot resolve {}: {}", text, error.message()));
  return QnPathString(full.lexically_normal().generic_string());
}

std::vector<QnPathString> QnPathStringHelper::ToQnPathStrings(std::span<const std::string> texts) {
  std::vector<QnPathString> paths;
  paths.reserve(texts.size());
  for (const std::string& text : texts) paths.emplace_back(text);
  return paths;
}

std::vector<std::string> QnPathStringHelper::ToStrings(std::span<const QnPathString> paths) {
  std::vector<std::string> texts;
  texts.reserve(paths.size());
  for (const QnPathString& path : paths) texts.push_back(path.ToString());
  return texts;
}

}  // namespace Quarn::Core
