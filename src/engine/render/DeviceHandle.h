#pragma once

#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace Kovra::Engine {

/// Owns one texture or program of a device. An asset may outlive the device: its handle is then
/// empty again.
class DeviceHandle {
public:
    DeviceHandle() = default;
    DeviceHandle(const DeviceHandle&) = delete;
    DeviceHandle& operator=(const DeviceHandle&) = delete;
    ~DeviceHandle() { Reset(); }

    explicit operator bool() const { return !_device.expired(); }
    GraphicsDevice::Id Id() const { return _id; }

    void Reset(const std::shared_ptr<GraphicsDevice>& device = nullptr, GraphicsDevice::Id id = 0) {
        if (const auto owner = _device.lock()) owner->Release(_id);
        _device = device;
        _id = id;
    }

private:
    std::weak_ptr<GraphicsDevice> _device;
    GraphicsDevice::Id _id = 0;
};

}  // namespace Kovra::Engine
