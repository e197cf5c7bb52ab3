/*
 * Inspects captured exceptions by rethrowing them, since an exception_ptr gives no direct access
 * to its object.
 */
#include "engine/core/errors.h"

namespace Engine {

bool IsCancellation(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCancelledError&) {
    return true;
  } catch (...) {
    return false;
  }
}

std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return "";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    // Copied into the string before the exception can die.
    return known.what();
  } catch (...) {
    return "an unknown error";
  }
}

void ThrowMissingReference() { throw MissingReferenceError("The reference is empty or its object was destroyed."); }

}  // namespace Engine
