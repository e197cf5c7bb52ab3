#pragma once

#include <string>

#include "app/ui/ks_ui_system.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "game/core/game_core_test.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/shots/cannon_state.h"
#include "game/core/store/stage/field_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/core/store/targets/enemy_state.h"

namespace Kesto::Brackle {

/// The game's own screens on a canvas, over states that the test sets by hand. The game clock moves only by `Pass`.
class HudTest : public GameCoreTest {
 protected:
  HudTest();
  ~HudTest() override;

  /// The states of stage 2 with 1,200 medals and seven shots. A limit of 0 is none.
  void PrepareStage(float timeLimit = 0, int stageNumber = 2);
  void StartStage() const;
  StateRef<EnemyState> AddEnemy(EnemyType type) const;

  /// Attaches a copy of the template, which the paths below then start from.
  template <class T>
  Handle<T> Open(std::string_view path) {
    _screen = Instantiate(Assets::Load<Template>(path)->Root(), _canvas);
    Finish(Context().AttachAsync(_screen->GetComponent<T>()));
    RunFrames(2);
    return _screen->GetComponent<T>();
  }

  /// Moves the game clock, and runs a frame.
  void Pass(float seconds);

  SceneObject& At(std::string_view path) const { return *_screen->Find(path); }
  bool IsShown(std::string_view path) const { return At(path).IsActiveInHierarchy(); }
  std::string Label(std::string_view path) const;
  /// Presses the middle of the object, lets go, and waits for whatever opens or closes.
  void Touch(const SceneObject& object, double seconds = 0.05);

  StateRef<InGameState> game;
  StateRef<TimeState> time;
  StateRef<StageState> stage;
  StateRef<CannonState> cannon;
  StateRef<FieldState> field;
  StateRef<ItemPouchState> pouch;

 private:
  std::shared_ptr<UI::KsUISystem> _uiSystem;
  Handle<Transform> _canvas;
  Handle<SceneObject> _screen;
};

}  // namespace Kesto::Brackle
