#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "foundation/core/any_object.h"
#include "foundation/core/runtime_type.h"

namespace Wexlor::DependencyInjection {

/// How an argument names a type: by its record, its id or its description.
class TypeRef {
 public:
  TypeRef(const RuntimeType& type) : _type(type) {}
  TypeRef(RuntimeTypeId id) : _type(Engine::Require(RuntimeType::Get(id))) {}
  TypeRef(const Engine::Type& type) : _type(RuntimeTypeManager::Get(type)) {}

  const RuntimeType& operator*() const { return _type; }
  const RuntimeType* operator->() const { return &_type; }

 private:
  const RuntimeType& _type;
};

/// Finds services by type. One that nobody has registered is none, and never an error: not even from
/// `GetRequiredService`.
class IServiceLocator {
 public:
  static void Describe(Engine::TypeBuilder<IServiceLocator>& type) { type.Interface(); }

  virtual ~IServiceLocator() = default;

  virtual AnyObject GetService(TypeRef type) = 0;
  /// The service of every registered type that is a `type`.
  virtual std::vector<AnyObject> FindServices(TypeRef type) = 0;
  virtual std::vector<AnyObject> GetAllService() = 0;

  AnyObject GetRequiredService(TypeRef type) { return GetService(type); }

  // An object that is not described as a `T` is an `InvalidCastError`.

  template <class T>
  std::shared_ptr<T> GetService() {
    return GetService(RuntimeTypeOf<T>::Value()).template Cast<T>();
  }
  template <class T>
  std::shared_ptr<T> GetRequiredService() {
    return GetService<T>();
  }

  template <class T>
  std::vector<std::shared_ptr<T>> FindServices() {
    std::vector<std::shared_ptr<T>> services;
    for (const AnyObject& found : FindServices(RuntimeTypeOf<T>::Value())) services.push_back(found.Cast<T>());
    return services;
  }

  /// Resolved from left to right.
  template <class... Services>
  std::tuple<std::shared_ptr<Services>...> GetServices() {
    return {GetService<Services>()...};
  }
  template <class... Services>
  std::tuple<std::shared_ptr<Services>...> GetRequiredServices() {
    return GetServices<Services...>();
  }
};

}  // namespace Wexlor::DependencyInjection
