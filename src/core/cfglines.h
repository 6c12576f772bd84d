#pragma once
// The line rules of the program's KEY=value text files (the SSPA device descriptions, login.cfg,
// AUXPROTOCOL.CFG). Any of CR LF, CR or LF ends a line, and each line is taken in this order:
// blanks at both ends are dropped; an empty line and a line beginning ";" are skipped; the line
// is cut before a further ";" (and not trimmed again); TABs become blanks, unless kept; a line
// without "=" is skipped. The key is the text before the first "=", blanks trimmed, in upper
// case; the value is everything after it, as it stands.

#include <QByteArray>
#include <QString>

#include <vector>

namespace vmc {

struct CfgLine {
    QString key;
    QString value;
};

enum class CfgTabs { ToBlanks, Kept };

// The file's lines that carry a key, in file order; the bytes are read one a character.
std::vector<CfgLine> CfgLines(const QByteArray& bytes, CfgTabs tabs = CfgTabs::ToBlanks);

}  // namespace vmc
