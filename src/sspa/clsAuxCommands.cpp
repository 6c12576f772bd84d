/*
 * Owns the commands and finds them by name through a hash of indexes into items_. Commands are
 * only appended, so a stored index stays right.
 */
#include "sspa/clsAuxCommands.h"

namespace vmc {

bool clsAuxCommands::Add(std::unique_ptr<clsAuxCommand> objNewMember) {
    if (!objNewMember) return false;
    const QString key = objNewMember->Name.toUpper();
    if (byName_.contains(key)) return false;
    // The size before the append is the new command's index: the first gets 0 and is Item(1).
    byName_.insert(key, items_.size());
    items_.push_back(std::move(objNewMember));
    return true;
}

clsAuxCommand* clsAuxCommands::Item(const QString& key) const {
    const auto it = byName_.constFind(key.toUpper());
    return it == byName_.constEnd() ? nullptr : items_[*it].get();
}

clsAuxCommand* clsAuxCommands::Item(int position) const {
    if (position < 1 || static_cast<size_t>(position) > items_.size()) return nullptr;
    return items_[static_cast<size_t>(position) - 1].get();
}

void clsAuxCommands::ToSimulator() {
    for (const auto& c : items_) c->ToSimulator();
}

}  // namespace vmc
