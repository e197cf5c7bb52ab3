/*
 * Declares the page that previews a stage and passes on the presses of its two buttons. OnAttach
 * drives the private helpers, which read the context's states and write to the widgets held here;
 * what a press leads to is left to the subscribers.
 */
#pragma once

#include "app/ui/ks_proto_button.h"
#include "engine/assets/template.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/text.h"
#include "game/core/behaviours/game_behaviour.h"
#include "game/core/store/targets/enemy_type.h"

namespace Kesto::Brackle {

class EnemyPanelUI;
class ItemDetailDialog;
class ItemPouchUI;

/// The page between stages: what the prepared stage holds, and what the player brings to it. Its labels are written
/// once, when it is attached.
class NextStageUI final : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<NextStageUI>& type);

  // Hands out the button's own event, so the subscriber has to end its subscription itself.
  Event<>& OnTouchStartButton() const { return startButton->OnTouchUpInside(); }
  Event<>& OnTouchBackButton() const { return backButton->OnTouchUpInside(); }

  Task<> OnAttach(GameContext& context) override;

 private:
  void WriteLabels(const GameContext& context) const;
  Task<> AttachEnemyPanels(GameContext& context) const;
  const TemplateRef<EnemyPanelUI>& PanelTemplateOf(EnemyType type) const;

  Handle<UI::KsProtoButton> startButton;
  Handle<UI::KsProtoButton> backButton;
  Handle<ItemPouchUI> itemPouchUI;
  Handle<SceneObject> shotCounterObject;
  Handle<Text> shotCountText;
  Handle<SceneObject> timeLimitObject;
  Handle<Text> timeLimitText;
  Handle<Text> stageCountText;
  Handle<HorizontalLayoutGroup> enemyPanelGroup;
  Handle<Text> medalAmountText;
  Handle<ItemDetailDialog> itemDetailDialog;
  // One template for each enemy type; PanelTemplateOf picks among them and returns a reference to
  // the member, valid as long as the page.
  TemplateRef<EnemyPanelUI> greenEnemyPanelTemplate;
  TemplateRef<EnemyPanelUI> blueEnemyPanelTemplate;
  TemplateRef<EnemyPanelUI> redEnemyPanelTemplate;
};

}  // namespace Kesto::Brackle
