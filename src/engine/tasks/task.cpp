/*
 * Logs the error of a forgotten task with the source position it is given; null logs nothing.
 */
#include "engine/tasks/task.h"

#include <fmt/core.h>

#include "engine/core/console.h"

namespace Engine {

void Detail::ReportForgotten(const std::exception_ptr& error, const std::source_location& origin) {
  if (error) Console::Exception(error, fmt::format("work started at {}:{}", origin.file_name(), origin.line()));
}

}  // namespace Engine
