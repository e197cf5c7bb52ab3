#pragma once

#include <memory>
#include <optional>

#include "app/boot/ks_boot_context.h"
#include "app/boot_scene/ks_common_title_screen.h"
#include "app/boot_scene/ks_common_ui_controller.h"
#include "engine/assets/template.h"

namespace Kesto::Core {

/// The boot and title scene. It builds its screens and launches the boot, which calls `Process`. Every template is
/// optional, and a missing one skips its step.
class KsBootScene final : public Component {
 public:
  static void Describe(TypeBuilder<KsBootScene>& type);

  /// The splash and the consent check on the process's first boot, then the title until the player starts.
  Task<> Process(bool isFirstBoot);

  const TemplateRef<UI::KsCommonTitleScreen>& TitleScreenTemplate() const { return titleScreenTemplate; }

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;

  void InitializeUI();
  void InitializePopup();
  void SubscribeGuarded(Event<>& event, std::function<Task<>()> handler);
  void SubscribeConsent(UI::KsCommonReconsentDialog& dialog);

  Task<> StartUI(bool isFirstBoot);
  Task<> ShowSplashAndTitle(bool isFirstBoot);
  void ShowTitle();
  Task<> AutoShowConsentDialog();
  Task<> OnConsent(Handle<UI::KsProtoDialog> dialog);
  void LandTitleScreen();
  void OnStartGame();
  Task<> OnSettings();
  void OnOptOutClosed();
  void SetTitleEnabled(bool isEnabled);
  void ReleaseStartGuard();
  static Task<> InitializeGame(bool isFirstBoot);

  Task<> UpdateTitleInfo(CancellationToken token);
  /// Tells whether both ids were there to show.
  bool ShowTitleInfo();
  static std::optional<std::string> TryGetCloudIdText();
  static std::optional<std::string> TryGetAttributionIdText();

  bool autoStart = false;
  float autoStartDelay = 1;
  Handle<RectTransform> root;
  Handle<RectTransform> popupRoot;
  TemplateRef<UI::KsCommonSplashDialog> splashDialogTemplate;
  TemplateRef<UI::KsCommonTitleScreen> titleScreenTemplate;
  TemplateRef<UI::KsCommonConsentDialog> consentDialogTemplate;
  TemplateRef<UI::KsCommonReconsentDialog> reconsentDialogTemplate;
  TemplateRef<UI::KsCommonOptOutDialog> optOutDialogTemplate;

  std::shared_ptr<KsBootContext> _context;
  bool _isStartGame = false;
  DisposablePtr _startGuard;
  Handle<UI::KsCommonSplashDialog> _splashDialog;
  Handle<UI::KsCommonTitleScreen> _titleScreen;
  Handle<UI::KsCommonConsentDialog> _consentDialog;
  Handle<UI::KsCommonReconsentDialog> _reconsentDialog;
  std::shared_ptr<UI::KsCommonOptOutDialogController> _optOutDialogController;
  CancellationSource _tokenSource;
  Quarn::Core::QnCompositeDisposable _subscriptions;
};

}  // namespace Kesto::Core
