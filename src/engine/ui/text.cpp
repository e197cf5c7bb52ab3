/*
 * Draws a string in its rectangle by appending laid-out quads to the cache of its base; setting an
 * equal string returns early and keeps them.
 */
#include "engine/ui/text.h"

namespace Engine {

void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<Graphic>().Field("text", &Text::_text).Field("style", &Text::_style);
}

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  SetDirty();
}

void Text::OnPopulateMesh(std::vector<Quad>& quads, Color color, float pixelsPerUnit) {
  AppendText(quads, _text, _style, color, GetTransform().LocalToWorld(), GetRectTransform().LocalRect(), pixelsPerUnit);
}

}  // namespace Engine
