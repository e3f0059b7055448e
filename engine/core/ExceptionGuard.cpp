/*
 * Rethrows the exception being handled to sort it by type, the project's own first because only
 * they carry a stack.
 */
#include "engine/core/ExceptionGuard.h"

#include <exception>
#include <typeinfo>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

namespace eng {

void ExceptionGuard::LogCurrent(const std::string& where) {
    try {
        // With no exception being handled, a bare throw ends in std::terminate.
        throw;
    } catch (const Exception& e) {
        Log::Exception(where + ": " + Exception::Demangle(typeid(e).name()) + ": " + e.what(), e.stack());
    } catch (const std::exception& e) {
        Log::Exception(where + ": " + Exception::Demangle(typeid(e).name()) + ": " + e.what());
    } catch (...) {
        Log::Exception(where + ": unknown exception");
    }
}

}  // namespace eng
