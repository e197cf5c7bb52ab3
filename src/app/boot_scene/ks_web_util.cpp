/*
 * Builds the addresses of the legal pages and opens an address in the browser after an optional
 * wait. The host macro must be a string literal, as it is joined to its neighbours at compile
 * time.
 */
#include "app/boot_scene/ks_web_util.h"

#include <limits>

#include "engine/platform/application.h"
#include "engine/tasks/waits.h"

namespace Kesto::Core {

std::string KsCommonUrlDef::EULAUrl() { return "https://" BRACKLE_LEGAL_HOST "/us/eula.html"; }
std::string KsCommonUrlDef::PrivacyPolicyUrl() { return "https://" BRACKLE_LEGAL_HOST "/us/privacypolicy.html"; }
std::string KsCommonUrlDef::CCPANoticeUrl() { return "https://" BRACKLE_LEGAL_HOST "/us/notice.html"; }
std::string KsCommonUrlDef::CopyrightUrl() { return "https://" BRACKLE_LEGAL_HOST "/"; }

Task<> KsWebUtil::OpenURL(std::string address, float delaySeconds) {
  // A delay of zero or less skips the wait.
  if (delaySeconds > std::numeric_limits<float>::denorm_min()) co_await Delay(WholeMilliseconds(delaySeconds));
  Application::GetHost().OpenInBrowser(address);
}

}  // namespace Kesto::Core
