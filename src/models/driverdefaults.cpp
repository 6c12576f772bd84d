/*
 * Builds the text of the default driver files in memory, as comma-separated records with quoted
 * texts, one to a line. DefaultDriverContent picks the content from the driver file name; writing
 * it to disk or parsing it directly is up to the caller. The order of fields in a record is a
 * contract with the record reader, and the order of records matters too, because the last one
 * stays in force when no key matches.
 */
#include "models/driverdefaults.h"

#include "core/MainState.h"
#include "core/text.h"

#include <QStringList>

#include <initializer_list>

namespace vmc {

namespace {

// One field as a driver file holds it: a number in plain decimal notation, or a quoted text.
struct Field {
    // The constructors are implicit on purpose, so that a record can mix numbers and texts in one
    // braced list; isText then decides about the quotes.
    Field(double d) : number(d) {}  // NOLINT: records are written as lists of plain values
    Field(int i) : number(i) {}     // NOLINT
    Field(const char* s) : text(QLatin1String(s)), isText(true) {}  // NOLINT
    Field(QString s) : text(std::move(s)), isText(true) {}  // NOLINT
    double number = 0;
    QString text;
    bool isText = false;
};

// The first CKWF record comes out as 431,61,5,6725,4500,"QTW5718001","C BAND (EXTENDED) 70MHz IF"
// and a line end. Texts are quoted but not escaped, so a quote mark inside one would break the
// record. Latin-1 is also what the driver file reader decodes.
void addLine(QByteArray& out, std::initializer_list<Field> fields) {
    QStringList parts;
    for (const Field& f : fields)
        parts << (f.isText ? QLatin1Char('"') + f.text + QLatin1Char('"') : NumText(f.number));
    out += parts.join(QLatin1Char(',')).toLatin1();
    out += "\r\n";
}

// Values shared by several models; each key in the list becomes a record of its own with the same
// numbers.
struct CkwfGroup {
    double base, channels, spacing, txStart, rxStart;
    const char* description;
    std::initializer_list<const char*> keys;
};

const char* const kExtended = "C BAND (EXTENDED) 70MHz IF";
const char* const kStandard70 = "C BAND (STANDARD) 70MHz IF";
const char* const kStandard140 = "C BAND (STANDARD) 140MHz IF";
const char* const kLow70 = "C BAND (LOW) 70MHz IF";
const char* const kLow140 = "C BAND (LOW) 140MHz IF";

}  // namespace

QByteArray DefaultCkwfDriver() {
    // Only the start frequencies are stored, and deriveCkwf works out the stops. 61 channels at 5
    // from 6725 end at 6725 + 5 * 60 = 7025, and 121 channels at 2.5 end at the same 7025.
    // Channels and spacing therefore have to be changed together to keep a band's end.
    static const CkwfGroup groups[] = {
        {431, 61, 5, 6725, 4500, kExtended, {"QTW5718001", "QTW5718002", "QTW5718003", "QTW5718004"}},
        {872, 121, 2.5, 6725, 4500, kExtended,
         {"QTW5718005", "QTW5718006", "QTW5718007", "QTW5718008", "QTW5718015", "QTW5718016"}},
        {256, 116, 5, 5850, 3625, kStandard70, {"QTW5715001", "QTW5715002", "QTW5715003", "QTW5715004"}},
        {522, 231, 2.5, 5850, 3625, kStandard70, {"QTW5715005", "QTW5715006", "QTW5715007", "QTW5715008"}},
        {256, 116, 5, 5850, 3625, kStandard70, {"QTW5715009", "QTW5715010", "QTW5715011", "QTW5715012"}},
        {522, 231, 2.5, 5850, 3625, kStandard70, {"QTW5715013", "QTW5715014", "QTW5715015", "QTW5715016"}},
        {242, 116, 5, 5850, 3625, kStandard140, {"QTW5715017", "QTW5715018", "QTW5715019", "QTW5715020"}},
        {256, 116, 5, 5850, 3625, kStandard70, {"QTW5715021", "QTW5715022"}},
        {242, 116, 5, 5850, 3625, kStandard140, {"QTW5715023"}},
        {522, 231, 2.5, 5850, 3625, kStandard70, {"QTW5715024", "QTW5715025", "QTW5715026"}},
        {256, 116, 5, 5850, 3625, kStandard70, {"QTW5715027"}},
        {112, 121, 2.5, 6425, 3400, kLow70, {"QTW5713001", "QTW5713002", "QTW5713003", "QTW5713004"}},
        {84, 121, 2.5, 6425, 3400, kLow140, {"QTW5713005"}},
        {112, 121, 2.5, 6425, 3400, kLow70, {"QTW5713006"}},
        {84, 121, 2.5, 6425, 3400, kLow140, {"QTW5713007"}},
        {112, 121, 2.5, 6425, 3400, kLow70, {"QTW5713008", "QTW5713009", "QTW5713010"}},
    };
    QByteArray out;
    for (const CkwfGroup& g : groups)
        for (const char* key : g.keys)
            addLine(out, {g.base, g.channels, g.spacing, g.txStart, g.rxStart, key, g.description});
    return out;
}

QByteArray DefaultEckwfDriver() {
    QByteArray out;
    // An ECKWF record has 17 numbers, then key and description. It describes a single receive
    // band, which the load copies to the other bands afterwards.
    addLine(out, {5850, 6425, 1, 3625, 4200, 1, 0, 20, 0.5, 0, 20, 1, 6425, 1, 4200, 1, 4, "QTW8544xxx",
                  "QTW8544 ECKWF (Standard)"});
    addLine(out, {6225, 6485, 1, 3940, 4200, 1, 0, 20, 0.5, 0, 20, 1, 6675, 1, 4200, 1, 4, "QTW8541xxx",
                  "QTW8541 ECKWF (Narrow)"});
    addLine(out, {7900, 8400, 1, 7250, 7750, 1, 0, 25, 0.5, 0, 20, 1, 7900, 1, 7750, 1, 4, "QTW824xxxx",
                  "QTW824 X-Band KWF"});
    // Repeats the first key: a search by key stops at the first record, so this one is in
    // effect only when no key matches.
    addLine(out, {5850, 6425, 1, 3625, 4200, 1, 0, 20, 1, 0, 20, 1, 6425, 1, 4200, 1, 4, "QTW8544xxx",
                  "QTW354 C-JUV (1MHz)"});
    return out;
}

QByteArray DefaultFckwfDriver() {
    QByteArray out;
    // This record has 33 numbers and neither key nor description, so it is read without a search
    // key. Unlike ECKWF it spells out all four receive bands.
    addLine(out, {5850, 6725, 2.5,                                                  //
                  3400, 4200, 2.5, 3400, 4200, 2.5, 3400, 4200, 2.5, 3400, 4200, 2.5,  //
                  0, 20, 0.5, 0, 20, 1, 5850, 2.5,                                  //
                  3400, 2.5, 3400, 2.5, 3400, 2.5, 3400, 2.5, 0, 4});
    return out;
}

QByteArray DefaultKukwfDriver() {
    QByteArray out;
    // The same 33 numbers serve two keys, "QTW8954xxx" and "VEK95xKK"; a change here alters both
    // records.
    auto kuBand = [&out](const char* key, const char* description) {
        addLine(out, {14000, 14500, 1,                                                                  //
                      10950, 11700, 1, 11200, 11700, 1, 11700, 12200, 1, 12200, 12750, 1,             //
                      0, 20, 0.5, 0, 20, 1, 13950, 1,                                                  //
                      10900, 1, 11150, 1, 11650, 1, 12200, 1, 0, 4, key, description});
    };
    kuBand("QTW8954xxx", "QTW895 KU-KWF");
    addLine(out, {950, 1525, 1,                                                  //
                  950, 1700, 1, 950, 1700, 1, 950, 1700, 1, 950, 1700, 1,        //
                  0, 20, 0.5, 0, 20, 1, 900, 1,                                  //
                  900, 1, 900, 1, 900, 1, 900, 1, 0, 4, "VEK95xLL", "VEK95 L-Bd Converter (L-Bd Dsply)"});
    // Being last, this record also serves a KUKWF model without a key of its own, such as
    // "QTW8957xxx"; its numbers equal those of the first record.
    kuBand("VEK95xKK", "VEK95 L-Bd Converter (Ku-Bd Dsply)");
    return out;
}

QByteArray PlaceholderDriver() { return QByteArrayLiteral("999\r\n"); }

std::optional<QByteArray> DefaultDriverContent(const MainState& st, const QString& config) {
    // The test for an empty name keeps an empty config from matching a default name that was never
    // set, since both would read as empty text.
    auto is = [&config](const QVariant& name) { return !config.isEmpty() && config == name.toString(); };
    auto has = [&config](const char* part) { return config.contains(QLatin1String(part)); };
    if (has("QTW554") || is(st.C_strDefaultDriver_CKWF)) return DefaultCkwfDriver();
    if (has("QTW854") || has("QTW824") || is(st.C_strDefaultDriver_ECKWF)) return DefaultEckwfDriver();
    if (has("QTW354") || has("HXTxxx") || is(st.C_strDefaultDriver_JUV) || is(st.C_strDefaultDriver_BUC))
        return PlaceholderDriver();
    if (has("QTW576") || is(st.C_strDefaultDriver_FCKWF)) return DefaultFckwfDriver();
    if (has("GOF954")) return PlaceholderDriver();
    if (has("RUX")) return PlaceholderDriver();
    // No content tells the load to stop trying to write the file and to use the fixed plan
    // instead.
    if (has("VEK1585")) return std::nullopt;
    // Any name not caught above gets the KUKWF records, so the caller should have ruled out
    // unknown names first, as Load_ODUConfigDriver does.
    return DefaultKukwfDriver();
}

}  // namespace vmc
