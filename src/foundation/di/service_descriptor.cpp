/*
 * Fills in descriptors for the three sources of a service: a class, an instance or a factory. Each
 * constructor delegates to the one without an implementation and then sets its own source, leaving
 * the others null. `GetImplementationType` reads back whichever was set.
 */
#include "foundation/di/service_descriptor.h"

#include <fmt/core.h>

namespace Wexlor::DependencyInjection {

ServiceDescriptor::ServiceDescriptor(TypeRef serviceType, TypeRef implementationType, ServiceLifetime lifetime,
                                     ServiceOptions options)
    : ServiceDescriptor(serviceType, lifetime, options) {
  _implementationType = &*implementationType;
}

ServiceDescriptor::ServiceDescriptor(TypeRef serviceType, AnyObject instance, ServiceOptions options)
    : ServiceDescriptor(serviceType, ServiceLifetime::Singleton, options) {
  _instance = std::move(instance);
}

ServiceDescriptor::ServiceDescriptor(TypeRef serviceType, ServiceFactory factory, ServiceLifetime lifetime,
                                     ServiceOptions options)
    : ServiceDescriptor(serviceType, lifetime, options) {
  // An empty factory leaves the descriptor without an implementation, which `Transient` detects by
  // a null `GetImplementationType`.
  if (!factory) return;
  // Copies share this pointer, and the defaulted equality compares it rather than the function,
  // which has no equality of its own.
  _factory = std::make_shared<const ServiceFactory>(std::move(factory));
  // `AnyObject` stands for an undeclared result; the typed maker replaces it with the
  // implementation's type.
  _factoryResultType = &RuntimeTypeOf<AnyObject>::Value();
}

ServiceDescriptor ServiceDescriptor::Untyped(ServiceLifetime lifetime, TypeRef service, AnyObject instance,
                                             ServiceOptions options) {
  ServiceDescriptor descriptor(service, std::move(instance), options);
  // The instance constructor always sets `Singleton`, so the requested lifetime has to be written
  // afterwards.
  descriptor._lifetime = lifetime;
  return descriptor;
}

const RuntimeType* ServiceDescriptor::GetImplementationType() const {
  if (_implementationType) return _implementationType;
  return _instance ? &RuntimeTypeManager::Get(*_instance.Type()) : _factoryResultType;
}

void ServiceDescriptor::CheckDescribed(const Engine::Type& type, const Engine::Type& base) {
  if (base.IsAssignableFrom(type)) return;
  throw Engine::ArgumentError(fmt::format("The description of {} does not list {}.", type.Name(), base.Name()));
}

}  // namespace Wexlor::DependencyInjection
