/*
 * Loads a device description and gives access to its commands by name. Init turns the file into
 * key and value lines and passes each to takeLine, which fills the name, the description, the
 * command table or a parameter list; the first refused line ends the read. Afterwards the payload
 * methods look a command up in CmdList and leave the byte work to it, so they find nothing until a
 * file has been read.
 */
#include "sspa/clsAuxDevice.h"

#include "core/appinfo.h"
#include "core/cfglines.h"
#include "core/text.h"
#include "core/utility.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace vmc {

namespace {

// A length field in hex characters as bytes: its leading number halved, halves to even.
std::optional<int16_t> byteLength(const QString& field) { return CInt(Val(field) / 2); }

}  // namespace

bool clsAuxParameters::Add(const QString& key, std::optional<QStringList> items) {
    const QString k = key.toUpper();
    if (byKey_.contains(k)) return false;
    byKey_.insert(k, items_.size());
    // The entry is made even without a list, so Contains is true for such a key while Item gives
    // null.
    items_.emplace_back(k, std::move(items));
    return true;
}

const QStringList* clsAuxParameters::Item(const QString& key) const {
    const auto it = byKey_.constFind(key.toUpper());
    if (it == byKey_.constEnd()) return nullptr;
    const auto& list = items_[*it].second;
    // Points into items_, so a later Add can move the list and leave the pointer dangling.
    return list ? &*list : nullptr;
}

// 998 is the highest number kept; 999 and above become 0. Negative numbers pass unchanged.
void clsAuxDevice::SetID(int16_t id) { id_ = id >= 999 ? 0 : id; }

QString clsAuxDevice::StrID() const {
    // The sign is put on separately so that it doesn't use up one of the three digits: 7 gives
    // "007" and -7 gives "-007".
    const QString digits = QStringLiteral("%1").arg(std::abs(static_cast<int>(id_)), 3, 10, QLatin1Char('0'));
    return id_ < 0 ? QLatin1Char('-') + digits : digits;
}

void clsAuxDevice::ReportReadError(const QString& description) {
    p_.msgBox(QStringLiteral("Error when processing device config file ") + path_ + QStringLiteral(" : ") + description,
              MsgButtons::OK, MsgIcon::None, AppTitle());
}

bool clsAuxDevice::Init(const QString& strConfig) {
    if (!QFileInfo(strConfig).isFile()) {
        p_.msgBox(QStringLiteral("Config file [") + strConfig + QStringLiteral("] does not exists!"), MsgButtons::OK,
                  MsgIcon::Critical, AppTitle());
        return false;
    }
    // Set before the file is opened because ReportReadError names this path.
    path_ = strConfig;
    QFile f(strConfig);
    if (!f.open(QIODevice::ReadOnly)) {
        ReportReadError(f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        ReportReadError(f.errorString());
        return false;
    }
    // Replaced only once the whole file has been read, so a failed open or read leaves an earlier
    // table in place.
    CmdList = std::make_unique<clsAuxCommands>();
    for (const CfgLine& line : CfgLines(bytes)) {
        QString why;
        if (!takeLine(line.key, line.value, why)) {
            ReportReadError(why);
            return false;
        }
    }
    return true;
}

bool clsAuxDevice::takeLine(const QString& key, const QString& value, QString& why) {
    if (key == QLatin1String("NAME")) {
        Name = value;
        return true;
    }
    if (key == QLatin1String("DESCR")) {
        Descr = value;
        return true;
    }
    if (key == QLatin1String("COMMAND")) return takeCommand(value, why);
    // Any key other than the three above is taken as a parameter list, and the first one creates
    // the collection.
    if (!params_) params_ = std::make_unique<clsAuxParameters>();
    if (!params_->Add(key, SplitToCollection(value))) {
        why = QStringLiteral("the parameter list ") + key + QStringLiteral(" is given twice");
        return false;
    }
    return true;
}

bool clsAuxDevice::takeCommand(const QString& value, QString& why) {
    // The whole value is upper-cased, so the name, code and answer flag may be in either case:
    // "status,rs,4,10,y" gives STATUS, RS, 2 bytes sent, 5 received and an answer.
    const QStringList fields = value.toUpper().split(QLatin1Char(','));
    auto cmd = std::make_unique<clsAuxCommand>();
    cmd->Name = TrimBlanks(fields.value(0));
    cmd->id = TrimBlanks(fields.value(1));
    for (int k : {2, 3}) {
        // Missing length fields leave the command's lengths at 0.
        if (k >= fields.size()) break;
        // Two hex characters make one byte. An odd count is rounded to the even neighbour: 3 gives
        // 1.5 and so 2, and 5 gives 2.5 and also 2.
        const auto n = byteLength(fields[k]);
        if (!n) {
            why = QStringLiteral("a length of the command ") + cmd->Name + QStringLiteral(" is too large");
            return false;
        }
        (k == 2 ? cmd->sendLen : cmd->recvLen) = *n;
    }
    cmd->Response = fields.size() > 4 && TrimBlanks(fields[4]) == QLatin1String("Y");
    if (!cmd->SetDataSize()) return true;  // a negative length: the command is left out
    // Copied because the command is moved away before the message may need its name.
    const QString name = cmd->Name;
    if (!CmdList->Add(std::move(cmd))) {
        why = QStringLiteral("the command ") + name + QStringLiteral(" is given twice");
        return false;
    }
    return true;
}

QString clsAuxDevice::CmdID2Name(const QString& sid) const {
    if (CmdList)
        for (const auto& c : *CmdList)
            if (c->id == sid) return c->Name;
    return {};
}

QString clsAuxDevice::CmdName2ID(const QString& sname) const {
    if (CmdList)
        for (const auto& c : *CmdList)
            if (c->Name == sname) return c->id;
    return {};
}

bool clsAuxDevice::SetTxData(const QString& cmdName, int index, uint8_t value) {
    clsAuxCommand* c = command(cmdName);
    if (c) c->Txdata(index, value);
    // True means the command exists; an index outside its send bytes is ignored and still gives
    // True.
    return c != nullptr;
}

bool clsAuxDevice::SetRxData(const QString& cmdName, const QString& strData) {
    clsAuxCommand* c = command(cmdName);
    // False stands for an unknown name as well as for text the command refuses.
    return c && c->SetRecvStrData(strData);
}

std::optional<uint8_t> clsAuxDevice::ReadRxData(const QString& cmdName, int index) const {
    const clsAuxCommand* c = command(cmdName);
    // Nothing is returned only for an unknown name; a bad index of a known command gives 255.
    return c ? std::optional(c->data(index)) : std::nullopt;
}

std::optional<int16_t> clsAuxDevice::RxDataLen(const QString& cmdName) const {
    const clsAuxCommand* c = command(cmdName);
    return c ? std::optional(c->recvLen) : std::nullopt;
}

}  // namespace vmc
