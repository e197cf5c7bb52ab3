#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_table.h"

namespace Quarn::Core {

/// Kinds of module, as flags, so that a search may ask for several at once.
enum class QnAssemblyCategories {
  None = 0,
  System = 1,
  EngineRuntime = 2,
  EngineEditor = 4,
  DefaultScripts = 8,
  Quarn = 16,
  Other = 32,
  Engine = System | EngineRuntime | EngineEditor,
  App = DefaultScripts | Quarn | Other,
  All = Engine | App,
};

constexpr QnAssemblyCategories operator|(QnAssemblyCategories left, QnAssemblyCategories right) {
  return static_cast<QnAssemblyCategories>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr QnAssemblyCategories operator&(QnAssemblyCategories left, QnAssemblyCategories right) {
  return static_cast<QnAssemblyCategories>(static_cast<int>(left) & static_cast<int>(right));
}

void Describe(Engine::TypeBuilder<QnAssemblyCategories>& type);

/// A module of the program, which is to say a layer's type table. The catalogue of modules is made at first use, and
/// does not learn of tables that are added later.
class QnCachedAssembly {
 public:
  /// A name that begins with "Kesto" is the application's own. Any other is judged by what precedes its first dot, as
  /// in "Engine", "Engine.Editor" and "Quarn.Core".
  static QnAssemblyCategories GetCategory(std::string_view moduleName);

  /// In the order their tables were added.
  static std::vector<const QnCachedAssembly*> GetAssemblies(QnAssemblyCategories categories);
  /// Null without such a module in those categories.
  static const QnCachedAssembly* GetAssemblyByName(std::string_view name, QnAssemblyCategories categories);

  const Engine::TypeTable& Value() const { return *_table; }
  const std::string& Name() const { return _table->name; }
  QnAssemblyCategories Category() const { return _category; }

  std::span<const Engine::Type* const> GetTypes() const { return _table->types; }
  /// By its short name; null if there is none.
  const Engine::Type* GetTypeByName(std::string_view name) const;

  std::string ToString() const;

 private:
  struct Catalogue;

  explicit QnCachedAssembly(const Engine::TypeTable& table) : _table(&table), _category(GetCategory(table.name)) {}

  const Engine::TypeTable* _table;
  QnAssemblyCategories _category;
};

}  // namespace Quarn::Core
