/*
 * Reads type names and base classes from the runtime type records of the Itanium C++ ABI, so it
 * works only with compilers that follow it.
 */
#include "engine/base/TypeKey.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace veltrix::engine {

std::string TypeKey::FullName() const {
    // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
    // mangled name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(_info->name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : _info->name();
}

std::string TypeKey::Name() const {
    const std::string full = FullName();
    // Looks only before the template arguments: "a::List<b::Item>" gives "List<b::Item>".
    const size_t scope = full.rfind("::", full.find('<'));
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

bool TypeKey::DerivesFrom(TypeKey base) const {
    if (*this == base) return true;
    // The ABI's type records list each class's direct bases.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(_info)) {
        return TypeKey(*single->__base_type).DerivesFrom(base);
    }
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(_info)) {
        const abi::__base_class_type_info* bases = multiple->__base_info;
        // Base flags are not consulted, so private and virtual bases count too.
        for (unsigned i = 0; i < multiple->__base_count; ++i) {
            if (TypeKey(*bases[i].__base_type).DerivesFrom(base)) return true;
        }
    }
    return false;
}

}  // namespace veltrix::engine
