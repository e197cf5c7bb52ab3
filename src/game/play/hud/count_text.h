#pragma once

#include <string>

#include "app/kesto.h"
#include "engine/ui/text.h"

namespace Kesto::Brackle {

/// A label that shows a number, and is rewritten only when that changes.
class CountText {
 public:
  CountText() = default;
  /// Writes 0 at once. `format` is a picture for `FormatNumber`.
  explicit CountText(Handle<Text> text, std::string_view format = {});

  void Update(int count);

 private:
  void Write() const;

  int _cache = 0;
  Handle<Text> _text;
  std::string _format;
};

}  // namespace Kesto::Brackle
