#pragma once
// A settings record for a test start-up: a KUKWF unit at "001" on port 1 at 9600 baud, without
// booster, redundancy or confirmations. Fields are numbered from 1 as in config.txt; `changes`
// are applied after `own` (a test file's own defaults).

#include <QByteArray>
#include <QList>

#include <initializer_list>
#include <utility>

namespace vmc::test {

using SettingsChanges = std::initializer_list<std::pair<int, QByteArray>>;

inline QByteArray SettingsRecord(SettingsChanges own, SettingsChanges changes = {}) {
    QList<QByteArray> f = QByteArray(
                              "\"KUKWF_VEK95.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
                              "\"QTW5718004\",\"1\",#FALSE#,\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
                              "\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,\"None\",#FALSE#")
                              .split(',');
    for (SettingsChanges list : {own, changes})
        for (const auto& [n, value] : list) f[n - 1] = value;
    return f.join(',') + "\r\n";
}

}  // namespace vmc::test
