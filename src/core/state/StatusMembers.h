#pragma once
// Members of the main-window state record owned by the status decoder: the last colour each
// indicator showed (65280 green, 255 red, 33023 orange), so that only a change is shown and logged.

#include <QVariant>

namespace vmc {

struct StatusMembers {
    QVariant F_varSSPA_Status{65280};
    QVariant F_varLNB_Status{65280};
};

}  // namespace vmc
