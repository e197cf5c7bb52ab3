#pragma once

#include "app/boot_scene/ks_raw_text_property.h"
#include "app/ui/ks_proto_button.h"
#include "app/ui/ks_proto_root_view.h"

namespace Kesto::UI {

/// The title, with its two optional buttons and the ids under which the services know this device.
class KsCommonTitleScreen final : public KsProtoRootView {
 public:
  static void Describe(TypeBuilder<KsCommonTitleScreen>& type);

  Event<>& OnStart() { return _onStart; }
  Event<>& OnSettings() { return _onSettings; }

  bool EnableSafeArea() const override { return enableSafeArea; }
  /// The buttons stay visible either way.
  void ChangeUIEnabled(bool isEnabled) { GetCanvasGroup()->blocksRaycasts = isEnabled; }
  void SetInfoText(std::string_view cloudId, std::string_view attributionId);

 private:
  void OnCreatedEvent() override;
  void OnFirstFrameEvent() override;

  bool enableSafeArea = false;
  Handle<KsProtoButton> startButton;
  Handle<KsProtoButton> settingsButton;
  KsRawTextProperty cloudIdText;
  KsRawTextProperty attributionIdText;
  bool _isInitializedInfo = false;
  Event<> _onStart;
  Event<> _onSettings;
};

}  // namespace Kesto::UI
