#pragma once

#include <string>

#include "app/kesto.h"
#include "engine/tasks/task.h"

namespace Kesto::Core {

/// The legal pages, on the host that the build names.
namespace KsCommonUrlDef {
std::string EULAUrl();
std::string PrivacyPolicyUrl();
std::string CCPANoticeUrl();
std::string CopyrightUrl();
}  // namespace KsCommonUrlDef

namespace KsWebUtil {

/// Long enough for the button's release to show before the browser takes over.
inline constexpr float DefaultOpenUrlDelay = 0.3f;

Task<> OpenURL(std::string address, float delaySeconds = DefaultOpenUrlDelay);

inline Task<> OpenEula() { return OpenURL(KsCommonUrlDef::EULAUrl()); }
inline Task<> OpenPrivacyPolicy() { return OpenURL(KsCommonUrlDef::PrivacyPolicyUrl()); }
inline Task<> OpenCCPANotice() { return OpenURL(KsCommonUrlDef::CCPANoticeUrl()); }
inline Task<> OpenCopyright() { return OpenURL(KsCommonUrlDef::CopyrightUrl()); }

}  // namespace KsWebUtil
}  // namespace Kesto::Core
