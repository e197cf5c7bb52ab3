#pragma once

#include "app/kesto.h"
#include "engine/ui/text.h"

namespace Kesto::UI {

/// One text, shown by the plain label if there is one and otherwise by the rich one.
struct KsRawTextProperty {
  Handle<Text> textLegacy;
  Handle<Text> textRich;

  static void Describe(TypeBuilder<KsRawTextProperty>& type) {
    type.Field("textLegacy", &KsRawTextProperty::textLegacy).Field("textRich", &KsRawTextProperty::textRich);
  }

  std::string GetText() const { return Label() ? Label()->GetText() : ""; }
  void SetText(std::string_view text) const {
    if (Label()) Label()->SetText(text);
  }

 private:
  const Handle<Text>& Label() const { return textLegacy ? textLegacy : textRich; }
};

}  // namespace Kesto::UI
