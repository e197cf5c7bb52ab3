#pragma once

#include "engine/scene/handle.h"
#include "game/core/events/in_game_event.h"

namespace Kesto::Brackle {

class FieldItem;
class FieldMedal;

/// Puts the item into the pouch. It is collected even if its slot is full.
class AcquireItemEvent final : public InGameEvent<AcquireItemEvent> {
 public:
  auto Payload() { return std::tie(_item); }

 private:
  void Execute(GameContext& context) override;

  Handle<FieldItem> _item;
};

class AcquireMedalEvent final : public InGameEvent<AcquireMedalEvent> {
 public:
  auto Payload() { return std::tie(_medal); }

 private:
  void Execute(GameContext& context) override;

  Handle<FieldMedal> _medal;
};

}  // namespace Kesto::Brackle
