#pragma once
// A device description read from its text file: the device's name, its command table and its
// named parameter lists (threshold ranges and defaults, the attenuation list).

#include "sspa/clsAuxCommands.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vmc {

class Platform;

// The parameter lists, keyed by the upper-cased key (lookup ignores case). A key given with an
// empty value has an entry without a list.
class clsAuxParameters {
public:
    bool Add(const QString& key, std::optional<QStringList> items);  // false: key there already
    bool Contains(const QString& key) const { return byKey_.contains(key.toUpper()); }
    // The list under the key; null when the key is absent or has no list.
    const QStringList* Item(const QString& key) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }

private:
    std::vector<std::pair<QString, std::optional<QStringList>>> items_;
    QHash<QString, size_t> byKey_;
};

class clsAuxDevice {
public:
    explicit clsAuxDevice(Platform& p) : p_(p) {}

    QString Name;
    QString Descr;
    std::unique_ptr<clsAuxCommands> CmdList;  // null until a read has opened the file

    void SetID(int16_t id);
    int16_t NumID() const { return id_; }
    QString StrID() const;  // three digits, "007"
    const clsAuxParameters* Parameters() const { return params_.get(); }  // null before the first list

    // Reads the file (the line rules below); false, after telling the operator, when the file is
    // missing or the read fails. What was read before a failure stays.
    bool Init(const QString& strConfig);
    // The read's failure box for this description, also used by the models for a list they miss.
    void ReportReadError(const QString& description);
    QString Path() const { return path_; }

    QString CmdID2Name(const QString& sid) const;
    QString CmdName2ID(const QString& sname) const;
    // These five fail (false or nothing) for a name that is not in the table.
    bool SetTxData(const QString& cmdName, int index, uint8_t value);
    bool SetRxData(const QString& cmdName, const QString& strData);
    std::optional<uint8_t> ReadRxData(const QString& cmdName, int index) const;
    std::optional<int16_t> RxDataLen(const QString& cmdName) const;

private:
    clsAuxCommand* command(const QString& name) const { return CmdList ? CmdList->Item(name) : nullptr; }
    // One line after the line rules; false (with the reason) when it ends the read.
    bool takeLine(const QString& key, const QString& value, QString& why);
    bool takeCommand(const QString& value, QString& why);

    Platform& p_;
    int16_t id_ = 0;
    QString path_;
    std::unique_ptr<clsAuxParameters> params_;
};

}  // namespace vmc
