#pragma once

#include <cstdint>
#include <vector>

#include "levels/model/Grid.h"
#include "levels/model/SerializerConstants.h"
#include "storage/Schema.h"

// Positions here are 0-based cells. Directions are stored with y up; the accessors give them on the grid, y down.
namespace veltrix::levels {

/// Two mouths. Each takes arrows that travel in its direction, and lets them out of the other against that one's.
struct PortalData {
    int32_t aPointPosX = 0;
    int32_t aPointPosY = 0;
    int32_t aPointDirX = 0;
    int32_t aPointDirY = 0;
    int32_t bPointPosX = 0;
    int32_t bPointPosY = 0;
    int32_t bPointDirX = 0;
    int32_t bPointDirY = 0;

    Ray EntryA() const { return {{aPointPosX, aPointPosY}, {aPointDirX, -aPointDirY}}; }
    Ray EntryB() const { return {{bPointPosX, bPointPosY}, {bPointDirX, -bPointDirY}}; }

    bool operator==(const PortalData&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<Constants::SerializerClass::PortalModelData,
                                                   Constants::SerializerContainer::PortalModelData>("PortalData",
        storage::Field<1>(&PortalData::aPointPosX),
        storage::Field<2>(&PortalData::aPointPosY),
        storage::Field<3>(&PortalData::aPointDirX),
        storage::Field<4>(&PortalData::aPointDirY),
        storage::Field<5>(&PortalData::bPointPosX),
        storage::Field<6>(&PortalData::bPointPosY),
        storage::Field<7>(&PortalData::bPointDirX),
        storage::Field<8>(&PortalData::bPointDirY));
    // clang-format on
};

/// A cell that every arrow leaves in the same direction.
struct RedirectZoneData {
    int32_t posX = 0;
    int32_t posY = 0;
    int32_t outDirX = 0;
    int32_t outDirY = 0;

    Ray Exit() const { return {{posX, posY}, {outDirX, -outDirY}}; }

    bool operator==(const RedirectZoneData&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<Constants::SerializerClass::RedirectZoneModelData,
                                                   Constants::SerializerContainer::RedirectZoneModelData>(
        "RedirectZoneData",
        storage::Field<1>(&RedirectZoneData::posX),
        storage::Field<2>(&RedirectZoneData::posY),
        storage::Field<3>(&RedirectZoneData::outDirX),
        storage::Field<4>(&RedirectZoneData::outDirY));
    // clang-format on
};

/// A cell where a flying arrow halts.
struct StopPointData {
    int32_t posX = 0;
    int32_t posY = 0;

    Vec2Int Cell() const { return {posX, posY}; }

    bool operator==(const StopPointData&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<Constants::SerializerClass::StopPointModelData,
                                                   Constants::SerializerContainer::StopPointModelData>("StopPointData",
        storage::Field<1>(&StopPointData::posX),
        storage::Field<2>(&StopPointData::posY));
    // clang-format on
};

/// A rectangle, bounds included, that stays shut until its key arrows are solved.
struct LockedZoneData {
    int32_t topLeftX = 0;
    int32_t topLeftY = 0;
    int32_t bottomRightX = 0;
    int32_t bottomRightY = 0;
    std::vector<int32_t> keyArrowIndices;

    bool ContainsCell(Vec2Int cell) const {
        return cell.x >= topLeftX && cell.x <= bottomRightX && cell.y >= topLeftY && cell.y <= bottomRightY;
    }

    bool operator==(const LockedZoneData&) const = default;

    // clang-format off
    static constexpr auto Schema = storage::Record<Constants::SerializerClass::LockedZoneModelData,
                                                   Constants::SerializerContainer::LockedZoneModelData>(
        "LockedZoneData",
        storage::Field<1>(&LockedZoneData::topLeftX),
        storage::Field<2>(&LockedZoneData::topLeftY),
        storage::Field<3>(&LockedZoneData::bottomRightX),
        storage::Field<4>(&LockedZoneData::bottomRightY),
        storage::ArrayField<5>(&LockedZoneData::keyArrowIndices));
    // clang-format on
};

}  // namespace veltrix::levels
