#pragma once

namespace Kovra {

/// Marks the data record that a scene root hands to its processor.
class IProcessData {
public:
    virtual ~IProcessData() = default;
};

}  // namespace Kovra
