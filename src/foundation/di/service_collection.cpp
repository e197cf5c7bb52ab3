/*
 * Keeps registrations in a vector whose order matters, with bounds checks on access by index.
 * `Add` accepts duplicates, while `TryAdd` looks for the service's type first.
 */
#include "foundation/di/service_collection.h"

#include <algorithm>

namespace Wexlor::DependencyInjection {

ServiceCollection& ServiceCollection::Add(ServiceDescriptor descriptor) {
  _descriptors.push_back(std::move(descriptor));
  return *this;
}

ServiceCollection& ServiceCollection::TryAdd(ServiceDescriptor descriptor) {
  // Only the service's type is compared, so a different implementation or lifetime still counts as
  // registered.
  const bool isRegistered = std::ranges::count(_descriptors, descriptor.ServiceType(), &ServiceDescriptor::ServiceType);
  return isRegistered ? *this : Add(std::move(descriptor));
}

int ServiceCollection::IndexOf(const ServiceDescriptor& descriptor) const {
  const auto found = std::ranges::find(_descriptors, descriptor);
  return found == end() ? -1 : static_cast<int>(found - begin());
}

void ServiceCollection::CopyTo(std::span<ServiceDescriptor> array, int index) const {
  // The last start that fits is the array's size less the count: 3 descriptors fit into 5 places
  // from index 2 at most. A shorter array makes the limit negative, so every index is refused
  // before copying.
  std::ranges::copy(_descriptors, array.begin() + Checked(index, static_cast<int>(array.size()) - Count()));
}

void ServiceCollection::Insert(int index, ServiceDescriptor descriptor) {
  // An index equal to the count is allowed here and appends.
  _descriptors.insert(begin() + Checked(index, Count()), std::move(descriptor));
}

void ServiceCollection::RemoveAt(int index) { _descriptors.erase(begin() + Checked(index, Count() - 1)); }

// Removes just the first equal descriptor.
bool ServiceCollection::Remove(const ServiceDescriptor& descriptor) {
  const int index = IndexOf(descriptor);
  if (index >= 0) RemoveAt(index);
  return index >= 0;
}

int ServiceCollection::Checked(int index, int last) {
  if (index < 0 || index > last) throw Engine::OutOfRangeError("The index is outside the list.");
  return index;
}

}  // namespace Wexlor::DependencyInjection
