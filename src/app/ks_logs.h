#pragma once

#include "foundation/log/log.h"

// The log categories of the application framework's packages.
namespace Kesto {

namespace Core {
class KsCoreLog : public Wexlor::PackageLog<KsCoreLog> {};
class InternalLog final : public KsCoreLog {};
}  // namespace Core

namespace Cloud {
class InternalLog final : public Wexlor::PackageLog<InternalLog> {};
}  // namespace Cloud

namespace Attribution {
class KsAttributionLog : public Wexlor::PackageLog<KsAttributionLog> {};
class InternalLog final : public KsAttributionLog {};
}  // namespace Attribution

}  // namespace Kesto
