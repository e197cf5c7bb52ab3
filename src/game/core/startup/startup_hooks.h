#pragma once

namespace App::Init::StartupHooks {

/// Prepares the application framework for this game. It runs once, before the first scene is loaded.
void OnStartup();

}  // namespace App::Init::StartupHooks
