#pragma once
// Reading driver records: the comma-separated field reader and the record layout of each family.

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace vmc {

struct MainState;

// A number held by a plan member: a number, or a text that reads wholly as one. Empty when
// the member is blank, not a number or not finite.
std::optional<double> PlanNumber(const QVariant& v);
// The text of a field as a text member gets it.
QString FieldText(const QVariant& v);

// Driver records, one a line (CR LF, LF or CR). Fields are separated by commas; quoted fields
// are texts without their quotes (an open quote ends with its line); other fields are numbers
// when they read wholly as one, else texts; an empty field is nothing. Blank lines hold no
// record.
class DriverRecordReader {
public:
    explicit DriverRecordReader(QString text) : text_(std::move(text)) {}
    bool atEnd();                   // no record is left
    std::vector<QVariant> next();  // the fields of the next record

private:
    bool lineEndAt(qsizetype i) const;
    QString text_;
    qsizetype pos_ = 0;
};

// Where each field of a record goes: a variant member or a text member.
struct FieldTarget {
    QVariant* var = nullptr;
    QString* text = nullptr;
};

enum class RecordKind { CKWF, ECKWF, FCKWF, KUKWF, VEK1585 };
std::vector<FieldTarget> RecordLayout(MainState& st, RecordKind kind);
int KeyField(RecordKind kind);  // 1-based field of the model key; 0 for none

struct RecordSearch {
    int records = 0;       // records begun (a last one may be short)
    bool matched = false;  // a record's key equals the key
};
// Reads records into the plan one after the other until a key matches or the file ends. A
// field a record lacks leaves its member as it was; fields past the layout are not used.
// Without a key field only the first record is read.
RecordSearch ReadRecords(MainState& st, RecordKind kind, DriverRecordReader& in, const QString& key);

}  // namespace vmc
