/*
 * Declares a graphic that keeps a string and its style; only the string has a setter, while the
 * style comes in through its described field.
 */
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A label in its rectangle.
class Text final : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& type);

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

 private:
  void OnPopulateMesh(std::vector<Quad>& quads, Color color, float pixelsPerUnit) override;

  std::string _text;
  TextStyle _style;
};

}  // namespace Engine
