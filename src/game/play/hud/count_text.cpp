/*
 * Compares a new count with the cached one before formatting it.
 */
#include "game/play/hud/count_text.h"

#include <utility>

#include "engine/core/number_format.h"

namespace Kesto::Brackle {

// Without this write, a first `Update(0)` would match the cache and leave the label's old text.
CountText::CountText(Handle<Text> text, std::string_view format) : _text(std::move(text)), _format(format) { Write(); }

void CountText::Update(int count) {
  if (std::exchange(_cache, count) != count) Write();
}

void CountText::Write() const { _text->SetText(FormatNumber(_cache, _format)); }

}  // namespace Kesto::Brackle
