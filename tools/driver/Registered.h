#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace veltrix::driver {

/// Base of what a source file adds to the driver just by defining a constant.
template <class Entry>
class Registered {
public:
    static const std::map<std::string, const Entry*>& All() { return Table(); }

    static const Entry& Find(const std::string& name) {
        const auto found = All().find(name);
        if (found == All().end()) throw std::invalid_argument(std::string("unknown ") + Entry::kKind + ": " + name);
        return *found->second;
    }

protected:
    Registered(const std::string& name, const Entry* entry) {
        if (!Table().emplace(name, entry).second) throw std::logic_error(name + " is defined twice");
    }

private:
    static std::map<std::string, const Entry*>& Table() {
        static std::map<std::string, const Entry*> table;
        return table;
    }
};

}  // namespace veltrix::driver
