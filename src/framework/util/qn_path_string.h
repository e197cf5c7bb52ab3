#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/qn_string.h"

namespace Quarn::Core {

/// A path whose separator is "/" and which never ends in one, so the root alone is the empty path. It is only text:
/// nothing here but `GetFullPath` resolves "." or "..". The null path reads as empty, but does not equal `Empty`.
class QnPathString {
 public:
  static const QnPathString Empty;
  static const QnPathString Null;

  QnPathString() = default;
  /// Turns backslashes into "/".
  explicit QnPathString(std::optional<std::string_view> text);

  const std::optional<std::string>& Value() const { return _value; }
  operator std::string_view() const { return Text(); }
  std::string ToString() const { return std::string(Text()); }

  int Length() const { return static_cast<int>(Text().size()); }
  bool IsNullOrEmpty() const { return Text().empty(); }
  bool IsAbsolute() const { return Text().starts_with('/'); }

  /// The extension may be given with or without its dot. None removes it.
  QnPathString ChangeExtension(std::optional<std::string_view> extension) const;
  /// With its dot.
  std::string GetExtension() const;
  bool HasExtension() const { return !GetExtension().empty(); }
  std::string GetFileName() const;
  std::string GetFileNameWithoutExtension() const;
  QnPathString GetDirectoryName() const;
  /// From the working directory.
  QnPathString GetFullPath() const;

  /// `relativePath` is appended even if it begins with "/". Throws if there is anything to append to the null path.
  QnPathString Combine(std::string_view relativePath) const;
  /// These append to `Empty`, so their result is never absolute.
  static QnPathString Combine(std::span<const std::string> paths);
  static QnPathString Combine(std::span<const QnString> paths);
  /// A negative `maxCount` takes all paths, and 0 takes one.
  static QnPathString Combine(std::span<const QnPathString> paths, int maxCount);

  bool Contains(std::string_view path) const;
  /// A plain test of the texts: "a/bc" and "a/b/../../c" are both under "a/b". Never use it to confine a path.
  bool Under(const QnPathString& path) const { return Text().starts_with(path.Text()); }

  /// What follows the first `path` + "/" in this path, whose own leading "/" does not count; `Empty` without one.
  QnPathString GetRelativePath(std::string_view path) const;
  /// The steps from `startDepth` up to, not including, `endDepth`; to the end if that is below 1. Throws if the range
  /// runs backwards.
  QnPathString GetRelativePath(int startDepth, int endDepth = 0) const;
  /// The steps, with an empty one for each doubled "/".
  std::vector<QnPathString> Split() const;

  bool Equals(const QnPathString& other) const { return *this == other; }
  bool operator==(const QnPathString&) const = default;

  friend QnPathString operator+(const QnPathString& left, const QnPathString& right) { return left.Combine(right); }
  friend QnPathString operator+(const QnPathString& left, std::string_view right) { return left.Combine(right); }
  friend QnPathString operator+(std::string_view left, const QnPathString& right) {
    return QnPathString(left).Combine(right);
  }

 private:
  std::string_view Text() const { return _value ? *_value : std::string_view(); }

  std::optional<std::string> _value;
};

inline const QnPathString QnPathString::Empty{""};
inline const QnPathString QnPathString::Null{};

namespace QnPathStringHelper {

inline QnPathString ToQnPathString(std::string_view text) { return QnPathString(text); }
/// Throws for the empty text.
QnPathString ToQnFullPathString(std::string_view text);
std::vector<QnPathString> ToQnPathStrings(std::span<const std::string> texts);
std::vector<std::string> ToStrings(std::span<const QnPathString> paths);

}  // namespace QnPathStringHelper
}  // namespace Quarn::Core

template <>
struct std::hash<Quarn::Core::QnPathString> {
  size_t operator()(const Quarn::Core::QnPathString& path) const noexcept {
    return std::hash<std::string_view>()(path);
  }
};
