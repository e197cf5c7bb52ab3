/*
 * Shows the splash, the title and the consent and opt-out dialogs, and holds the boot until the
 * game is to start. `OnFirstFrame` creates the screens hidden and launches the boot, which calls
 * back into `Process`. Awaited steps and screen events meet in `_isStartGame`: `OnStartGame` sets
 * it, and `Process` waits for it before the run may load the landing scene. `OnDestroyed` ends the
 * subscriptions and the title's updates.
 */
#include "app/boot_scene/ks_boot_scene.h"

#include "app/boot/ks_boot.h"
#include "app/boot_scene/ks_web_util.h"
#include "app/service/ks_app_callbacks.h"
#include "app/service/ks_app_service.h"
#include "app/storage/ks_common_player_storage.h"
#include "app/util/ks_scene_object_util.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/tasks/waits.h"

namespace Kesto::Core {
namespace {

using Quarn::Core::QnEventHelper::QnSubscribe;

constexpr int BeforeSplashMilliseconds = 1000;
constexpr int AfterSplashMilliseconds = 500;
constexpr int TitleInfoMilliseconds = 1000;

/// Its pictures are drawn ahead for when it is shown, which costs no memory until then.
template <class View>
Handle<View> CreateHidden(const TemplateRef<View>& source, const Handle<Transform>& parent) {
  // An unset template gives null, which makes each screen optional; users of the handle have to
  // check it.
  if (!source) return nullptr;
  View& view = KsSceneObjectUtil::Instantiate(source, parent, false);
  Graphics::Prepare(view.Owner(), PrepareFor::Later);
  return &view;
}

std::optional<std::string> UnlessEmpty(std::string text) {
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// On a first boot the service is launched only after `InitializeUI`, so the set-up there must not
// call this.
KsAppService& Service() { return Require(KsAppService::Instance()); }

}  // namespace

void KsBootScene::Describe(TypeBuilder<KsBootScene>& type) {
  type.Base<Component>()
      .Field("autoStart", &KsBootScene::autoStart)
      .Field("autoStartDelay", &KsBootScene::autoStartDelay)
      .Field("root", &KsBootScene::root)
      .Field("popupRoot", &KsBootScene::popupRoot)
      .Field("splashDialogTemplate", &KsBootScene::splashDialogTemplate)
      .Field("titleScreenTemplate", &KsBootScene::titleScreenTemplate)
      .Field("consentDialogTemplate", &KsBootScene::consentDialogTemplate)
      .Field("reconsentDialogTemplate", &KsBootScene::reconsentDialogTemplate)
      .Field("optOutDialogTemplate", &KsBootScene::optOutDialogTemplate);
}

void KsBootScene::OnFirstFrame() {
  // The screens come first, because a later boot has no service to launch and may enter `Process`
  // at once.
  InitializeUI();
  _context = std::make_shared<KsBootContext>(this);
  KsBoot::Launch(_context);
}

void KsBootScene::OnDestroyed() {
  // Needed when the scene goes before `Process` has released the guard, which would otherwise stay
  // held.
  ReleaseStartGuard();
  _tokenSource.Cancel();
  _subscriptions.Dispose();
  if (_optOutDialogController) std::exchange(_optOutDialogController, nullptr)->Dispose();
}

void KsBootScene::InitializeUI() {
  _titleScreen = CreateHidden(titleScreenTemplate, root);
  if (_titleScreen) {
    // The splash waits, and gives its pictures and the title's time to be drawn.
    Graphics::Prepare(_titleScreen->Owner());
    // Subscribed without a guard, since `OnStartGame` takes its own and keeps it beyond the
    // handler.
    _subscriptions.Add(QnSubscribe(_titleScreen->OnStart(), [this] { OnStartGame(); }));
    SubscribeGuarded(_titleScreen->OnSettings(), [this] { return OnSettings(); });
  }
  InitializePopup();
}

void KsBootScene::InitializePopup() {
  const Handle<Transform> parent = popupRoot ? popupRoot : root;
  _splashDialog = CreateHidden(splashDialogTemplate, parent);

  _consentDialog = CreateHidden(consentDialogTemplate, parent);
  if (_consentDialog) {
    _consentDialog->SetTitle(Application::ProductName);
    SubscribeGuarded(_consentDialog->OnEula(), KsWebUtil::OpenEula);
    SubscribeGuarded(_consentDialog->OnCCPANotice(), KsWebUtil::OpenCCPANotice);
    // Policy and submit events are wired the same way for both consent dialogs; only the links
    // above are extra.
    SubscribeConsent(*_consentDialog);
  }

  _reconsentDialog = CreateHidden(reconsentDialogTemplate, parent);
  if (_reconsentDialog) SubscribeConsent(*_reconsentDialog);

  if (const auto dialog = CreateHidden(optOutDialogTemplate, parent)) {
    _optOutDialogController = std::make_shared<UI::KsCommonOptOutDialogController>(*dialog);
    _subscriptions.Add(QnSubscribe(_optOutDialogController->OnClosed(), [this] { OnOptOutClosed(); }));
  }
}

void KsBootScene::SubscribeGuarded(Event<>& event, std::function<Task<>()> handler) {
  _subscriptions.Add(KsAsync::QnSubscribeGuardAsync(event, std::move(handler)));
}

void KsBootScene::SubscribeConsent(UI::KsCommonReconsentDialog& dialog) {
  SubscribeGuarded(dialog.OnPrivacyPolicy(), KsWebUtil::OpenPrivacyPolicy);
  // The handler carries the dialog that was submitted, so `OnConsent` hides that one.
  SubscribeGuarded(dialog.OnSubmit(),
                   [this, submitted = Handle<UI::KsProtoDialog>(dialog)] { return OnConsent(submitted); });
}

Task<> KsBootScene::Process(bool isFirstBoot) {
  co_await StartUI(isFirstBoot);
  co_await InitializeGame(isFirstBoot);
  // The start may have come already, as with `autoStart`; otherwise the run stays here until the
  // player starts.
  co_await WaitUntil([this] { return _isStartGame; });
  if (autoStart) co_await Delay(WholeMilliseconds(autoStartDelay));
  // Released before the run goes on to `TransitScene`, so this guard does not cover the scene
  // load.
  ReleaseStartGuard();
}

Task<> KsBootScene::StartUI(bool isFirstBoot) {
  // Keeps the title from starting the game before consent is settled; `LandTitleScreen` enables it
  // again.
  SetTitleEnabled(false);
  co_await ShowSplashAndTitle(isFirstBoot);
  if (isFirstBoot) {
    co_await AutoShowConsentDialog();
  } else {
    LandTitleScreen();
  }
}

Task<> KsBootScene::ShowSplashAndTitle(bool isFirstBoot) {
  if (!isFirstBoot || !_splashDialog) co_return ShowTitle();
  // Only a first boot shows the splash, so only then are its pictures made ahead; the wait gives them time.
  Graphics::Prepare(_splashDialog->Owner());
  co_await Delay(BeforeSplashMilliseconds);
  // Shown before the splash, so that the title is already in place when the splash hides.
  ShowTitle();
  co_await _splashDialog->ShowAsync(true);
  co_await _splashDialog->HideAsync(true);
  co_await Delay(AfterSplashMilliseconds);
}

void KsBootScene::ShowTitle() {
  if (!_titleScreen) return;
  _titleScreen->Owner().SetActive(true);
  // Not awaited, because the ids may arrive long after the splash or not at all.
  KsAsync::StartAsync(UpdateTitleInfo(_tokenSource.Token()));
}

Task<> KsBootScene::AutoShowConsentDialog() {
  const int stored = KsCommonPlayerStorage::PrivacyPolicyVersion();
  const Handle<UI::KsProtoDialog> dialog = stored == 0 ? _consentDialog : _reconsentDialog;
  // With a service version of 3, a stored 0 shows the consent dialog, a stored 2 the reconsent
  // dialog, and a stored 3 goes straight to `OnConsent`, as does a scene without the chosen
  // dialog.
  return stored != Service().PrivacyPolicyVersion() && dialog ? dialog->ShowAsync(true) : OnConsent(nullptr);
}

Task<> KsBootScene::OnConsent(Handle<UI::KsProtoDialog> dialog) {
  // Comes first, so that if it fails the dialog stays open and the title stays disabled.
  co_await Service().ConsentPolicy();
  if (dialog) co_await dialog->HideAsync(true);
  LandTitleScreen();
}

// Without a title nobody could raise the start event and `Process` would wait forever, so a
// missing title starts the game like `autoStart`.
void KsBootScene::LandTitleScreen() { autoStart || !_titleScreen ? OnStartGame() : SetTitleEnabled(true); }

void KsBootScene::OnStartGame() {
  _isStartGame = true;
  // A repeated start keeps the guard already held.
  if (!_startGuard) _startGuard = Require(UI::KsUI::TouchGuard()).Guard();
}

Task<> KsBootScene::OnSettings() {
  // Once the game is starting, the dialog must not open over a scene about to be left.
  if (!_optOutDialogController || _isStartGame) co_return;
  SetTitleEnabled(false);
  co_await _optOutDialogController->ShowAsync();
}

void KsBootScene::OnOptOutClosed() {
  SetTitleEnabled(true);
  // An opt-out has erased the advertising id that the title shows.
  if (_titleScreen) ShowTitleInfo();
}

void KsBootScene::SetTitleEnabled(bool isEnabled) {
  if (_titleScreen) _titleScreen->ChangeUIEnabled(isEnabled);
}

void KsBootScene::ReleaseStartGuard() {
  // Emptied before the disposal, so the calls from `Process` and `OnDestroyed` release it once
  // between them.
  if (_startGuard) std::exchange(_startGuard, nullptr)->Dispose();
}

Task<> KsBootScene::InitializeGame(bool isFirstBoot) {
  const KsAppCallbacks& callbacks = KsAppCallbacks::Current();
  // Runs before `OnAppInitialize`, which can therefore build on it; an unset callback is skipped.
  if (isFirstBoot && callbacks.OnAppInitializeOnce) co_await callbacks.OnAppInitializeOnce();
  if (callbacks.OnAppInitialize) co_await callbacks.OnAppInitialize();
}

Task<> KsBootScene::UpdateTitleInfo(CancellationToken token) {
  // If both ids are first there in the third round, the text is set at about 0, 1000 and 2000 ms,
  // and the loop ends after one more delay. A destroyed title ends it too.
  for (bool hasBothIds = false; _titleScreen && !hasBothIds;) {
    token.ThrowIfCancellationRequested();
    hasBothIds = ShowTitleInfo();
    co_await Delay(TitleInfoMilliseconds, token);
  }
}

bool KsBootScene::ShowTitleInfo() {
  const auto cloudId = TryGetCloudIdText();
  const auto attributionId = TryGetAttributionIdText();
  // Both callers check `_titleScreen` first. One id is shown even while the other is missing.
  _titleScreen->SetInfoText(cloudId.value_or(""), attributionId.value_or(""));
  return cloudId && attributionId;
}

std::optional<std::string> KsBootScene::TryGetCloudIdText() {
  return UnlessEmpty(Require(Require(Service().Cloud()).Analytics()).AnalyticsInstanceId());
}

std::optional<std::string> KsBootScene::TryGetAttributionIdText() {
  // With a dummy configuration the id stays empty, so the title keeps asking until it is destroyed
  // or the token is cancelled.
  return UnlessEmpty(Require(Service().Attribution()).GetAdId());
}

}  // namespace Kesto::Core
