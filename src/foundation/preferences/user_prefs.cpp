/*
 * Ties default-constructed preferences to a file in the host's data folder, by delegating to the
 * constructor that takes a repository.
 */
#include "foundation/preferences/user_prefs.h"

#include "engine/platform/application.h"

namespace Wexlor {

std::filesystem::path UserPrefs::DefaultFilePathToSave() {
  return Engine::Application::GetHost().DataFolder() / "UserPreferences/UserPrefs";
}

UserPrefs::UserPrefs() : UserPrefs(std::make_shared<UserPreferences::PreferenceRepository>(DefaultFilePathToSave())) {}

}  // namespace Wexlor
