// The Aux frame codec: its settings file, building frames in the three checksum modes, and
// taking received texts apart with each result.
#include "simfixture.h"

#include <QRandomGenerator>

#include <functional>

using namespace vmc;
using namespace vmc::test;

namespace {

// The codes are decimal: 123 is { and 125 is }. A later line wins over an earlier one with the
// same key, so a test can append its own CHECKSUM= to this text.
constexpr char kBraces[] = "HEADER=123\nTRAILER=125\nCHECKSUM=1\nMAXMESSAGELEN=64\nREPLYDATAMINLEN=12\n";

class Codec : public ::testing::Test {
protected:
    // A codec read from `text` as the program folder's AUXPROTOCOL.CFG.
    clsAuxProtocol& make(const QByteArray& text) {
        // The file must be in place first, since the constructor reads it. The reference returned
        // is good only until the next make, which destroys the codec it refers to.
        WriteProgramFile(p, "AUXPROTOCOL.CFG", text);
        codec = std::make_unique<clsAuxProtocol>(p);
        return *codec;
    }
    QString path() const { return p.programFile(QStringLiteral("AUXPROTOCOL.CFG")); }
    SimPlatform p;
    std::unique_ptr<clsAuxProtocol> codec;
};

// "{" body, its byte sum modulo 256 in two digits, "}".
QByteArray Braced(const QByteArray& body) {
    // Worked out apart from the codec, so that a test frame does not rest on the code under test.
    // The body must bring its own length character. Example: 001802BS sums to 448, 448 mod 256 is
    // 192, and the frame ends in C0}.
    int sum = 0;
    for (char c : body) sum += static_cast<uint8_t>(c);
    return "{" + body + QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0') + "}";
}

TEST_F(Codec, BuildsFramesInEachChecksumMode) {
    struct Case {
        const char* checksum;
        QByteArray data;
        QByteArray frame;
    };
    // Data is preceded by a length character, 48 plus the count, which is summed too: for 0102 it
    // is 4, the sum is 448 + 52 + 195 = 695, and 695 mod 256 is 183, B7. Mode 0 adds no digits; 7
    // acts as 2 does.
    const Case cases[] = {
        {"1", "", "{001802BSC0}"},
        {"1", "0102", "{001802BS40102B7}"},
        {"1", "FFFF", "{001802BS4FFFF0C}"},
        {"2", "", "{001802BS1C0}"},  // the whole sum, 448
        {"0", "0102", "{001802BS40102}"},
        {"7", "", "{001802BS1C0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.constData());
        clsAuxProtocol& a = make(QByteArray(kBraces) + "CHECKSUM=" + c.checksum + "\n");
        EXPECT_EQ(a.BuildSendMsg("001", "802", "BS", c.data), c.frame);
    }
    clsAuxProtocol& a = make(QByteArray(kBraces) + "CHECKSUM=2\n");
    // The literal is split because \x03 would otherwise take the digits 06 into its escape.
    EXPECT_EQ(a.BuildSendMsg("\x01", "\x02", "\x03"), QByteArray("{\x01\x02\x03" "06}"));  // "0" below 16
    make(kBraces);
    // The length counts characters: ":" for ten, "L" for 28, the code 255 for 207; no
    // length character exists for 208.
    EXPECT_EQ(codec->BuildSendMsg("001", "802", "BS", QByteArray(10, 'A')).at(9), ':');
    // Index 9 is the length character, after one header byte, two addresses of three and a code of
    // two.
    EXPECT_EQ(codec->BuildSendMsg("001", "802", "BS", QByteArray(28, 'A')).at(9), 'L');
    // Without the cast a signed char would compare as -1. This frame has 220 bytes: building does
    // not apply the MAXMESSAGELEN of 64.
    EXPECT_EQ(uint8_t(codec->BuildSendMsg("001", "802", "BS", QByteArray(207, 'A')).at(9)), 255);
    EXPECT_EQ(codec->BuildSendMsg("001", "802", "BS", QByteArray(208, 'A')), QByteArray());
}

TEST_F(Codec, TakesReceivedTextsApart) {
    make(kBraces);
    QByteArray noise;
    QRandomGenerator rng(28);
    for (int i = 0; i < 3000; ++i) noise += char(rng.bounded(256));
    struct Case {
        const char* what;
        QByteArray text;
        int32_t result;
        QByteArray cut;  // the text afterwards; empty: as it was
    };
    // Results: 0 accepted, 1 a wrong length or address, 2 no header, 3 a trailer that is absent or
    // stands before the header, 4 a wrong checksum. Length is judged before the checksum: {0018C0}
    // has 8 bytes and its sum would be C9, yet it gives 1. The longest frame is 1 + 8 + 1 + 51 + 2
    // + 1 = 64 bytes.
    const Case cases[] = {
        {"a frame", "{001802BSC0}", 0, ""},
        {"junk before", "xx{001802BS40102B7}", 0, "{001802BS40102B7}"},
        {"two frames", "{001802BSC0}{001802BS40102B7}", 0, "{001802BSC0}"},
        {"a sum below 16", "{001802op0A}", 0, ""},
        {"lower-case checksum", "{001802BSc0}", 4, ""},
        {"a wrong checksum, junk after", "{001802BSC1}zz", 4, "{001802BSC1}"},
        {"no header", "001802BSC0}", 2, ""},
        {"empty", "", 2, ""},
        {"the header alone", "{", 3, ""},
        {"the trailer first", "}{001802BSC0}", 3, ""},
        {"one byte too long", Braced("001802BS" + QByteArray(1, char(48 + 52)) + QByteArray(52, '0')), 1, ""},
        {"the longest", Braced("001802BS" + QByteArray(1, char(48 + 51)) + QByteArray(51, '0')), 0, ""},
        {"shorter than REPLYDATAMINLEN", "{0018C0}", 1, ""},
        {"letters in the source", Braced("00A802BS"), 1, ""},
        {"a sign in the destination", Braced("001+02BS"), 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ProcessRxMsg trims its argument to the frame it found, even when the checksum then
        // fails, so each case works on a copy.
        QByteArray text = c.text;
        EXPECT_EQ(codec->ProcessRxMsg(text), c.result);
        EXPECT_EQ(text, c.cut.isEmpty() ? c.text : c.cut);
    }
    QByteArray text = noise;
    const int32_t r = codec->ProcessRxMsg(text);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 4);
}

TEST_F(Codec, OnlyAnAcceptedFrameSetsTheFields) {
    make(kBraces);
    QByteArray ok = Braced("123802BS40102");
    ASSERT_EQ(codec->ProcessRxMsg(ok), 0);
    EXPECT_EQ(codec->srcAddr, 123);
    EXPECT_EQ(codec->DstAddr, 802);
    EXPECT_EQ(codec->CmdID, "BS");
    // The length character stays at the front of CmdMsg; a reader of the data has to skip it, as
    // take in simfixture.h does.
    EXPECT_EQ(codec->CmdMsg, "40102");
    // One refusal each for checksum, address and length. The first two carry RF, so a code stored
    // before the checks were done would show.
    for (QByteArray bad : {QByteArray("{001801RFc0}"), Braced("0A1801RF"), QByteArray("{0018}")}) {
        EXPECT_NE(codec->ProcessRxMsg(bad), 0);
        EXPECT_EQ(codec->srcAddr, 123);
        EXPECT_EQ(codec->CmdID, "BS");
        EXPECT_EQ(codec->CmdMsg, "40102");
    }
    // CmdMsg still holds 40102 here, so the empty value below shows that an accepted frame without
    // data clears it.
    QByteArray plain = Braced("001802BO");
    ASSERT_EQ(codec->ProcessRxMsg(plain), 0);
    EXPECT_EQ(codec->CmdMsg, QByteArray());  // no data, no length character
}

TEST_F(Codec, WithoutATrailerEveryFrameIsRefused) {
    // The second round sets the minimum to 0, so that the refusal cannot come from an 11-byte text
    // being under 12.
    for (const char* min : {"12", "0"}) {
        SCOPED_TRACE(min);
        make(QByteArray("HEADER=123\nCHECKSUM=1\nMAXMESSAGELEN=64\nREPLYDATAMINLEN=") + min + "\n");
        for (QByteArray text : {QByteArray("{001802BSC0"), QByteArray("xx{001802BSC0"), QByteArray("001802BSC0")})
            EXPECT_NE(codec->ProcessRxMsg(text), 0) << text.constData();
    }
    // Nor without a header, short of the fixed fields, when any length passes.
    make("TRAILER=125\nCHECKSUM=1\nMAXMESSAGELEN=64\nREPLYDATAMINLEN=0\n");
    // Without a header a frame needs at least 3 + 3 + 2 characters of fields, 2 of checksum and 1
    // of trailer, 11 in all: these 3 bytes are refused, the 11 below pass.
    QByteArray shortFrame = "C0}";
    EXPECT_EQ(codec->ProcessRxMsg(shortFrame), 1);
    QByteArray headless = "001802BSC0}";
    EXPECT_EQ(codec->ProcessRxMsg(headless), 0);
}

TEST_F(Codec, TheSettingsFile) {
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary += char((i * 71) & 0xFF);
    using Check = std::function<void(clsAuxProtocol&)>;
    struct Case {
        const char* what;
        QByteArray text;
        bool read;
        Check check;
    };
    const Case cases[] = {
        {"empty", "", true,
         [](clsAuxProtocol& a) {
             EXPECT_TRUE(a.Header.isEmpty() && a.Trailer.isEmpty() && a.Name.isEmpty());
             EXPECT_EQ(a.MaxMessageLen, 0);
             EXPECT_EQ(a.BuildSendMsg("001", "802", "BS"), "001802BS");
             EXPECT_TRUE(a.RedimArray());
         }},
        {"header 256", "HEADER=256\n", false, [](clsAuxProtocol& a) { EXPECT_TRUE(a.Header.isEmpty()); }},
        {"header -1", "HEADER=-1\n", false, [](clsAuxProtocol& a) { EXPECT_TRUE(a.Header.isEmpty()); }},
        {"a code that is no number, after a name", "NAME=first\nHEADER=abc\nTRAILER=125\n", false,
         [](clsAuxProtocol& a) {
             EXPECT_EQ(a.Name, QStringLiteral("first"));  // set before the line that stopped the read
             // The read ends at the HEADER line, so the TRAILER below it is not taken.
             EXPECT_TRUE(a.Trailer.isEmpty());
         }},
        {"a negative frame length", "MAXMESSAGELEN=-5\n", true,
         [](clsAuxProtocol& a) {
             EXPECT_EQ(a.MaxMessageLen, -5);
             EXPECT_FALSE(a.RedimArray());
         }},
        {"a frame length past 16 bits", "MAXMESSAGELEN=40000\n", false,
         [](clsAuxProtocol& a) { EXPECT_EQ(a.MaxMessageLen, 0); }},
        {"a time-out past 32 bits", "TIMEOUT=3000000000\n", false, [](clsAuxProtocol& a) { EXPECT_EQ(a.Timeout, 0); }},
        {"a TAB before the equals sign", "NAME\t=x\nDESCR=\tkept\n", true,
         [](clsAuxProtocol& a) {
             EXPECT_TRUE(a.Name.isEmpty());
             EXPECT_EQ(a.Descr, QStringLiteral("\tkept"));
         }},
        {"values as they stand", "NAME= line one=1 ;remark\n  descr=x\n", true,
         [](clsAuxProtocol& a) {
             // Only the first = splits the line, and ; ends the value; the blanks around the text
             // are kept.
             EXPECT_EQ(a.Name, QStringLiteral(" line one=1 "));
             EXPECT_EQ(a.Descr, QStringLiteral("x"));
         }},
        {"keys twice, the later wins", "HEADER=123\nTRAILER=125\nheader=60\n", true,
         [](clsAuxProtocol& a) {
             EXPECT_EQ(a.Header, "<");
             EXPECT_EQ(a.Trailer, "}");
         }},
        {"numbers with blanks and halves", "HEADER= 71.5\nCHECKSUM=2.5\nRETRY=  3\nTIMEOUT=100000\n", true,
         [](clsAuxProtocol& a) {
             // Halves go to the even neighbour: 71.5 becomes 72, but 2.5 becomes 2.
             EXPECT_EQ(a.Header, "H");  // 72
             EXPECT_EQ(a.CheckSum, 2);
             EXPECT_EQ(a.Retry, 3);
             EXPECT_EQ(a.Timeout, 100000);
         }},
        {"a NUL header", "HEADER=0\nTRAILER=13\nCHECKSUM=1\nMAXMESSAGELEN=64\n", true,
         [](clsAuxProtocol& a) {
             QByteArray f = a.BuildSendMsg("001", "802", "BS");
             // The length 12 is given because a count up to the terminator would stop at the
             // leading NUL. The split literal keeps \0 from taking in the zeros after it.
             EXPECT_EQ(f, QByteArray("\0" "001802BSC0\r", 12));
             EXPECT_EQ(a.ProcessRxMsg(f), 0);
         }},
        {"binary bytes", binary, false, [](clsAuxProtocol& a) { a.RedimArray(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.prompts.clear();
        clsAuxProtocol& a = make(c.text);
        c.check(a);
        // Read again, which gives the same fields, for the result.
        const bool read = a.Init(path());
        // The outcome for the binary text is left open: its false in the table is not compared.
        if (c.text != binary) {
            EXPECT_EQ(read, c.read);
        }
        EXPECT_TRUE(p.prompts.empty());  // a line that does not convert says nothing
    }
}

TEST_F(Codec, AMissingFileIsReportedAndLeavesTheDefaults) {
    clsAuxProtocol a(p);
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Config file [") + path() + QStringLiteral("] does not exists!"));
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::Critical);
    EXPECT_EQ(a.BuildSendMsg("001", "802", "BS", "0102"), "001802BS40102");
    // A second read over a first keeps what it does not name.
    WriteProgramFile(p, "AUXPROTOCOL.CFG", "HEADER=123\nNAME=n\n");
    ASSERT_TRUE(a.Init(path()));
    // The file is replaced whole, so the header and name checked below can come only from the
    // first read. CHECKSUM was not named in either, so no digits stand before the trailer.
    WriteProgramFile(p, "AUXPROTOCOL.CFG", "TRAILER=125\n");
    ASSERT_TRUE(a.Init(path()));
    EXPECT_EQ(a.Header, "{");
    EXPECT_EQ(a.Name, QStringLiteral("n"));
    EXPECT_EQ(a.BuildSendMsg("001", "802", "BS"), "{001802BS}");
}

}  // namespace
