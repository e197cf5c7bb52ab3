#pragma once

#include <functional>
#include <memory>
#include <span>
#include <tuple>

#include "foundation/di/service_locator_interface.h"

// A class asks for services in its description, by a marked constructor, by interfaces, or by both:
//
// void Shop::Describe(TypeBuilder<Shop>& type) {
//   type.Implements<IDisposable, IServiceInjectable<Clock>>()
//       .Annotate(InjectAttribute::For<Shop, std::shared_ptr<Wallet>>());
// }
namespace Wexlor {

/// Marks the constructor that activation uses; of several, the last counts. Its leading parameters are resolved as
/// services, and its trailing ones are the caller's. A missing service arrives as a null `std::shared_ptr`.
class InjectAttribute {
 public:
  template <class T, class... Parameters>
  static InjectAttribute For() {
    return InjectAttribute(&Construct<T, Parameters...>);
  }

  AnyObject Invoke(DependencyInjection::IServiceLocator& locator, std::span<const AnyObject> otherArguments) const {
    return _construct(locator, otherArguments);
  }

 private:
  using Constructor = AnyObject (*)(DependencyInjection::IServiceLocator&, std::span<const AnyObject>);

  /// A parameter that is no `std::shared_ptr` takes a copy.
  template <class P>
  struct Parameter {
    using Target = P;
    static P From(const AnyObject& argument) { return Engine::Require(argument.Cast<P>()); }
  };
  template <class S>
  struct Parameter<std::shared_ptr<S>> {
    using Target = std::remove_const_t<S>;
    static std::shared_ptr<S> From(const AnyObject& argument) { return argument.Cast<Target>(); }
  };

  explicit InjectAttribute(Constructor construct) : _construct(construct) {}

  template <class T, class... Parameters>
  static AnyObject Construct(DependencyInjection::IServiceLocator& locator, std::span<const AnyObject> given) {
    constexpr size_t Count = sizeof...(Parameters);
    if (Count > 0 && given.size() > Count) throw Engine::ArgumentError("The constructor takes fewer arguments.");
    size_t remaining = Count;
    [[maybe_unused]] const auto next = [&](const Engine::Type& type) {
      return remaining-- > given.size() ? locator.GetRequiredService(type) : given[given.size() - remaining - 1];
    };
    std::tuple<Parameters...> arguments{
        Parameter<Parameters>::From(next(Engine::TypeOf<typename Parameter<Parameters>::Target>()))...};
    return std::apply([](auto&... values) { return std::make_shared<T>(std::move(values)...); }, arguments);
  }

  Constructor _construct;
};

}  // namespace Wexlor

namespace Wexlor::DependencyInjection {

/// Annotates each form of `IServiceInjectable` with the way to call it.
struct MethodInjection {
  size_t parameterCount;
  void (*invoke)(IServiceLocator& locator, void* injectable);
};

/// Receives services after construction, if the class's description lists it. Forms with fewer services are called
/// first. An error that leaves `InjectServices` is swallowed.
template <class... Services>
class IServiceInjectable {
 public:
  static void Describe(Engine::TypeBuilder<IServiceInjectable>& type) {
    type.Interface().Generic().Annotate(MethodInjection{sizeof...(Services), &Inject});
  }

  virtual ~IServiceInjectable() = default;

  virtual void InjectServices(std::shared_ptr<Services>... services) = 0;

 private:
  static void Inject(IServiceLocator& locator, void* injectable) {
    auto services = locator.GetRequiredServices<Services...>();
    try {
      std::apply(std::bind_front(&IServiceInjectable::InjectServices, static_cast<IServiceInjectable*>(injectable)),
                 std::move(services));
    } catch (...) {  // NOLINT(bugprone-empty-catch): the object is handed out all the same.
    }
  }
};

namespace InjectionUtilities {

/// Both return the instance. The second goes by the interfaces of `type`, and not of the instance's own class.
AnyObject InjectByInterface(IServiceLocator& locator, const AnyObject& instance);
AnyObject InjectByInterface(IServiceLocator& locator, const AnyObject& instance, const RuntimeType& type);

}  // namespace InjectionUtilities

namespace ActivatorUtilities {

/// Constructs the type, by its marked constructor or else without arguments, and then injects it by its interfaces.
AnyObject CreateInstance(IServiceLocator& locator, const RuntimeType& type, std::span<const AnyObject> parameters = {});

template <class T>
std::shared_ptr<T> CreateInstance(IServiceLocator& locator, std::span<const AnyObject> parameters = {}) {
  return CreateInstance(locator, RuntimeTypeOf<T>::Value(), parameters).template Cast<T>();
}

}  // namespace ActivatorUtilities
}  // namespace Wexlor::DependencyInjection
