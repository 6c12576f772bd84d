#pragma once
// TEMPORARY stand-ins for the indoor and outdoor SSPA model objects: they check that their
// device description file is there, as the main window's load expects, and hold no parameters
// yet. Replaced when the SSPA models are built.

#include <QString>

#include <cstdint>

namespace vmc {

class Platform;

class clsSSPABase {
public:
    clsSSPABase(Platform& p, const QString& fileName);
    virtual ~clsSSPABase() = default;
    bool described() const { return described_; }
    int32_t specpower = 0;
    QString SetData;

private:
    bool described_ = false;
};

class clsSSPA : public clsSSPABase {
public:
    explicit clsSSPA(Platform& p) : clsSSPABase(p, QStringLiteral("DEVIDUSSPA.CFG")) {}
};

class clsOduSSPA : public clsSSPABase {
public:
    explicit clsOduSSPA(Platform& p) : clsSSPABase(p, QStringLiteral("DEVODUSSPA.CFG")) {}
};

}  // namespace vmc
