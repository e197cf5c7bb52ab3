#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/di/service_descriptor.h"

namespace Wexlor::DependencyInjection {

/// Registrations, in order, for a `ServiceLocator` to be built from. Nothing is merged: of several for one type, the
/// locator uses the last. The verbs take the forms that `ServiceDescriptor` lists, and can be chained.
class ServiceCollection {
 public:
  explicit ServiceCollection(size_t capacity = 0) { _descriptors.reserve(capacity); }

  template <class... Types, class... Arguments>
  ServiceCollection& AddSingleton(Arguments&&... arguments) {
    return Add(
        ServiceDescriptor::Describe<Types...>(ServiceLifetime::Singleton, std::forward<Arguments>(arguments)...));
  }
  template <class... Types, class... Arguments>
  ServiceCollection& AddTransient(Arguments&&... arguments) {
    return Add(
        ServiceDescriptor::Describe<Types...>(ServiceLifetime::Transient, std::forward<Arguments>(arguments)...));
  }
  template <class... Types, class... Arguments>
  ServiceCollection& TryAddSingleton(Arguments&&... arguments) {
    return TryAdd(
        ServiceDescriptor::Describe<Types...>(ServiceLifetime::Singleton, std::forward<Arguments>(arguments)...));
  }
  template <class... Types, class... Arguments>
  ServiceCollection& TryAddTransient(Arguments&&... arguments) {
    return TryAdd(
        ServiceDescriptor::Describe<Types...>(ServiceLifetime::Transient, std::forward<Arguments>(arguments)...));
  }

  ServiceCollection& Add(ServiceDescriptor descriptor);
  /// Does nothing if the service's type is registered already.
  ServiceCollection& TryAdd(ServiceDescriptor descriptor);

  int Count() const { return static_cast<int>(_descriptors.size()); }
  bool IsReadOnly() const { return false; }
  auto begin() const { return _descriptors.begin(); }
  auto end() const { return _descriptors.end(); }

  // An index outside the list is an `OutOfRangeError`.

  ServiceDescriptor& operator[](int index) { return _descriptors[Checked(index, Count() - 1)]; }
  const ServiceDescriptor& operator[](int index) const { return _descriptors[Checked(index, Count() - 1)]; }
  /// -1 if it is not there.
  int IndexOf(const ServiceDescriptor& descriptor) const;
  bool Contains(const ServiceDescriptor& descriptor) const { return IndexOf(descriptor) >= 0; }
  void CopyTo(std::span<ServiceDescriptor> array, int index) const;

  void Insert(int index, ServiceDescriptor descriptor);
  void RemoveAt(int index);
  bool Remove(const ServiceDescriptor& descriptor);
  void Clear() { _descriptors.clear(); }

 private:
  static int Checked(int index, int last);

  std::vector<ServiceDescriptor> _descriptors;
};

using IServiceCollection = ServiceCollection;

/// Each object as the singleton of its declared type.
template <class... Services>
ServiceCollection ToServiceCollection(std::shared_ptr<Services>... instances) {
  ServiceCollection services(sizeof...(Services));
  (services.AddSingleton<Services>(std::move(instances)), ...);
  return services;
}

}  // namespace Wexlor::DependencyInjection
