#pragma once

#include <string>

namespace veltrix::core {

/// Device classes, as flags.
enum class TypeOfMobileDevice { Phone = 1, Phone5 = 2, PhoneX = 4, Tablet = 8, All = 15 };

/// Classes the device. The aspect is the screen's long side over its short side.
class IDeviceTypeDetector {
public:
    virtual ~IDeviceTypeDetector() = default;
    virtual TypeOfMobileDevice GetDeviceType(float aspect) const = 0;
};

/// A tablet is a squarish screen, or one of 7.8 inches or more.
class DeviceTypeDetectorCommon final : public IDeviceTypeDetector {
public:
    TypeOfMobileDevice GetDeviceType(float aspect) const override;
};

/// A tablet is known by its model name.
class DeviceTypeDetectorIos final : public IDeviceTypeDetector {
public:
    explicit DeviceTypeDetectorIos(std::string deviceModel) : _deviceModel(std::move(deviceModel)) {}
    TypeOfMobileDevice GetDeviceType(float aspect) const override;

private:
    std::string _deviceModel;
};

/// Answers the tablet question for the window framework.
class IDeviceTypeProvider {
public:
    virtual ~IDeviceTypeProvider() = default;
    virtual bool IsTablet() const = 0;
};

/// Answers from `ScreenUtils`.
class DeviceTypeProvider final : public IDeviceTypeProvider {
public:
    bool IsTablet() const override;
};

}  // namespace veltrix::core
