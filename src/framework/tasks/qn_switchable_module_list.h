#pragma once

#include "framework/tasks/qn_switchable_task_list.h"

namespace Quarn::Core {

/// A module of a `QnSwitchableModuleList`. `TModule` is the implementing type.
template <class TModule>
class IQnSwitchableModule {
 public:
  virtual ~IQnSwitchableModule() = default;

  virtual void OnAwake() = 0;
  /// `prevModule` is null for the first module, and the module itself on a re-entry.
  virtual void OnEnter(TModule* prevModule, bool reenter) = 0;
  /// Before the first begin step after an entry; not after a re-entry.
  virtual void OnStart() = 0;
  /// `nextModule` is null when the list is disposed.
  virtual void OnExit(TModule* nextModule) = 0;
  virtual void OnDelete() = 0;
  virtual void OnBeginUpdate() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnEndUpdate() = 0;
};

/// Runs one of its modules through the three steps that the owner calls every frame.
template <class TId, class TModule>
class QnSwitchableModuleList final : public AQnSwitchableTaskList<TId, TModule> {
 public:
  QnSwitchableModuleList(TId invalidId, bool isUseReenter)
      : AQnSwitchableTaskList<TId, TModule>(std::move(invalidId), isUseReenter) {
    static_assert(std::derived_from<TModule, IQnSwitchableModule<TModule>>);
  }

  /// Takes effect at the start of the next begin step. False for an id without a module.
  bool Change(const TId& id) { return this->Switch(id, false); }

  void OnBeginUpdate() {
    if (this->CanExitTask()) {
      this->ExitTask();
      this->EnterTask();
    }
    mUpdateLoopEnabled = this->BeginUpdateProcess();
    if (const auto current = ModuleToUpdate()) current->OnBeginUpdate();
  }

  void OnUpdate() {
    if (const auto current = ModuleToUpdate()) current->OnUpdate();
  }

  void OnEndUpdate() {
    if (const auto current = ModuleToUpdate()) current->OnEndUpdate();
  }

 private:
  std::shared_ptr<TModule> ModuleToUpdate() const { return mUpdateLoopEnabled ? this->RunningTask() : nullptr; }

  void OnAddTask(const TId&, TModule& task) override { task.OnAwake(); }
  void OnRemoveTask(TModule& task) override { task.OnDelete(); }
  void OnPreEnterTask(TModule&, TModule*) override {}
  void OnEnterTask(TModule& task, TModule* prevTask) override { task.OnEnter(prevTask, false); }
  void OnReenterTask(TModule& task) override { task.OnEnter(&task, true); }
  void OnStartTask(TModule& task) override { task.OnStart(); }
  void OnExitTask(TModule& task, TModule* nextTask) override { task.OnExit(nextTask); }
  void OnResetTask(TModule&) override {}

  bool mUpdateLoopEnabled = false;
};

}  // namespace Quarn::Core
