#pragma once
// TEMPORARY stand-in for the table-driven frame codec of the SSPA simulators: for now it only
// checks that its settings file is there, as start-up expects. Replaced when the simulators land.

#include <QString>

namespace vmc {

class Platform;

class clsAuxProtocol {
public:
    explicit clsAuxProtocol(Platform& p);
    bool Init(const QString& path);
    bool initialised() const { return initialised_; }

private:
    Platform& p_;
    bool initialised_ = false;
};

}  // namespace vmc
