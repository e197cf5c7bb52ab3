#pragma once

#include "framework/tasks/qn_handle_managed_task_list.h"
#include "framework/tasks/qn_task_list.h"

namespace Quarn::Core {

/// A module of a `QnModuleList`. It also implements `IQnTask` and `IQnLinkedListNode`.
class IQnModule {
 public:
  virtual ~IQnModule() = default;

  /// In a sorted list, modules of a lower order run first.
  virtual int UpdateOrder() const = 0;

  /// At once, when the module is added.
  virtual void OnAwake() = 0;
  /// At the start of the next frame, just before its first step.
  virtual void OnStart() = 0;
  /// At once, when the module is removed. It still gets the remaining steps of the frame.
  virtual void OnEnd() = 0;
  /// At the start of the next frame.
  virtual void OnDelete() = 0;

  // A step that returns false removes the module.
  virtual bool OnBeginUpdate() = 0;
  virtual bool OnUpdate() = 0;
  virtual bool OnEndUpdate() = 0;
};

/// A module of a `QnHandleManagedModuleList`. It also implements `IQnHandleManaged`.
class IQnHandleManagedModule : public IQnModule {};

namespace Detail {

/// Runs the tasks of either task list as modules, through the three steps that the owner calls every frame.
template <class TaskList, class TModule>
class ModuleList : public TaskList {
 public:
  /// What the steps walk. It changes only at the start of a frame.
  const Snapshot<std::shared_ptr<TModule>>& Modules() const { return mModules; }

  void OnBeginUpdate() {
    this->RemoveProcess();
    this->AddProcess();
    this->TrimProcess();
    this->RemakeProcess();
    RunStep(&IQnModule::OnBeginUpdate);
  }

  void OnUpdate() { RunStep(&IQnModule::OnUpdate); }
  void OnEndUpdate() { RunStep(&IQnModule::OnEndUpdate); }

 protected:
  template <class... Arguments>
  explicit ModuleList(bool enableUpdateSort, Arguments... arguments)
      : TaskList(std::move(arguments)...), mEnableUpdateSort(enableUpdateSort) {}

  void DropModules() { mModules = {}; }

 private:
  void RunStep(bool (IQnModule::*step)()) {
    for (const auto& module : mModules) {
      if (this->IsDisposed()) return;
      if (!((*module).*step)()) this->RequestRemoval(module);
    }
  }

  void OnPreAddTask(TModule& module) final { module.OnAwake(); }
  void OnAddTask(TModule& module) final { module.OnStart(); }
  void OnPreRemoveTask(TModule& module) final { module.OnEnd(); }
  void OnRemoveTask(TModule& module) final { module.OnDelete(); }

  void OnRemakeTask() final {
    auto modules = this->Actives().ToArray();
    if (mEnableUpdateSort) std::ranges::sort(modules, {}, &IQnModule::UpdateOrder);
    mModules = Snapshot(std::move(modules));
  }

  const bool mEnableUpdateSort;
  Snapshot<std::shared_ptr<TModule>> mModules;
};

}  // namespace Detail

// Without sorting, modules run in the order they were added. With it, equal update orders come in any order.

template <class TModule>
class QnModuleList final : public Detail::ModuleList<AQnTaskList<TModule>, TModule> {
 public:
  explicit QnModuleList(bool enableUpdateSort) : QnModuleList::ModuleList(enableUpdateSort, /*limit=*/-1) {}
};

/// With more than `limit` active modules, the oldest are removed; 0 or less means no limit.
template <class TModule>
class QnHandleManagedModuleList final : public Detail::ModuleList<AQnHandleManagedTaskList<TModule>, TModule> {
 public:
  QnHandleManagedModuleList(uint16_t type, int maxModuleNum, bool enableUpdateSort, int limit)
      : QnHandleManagedModuleList::ModuleList(enableUpdateSort, type, maxModuleNum, limit) {}

  QnHandleManagedModuleList(std::shared_ptr<QnHandleManager<TModule>> handleManager, bool enableUpdateSort, int limit)
      : QnHandleManagedModuleList::ModuleList(enableUpdateSort, std::move(handleManager), limit) {}

  void Dispose() override {
    this->DropModules();
    AQnHandleManagedTaskList<TModule>::Dispose();
  }
};

}  // namespace Quarn::Core
