#include "foundation/preferences/debug_prefs_impl.h"

#include "engine/platform/application.h"

namespace Wexlor::UserPreferences {

std::filesystem::path DebugPrefsImpl::FilePathToSave() {
  return Engine::Application::GetHost().DataFolder() / "UserPreferences/DebugPrefs";
}

DebugPrefsImpl::DebugPrefsImpl() : PreferenceWriter(std::make_shared<PreferenceRepository>(FilePathToSave())) {}

}  // namespace Wexlor::UserPreferences
