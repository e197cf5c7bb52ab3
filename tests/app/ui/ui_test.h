#pragma once

#include "app/async/ks_async.h"
#include "app/ui/ks_ui_system.h"
#include "app/ui/ui_types.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "support/engine_test.h"

namespace Kesto::UI {

/// A test with a running UI system, and an overlay canvas over the whole 750 by 1334 screen.
class UiTest : public Testing::EngineTest {
 protected:
  static inline const Vector2 Middle{375, 667};

  UiTest() : EngineTest({.types = {&UiTypes()}}) {
    Core::KsAsync::Initialize();
    system->Initialize().GetResult();
    canvas = Place(R"({"rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}})").GetTransform();
  }

  ~UiTest() override {
    system->Dispose();
    system.reset();
  }

  /// A copy of that template, on the canvas.
  SceneObject& Place(std::string_view json) {
    const std::string path = "Test" + std::to_string(++_templateCount);
    WriteAsset(path + ".json", json);
    return Instantiate(Assets::Load<Template>(path)->Root(), canvas);
  }

  /// A clip that takes a tenth of a second to fade the canvas group on its player's object.
  Handle<AnimationClip> WriteFade(const std::string& name, float from, float to) {
    WriteAsset(name + ".json", R"({"tracks": [{"component": "CanvasGroup", "field": "alpha", "keys": [[0, )" +
                                   std::to_string(from) + "], [0.1, " + std::to_string(to) + "]]}]}");
    return Assets::Load<AnimationClip>(name);
  }

  /// Adds the word to the trace at every raise.
  template <class... Args>
  void Trace(Event<Args...>& event, std::string word) {
    event.AddListener([this, word](Args...) { Note(word); });
  }
  void Note(const std::string& word) { _trace += (_trace.empty() ? "" : " ") + word; }
  std::string TakeTrace() { return std::exchange(_trace, ""); }

  static KsTouchGuard& Guard() { return static_cast<KsTouchGuard&>(*KsUI::TouchGuard()); }

  std::shared_ptr<KsUISystem> system = std::make_shared<KsUISystem>(std::make_shared<KsUIConfig>());
  Handle<Transform> canvas;

 private:
  int _templateCount = 0;
  std::string _trace;
};

}  // namespace Kesto::UI
