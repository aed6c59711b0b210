/*
 * Implements the settings store with no storage behind it: writes and deletions are accepted and
 * dropped.
 */
#pragma once

#include "core/data/IDataProvider.h"

namespace veltrix::core {

/// Keeps nothing: every read gives the caller's default.
class DummyDataProvider final : public Object, public IDataProvider {
public:
    void Delete(const std::string&) override {}
    void DeleteAll() override {}
    bool HasKey(const std::string&) override { return false; }
    void ForceSave() override {}

private:
    void Store(const std::string&, const DataValue&) override {}
    // With no value returned, GetValue never calls As, so a read here cannot fail on a conversion.
    std::optional<DataValue> Load(const std::string&, DataKind) override { return std::nullopt; }
};

}  // namespace veltrix::core
