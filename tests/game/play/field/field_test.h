#pragma once

#include <string>

#include <gmock/gmock.h>

#include "game/core/context/game_context.h"
#include "game/core/store/items/item_pouch_state.h"
#include "game/core/store/stage/stage_state.h"
#include "game/play/shots/shot.h"
#include "support/engine_test.h"

namespace Kesto::Brackle {

/// A stage on the real board with the real templates, without the phases or the HUD around it.
class FieldTest : public Testing::EngineTest {
 protected:
  FieldTest();
  ~FieldTest() override { Close(); }

  /// Starts a stage with these children, and these fields for its `Stage`. Both are JSON without the outer brackets.
  void Begin(std::string_view children = "", std::string_view stageFields = "");
  void BeginTemplate(const std::string& path);
  /// Removes the stage as the preparation of the next one does.
  void TearDown() override;

  GameContext& Context() const;

  template <class T>
  StateRef<T> State() const {
    return Context().GetState<T>();
  }
  template <class T>
  Handle<T> Find() const {
    return Context().GetBehaviour<T>();
  }
  template <class T>
  size_t Count() const {
    return Context().GetBehaviours<T>().size();
  }

  Handle<Shot> NextShot() const;

  /// Presses the sling and pulls it into the middle of a level's band; level 0 is too short to fire.
  void Pull(int level);
  void Release();
  /// One whole aiming turn, up to the frame in which the shot leaves.
  Handle<Shot> Shoot(int level);
  /// Fires the next shot, and puts it on a course of its own.
  Handle<Shot> Throw(Vector2 from, Vector2 velocity);
  /// Gives the player the item, uses it and waits until it has taken effect.
  void Use(ItemType item);

  /// Starts an aiming turn, unless one is under way.
  void BeginTurn();

  Task<> turn;
  CancellationSource turnCancellation;

 private:
  class Driver;

  void AddStates(class Stage& stage);

  Handle<Driver> _driver;
  Vector2 _pointer;
};

}  // namespace Kesto::Brackle
