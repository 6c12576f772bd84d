#pragma once
// The command table of a device description, in reading order, looked up by name (case
// ignored) or by 1-based position.

#include "sspa/clsAuxCommand.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace vmc {

class clsAuxCommands {
public:
    // False, and the command is not taken, when its name is there already.
    bool Add(std::unique_ptr<clsAuxCommand> objNewMember);
    // Null for an unknown name or a position out of range.
    clsAuxCommand* Item(const QString& key) const;
    clsAuxCommand* Item(int position) const;
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void ToSimulator();

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<clsAuxCommand>> items_;
    QHash<QString, size_t> byName_;  // upper-cased name -> index
};

}  // namespace vmc
