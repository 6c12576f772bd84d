// Device descriptions: the line rules, the COMMAND fields and their lengths, duplicates and
// damaged files, and the byte routines of one command.
#include "sspa/clsAuxDevice.h"
#include "sspafixture.h"

#include <optional>

using namespace vmc;
using namespace vmc::test;

namespace {

// Each test gets one simulated platform and one description object. Prompts pile up in p, and dev
// keeps its parameter lists from one read to the next, so a test that reads several texts clears
// the prompts itself or takes a fresh clsAuxDevice.
class Description : public ::testing::Test {
protected:
    // Reads `text` as the file DEV.CFG; the result of Init.
    bool read(const QByteArray& text) {
        // The file is truncated before it is written, so a second read in the same test sees the
        // new text alone.
        WriteProgramFile(p, QStringLiteral("DEV.CFG"), text);
        return dev.Init(path());
    }
    QString path() const { return p.programFile(QStringLiteral("DEV.CFG")); }
    QString errorBox(const QString& why) const {
        return QStringLiteral("Error when processing device config file ") + path() + QStringLiteral(" : ") + why;
    }
    // Null stands for three cases here: nothing has been read yet, the key is absent, or the key
    // is there with an empty value.
    const QStringList* list(const char* key) const {
        return dev.Parameters() ? dev.Parameters()->Item(QLatin1String(key)) : nullptr;
    }
    // CmdList is null until a file has been read, so the lookup is guarded and a test can ask at
    // any time.
    clsAuxCommand* cmd(const char* name) const { return dev.CmdList ? dev.CmdList->Item(QLatin1String(name)) : nullptr; }
    // Declared before dev, which is constructed with a reference to it and has to be destroyed
    // first.
    SimPlatform p;
    clsAuxDevice dev{p};
};

// One line of a description and the list it should leave. An unset items means no list at all,
// which differs from a list holding an empty string, as "Trail=1," gives for its second item.
struct ListCase {
    const char* line;
    const char* key;                        // looked up in this letter case
    std::optional<QStringList> items;       // nothing: no list under the key
};

TEST_F(Description, LineRulesForParameterLists) {
    // The key loses its blanks, but the items keep theirs: " 1 , 2 ,3   " splits at the commas
    // into " 1 ", " 2 " and "3   ". Only the first equals sign separates, so Pair=a=b,c has the
    // items a=b and c. A semicolon cuts the rest of the line wherever it stands.
    const ListCase cases[] = {
        {"   ; a remark after blanks", "", std::nullopt},
        {"MaxTemp = 1 , 2 ,3   ; remark", "maxtemp", QStringList{QStringLiteral(" 1 "), QStringLiteral(" 2 "), QStringLiteral("3   ")}},
        {"Pair=a=b,c", "PAIR", QStringList{QStringLiteral("a=b"), QStringLiteral("c")}},
        {"Tabbed\t=x\ty", "tabbed", QStringList{QStringLiteral("x y")}},
        {"\tLead=1", "LEAD", QStringList{QStringLiteral("1")}},  // the TAB goes with the key's blanks
        {"Trail=1,", "trail", QStringList{QStringLiteral("1"), QString()}},
        {"Cut=5;6", "CUT", QStringList{QStringLiteral("5")}},
        {"no equals sign here", "no equals sign here", std::nullopt},
        {";Skipped=1", ";SKIPPED", std::nullopt},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.line);
        // A device of its own for each line, because lists add up over reads of the same object.
        clsAuxDevice d{p};
        WriteProgramFile(p, QStringLiteral("DEV.CFG"), QByteArray(c.line) + "\r\n");
        ASSERT_TRUE(d.Init(path()));
        const QStringList* got = d.Parameters() ? d.Parameters()->Item(QLatin1String(c.key)) : nullptr;
        // Presence is settled first, so that the comparison below dereferences both sides only
        // when both exist.
        ASSERT_EQ(got != nullptr, c.items.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.items);
        }
    }
    // A line without an equals sign is passed over without a message.
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Description, NameDescrAndAnEmptyValue) {
    // The trim works on the whole line before it is split at the first equals sign. It therefore
    // removes the blank after "one", while the blank after the equals sign is inside the line by
    // then and stays in the name.
    ASSERT_TRUE(read("  NAME= My SSPA = one \nDescr=\nEmpty=\n"));
    EXPECT_EQ(dev.Name, QStringLiteral(" My SSPA = one"));  // the line was trimmed, the value is not
    EXPECT_EQ(dev.Descr, QString());
    ASSERT_NE(dev.Parameters(), nullptr);
    // Contains tells an empty value from an absent key, which Item alone cannot do because it
    // returns null for both.
    EXPECT_TRUE(dev.Parameters()->Contains(QStringLiteral("empty")));
    EXPECT_EQ(list("EMPTY"), nullptr);  // an entry without a list
}

// A COMMAND value and the entry it should produce. The name is also the lookup key; where added is
// false, the remaining fields are not compared.
struct CommandCase {
    const char* value;
    bool added;
    const char* name;
    const char* code;
    int16_t sendLen, recvLen;
    bool response;
};

TEST_F(Description, CommandFieldsAndLengths) {
    // The file gives lengths in hex characters and the entry holds bytes, so 12 becomes 6. A half
    // rounds to the even neighbour: 3 gives 1.5 and then 2, 5 gives 2.5 and also 2. Text that is
    // no number counts as 0, and 1e3 is read as 1000 and gives 500. Name and code are trimmed and
    // put in upper case.
    const CommandCase cases[] = {
        {"getstatus, bs ,0,12,y", true, "GETSTATUS", "BS", 0, 6, true},
        {"A,AA,3,5", true, "A", "AA", 2, 2, false},  // halves to even; four fields: no answer
        {"", true, "", "", 0, 0, false},
        {"B", true, "B", "", 0, 0, false},
        {"C,CC", true, "C", "CC", 0, 0, false},
        {"D,DD,,", true, "D", "DD", 0, 0, false},
        {"E,EE,abc,2, Y ", true, "E", "EE", 0, 1, true},
        {"F,FF, 12,1e3,Y", true, "F", "FF", 6, 500, true},
        {"G,GG,0,4,Y,extra", true, "G", "GG", 0, 2, true},
        {"H,HH,0,4,N,extra,more", true, "H", "HH", 0, 2, false},
        {"I,II,-4,2,Y", false, "I", "", 0, 0, false},  // a negative length leaves it out
        {"J,JJ,-1,2,Y", true, "J", "JJ", 0, 1, true},  // -0.5 is 0
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.value);
        clsAuxDevice d{p};
        WriteProgramFile(p, QStringLiteral("DEV.CFG"), QByteArray("COMMAND=") + c.value + "\n");
        // Init succeeds even for the command with the negative length, which is left out without
        // ending the read.
        ASSERT_TRUE(d.Init(path()));
        // The table exists after any successful read, even if no command was added, so it is used
        // without a null check.
        clsAuxCommand* got = d.CmdList->Item(QLatin1String(c.name));
        ASSERT_EQ(got != nullptr, c.added);
        EXPECT_EQ(d.CmdList->Count(), c.added ? 1 : 0);
        if (!got) continue;
        EXPECT_EQ(got->id, QLatin1String(c.code));
        EXPECT_EQ(got->sendLen, c.sendLen);
        EXPECT_EQ(got->recvLen, c.recvLen);
        EXPECT_EQ(got->Response, c.response);
        EXPECT_FALSE(got->RunOnce);
    }
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Description, ALengthBeyondAWordEndsTheRead) {
    // 99999 halves to about 50000, above the 32767 that an int16_t length can hold. The message
    // names command B; A, read before it, stays, and C is never reached.
    EXPECT_FALSE(read("COMMAND=A,AA,0,2,Y\nCOMMAND=B,BB,0,99999,Y\nCOMMAND=C,CC,0,2,Y\n"));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, errorBox(QStringLiteral("a length of the command B is too large")));
    EXPECT_NE(cmd("A"), nullptr);
    EXPECT_EQ(cmd("C"), nullptr);
}

TEST_F(Description, DuplicatesEndTheReadAndKeepWhatCameBefore) {
    // Names are compared after the change to upper case, so getstatus collides with GETSTATUS. The
    // lines take effect one by one: the first GETSTATUS keeps its code BS, LIST is stored, and
    // LATER comes after the stop.
    EXPECT_FALSE(read("COMMAND=GETSTATUS,BS,0,12,Y\nLIST=1\nCOMMAND=getstatus,BX,0,2,Y\nCOMMAND=LATER,LA,0,2,Y\n"));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, errorBox(QStringLiteral("the command GETSTATUS is given twice")));
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::None);
    ASSERT_NE(cmd("GETSTATUS"), nullptr);
    EXPECT_EQ(cmd("GETSTATUS")->id, QStringLiteral("BS"));
    EXPECT_EQ(cmd("LATER"), nullptr);
    EXPECT_NE(list("LIST"), nullptr);

    p.prompts.clear();
    // A new object, so that the only collision possible is the one inside this text. The message
    // gives the key in upper case.
    clsAuxDevice other{p};
    WriteProgramFile(p, QStringLiteral("DEV.CFG"), "Key=1\nkey=2\n");
    EXPECT_FALSE(other.Init(path()));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, errorBox(QStringLiteral("the parameter list KEY is given twice")));

    // A second read builds a new command table but adds to the lists, which are then given twice.
    p.prompts.clear();
    // Neither text holds a parameter list, so the two reads succeed on the same object although
    // LIST is still stored from the first read.
    ASSERT_TRUE(read("COMMAND=ONE,O1,0,2,Y\n"));
    ASSERT_TRUE(read("COMMAND=TWO,O2,0,2,Y\n"));
    EXPECT_EQ(cmd("ONE"), nullptr);
    EXPECT_NE(cmd("TWO"), nullptr);
}

TEST_F(Description, AMissingFileIsReportedAndLeavesTheDescriptionAlone) {
    // Nothing has been written under this name yet. The file is looked for before anything is
    // built, so the table and the lists both stay null.
    EXPECT_FALSE(dev.Init(path()));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Config file [") + path() + QStringLiteral("] does not exists!"));
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::Critical);
    EXPECT_EQ(dev.CmdList, nullptr);
    EXPECT_EQ(dev.Parameters(), nullptr);
    // After a good read a missing file keeps the table.
    ASSERT_TRUE(read("COMMAND=ONE,O1,0,2,Y\n"));
    EXPECT_FALSE(dev.Init(p.programFile(QStringLiteral("GONE.CFG"))));
    EXPECT_NE(cmd("ONE"), nullptr);
}

TEST_F(Description, DamagedFilesReadWithoutHarm) {
    QByteArray binary;
    // 37 is odd, so the product runs through all 256 byte values before it repeats; 4096 bytes
    // hold each value 16 times, line ends, semicolons and equals signs included.
    for (int i = 0; i < 4096; ++i) binary += char((i * 37) & 0xFF);
    const QByteArray longLine = "COMMAND=" + QByteArray(100000, 'X') + ",XX,0,4,Y\n";
    struct Case {
        const char* what;
        QByteArray text;
        // The number of commands expected, or -1 where only the end of the read matters.
        int commands;
    } cases[] = {
        {"empty", "", 0},
        {"comments only", "; one\r\n   ;two\r\n\r\n", 0},
        {"a 100 000-character line", longLine + "LIST=" + QByteArray(100000, '1') + "\n", 1},
        {"CR-only ends", "COMMAND=A,AA,0,2,Y\rCOMMAND=B,BB,0,2,Y\rLIST=1,2\r", 2},
        {"LF ends, no end on the last", "COMMAND=A,AA,0,2,Y\nCOMMAND=B,BB,0,2,Y", 2},
        {"binary bytes", binary, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.prompts.clear();
        clsAuxDevice d{p};
        WriteProgramFile(p, QStringLiteral("DEV.CFG"), c.text);
        const bool ok = d.Init(path());
        if (c.commands < 0) continue;  // whatever it made of the bytes, it ended
        EXPECT_TRUE(ok);
        EXPECT_TRUE(p.prompts.empty());
        ASSERT_NE(d.CmdList, nullptr);
        EXPECT_EQ(d.CmdList->Count(), c.commands);
    }
}

TEST_F(Description, LookupsAndTheDeviceAddress) {
    ASSERT_TRUE(read("COMMAND=GETSTATUS,BS,0,12,Y\nCOMMAND=GETRFPOWER,RF,0,36,Y\n"));
    EXPECT_EQ(dev.CmdID2Name(QStringLiteral("RF")), QStringLiteral("GETRFPOWER"));
    // The two translations between name and code compare exactly, unlike CmdList->Item, which
    // ignores the letter case of a name.
    EXPECT_EQ(dev.CmdID2Name(QStringLiteral("rf")), QString());  // the code's case counts
    EXPECT_EQ(dev.CmdName2ID(QStringLiteral("GETSTATUS")), QStringLiteral("BS"));
    EXPECT_EQ(dev.CmdName2ID(QStringLiteral("getstatus")), QString());
    // Positions count from 1 in the order of the file; 0 and Count() + 1 give null.
    EXPECT_EQ(dev.CmdList->Item(1)->Name, QStringLiteral("GETSTATUS"));
    EXPECT_EQ(dev.CmdList->Item(2)->Name, QStringLiteral("GETRFPOWER"));
    EXPECT_EQ(dev.CmdList->Item(0), nullptr);
    EXPECT_EQ(dev.CmdList->Item(3), nullptr);
    EXPECT_EQ(dev.CmdList->Item(QStringLiteral("getRFpower"))->id, QStringLiteral("RF"));
    EXPECT_EQ(dev.CmdList->Item(QStringLiteral("NOSUCH")), nullptr);
    EXPECT_FALSE(dev.SetRxData(QStringLiteral("NOSUCH"), QStringLiteral("00")));
    EXPECT_FALSE(dev.RxDataLen(QStringLiteral("NOSUCH")).has_value());
    EXPECT_EQ(dev.RxDataLen(QStringLiteral("GETSTATUS")), 6);
    // Two bytes are accepted for a command of six. The byte index counts from 0, so index 1 reads
    // the 02.
    EXPECT_TRUE(dev.SetRxData(QStringLiteral("GETSTATUS"), QStringLiteral("0102")));
    EXPECT_EQ(dev.ReadRxData(QStringLiteral("GETSTATUS"), 1), 2);

    // Any number from 999 up becomes 0 and reads "000". Others are padded to three digits, with a
    // minus sign in front of them.
    const std::pair<int16_t, const char*> ids[] = {{999, "000"}, {1000, "000"}, {7, "007"}, {998, "998"}, {-5, "-005"}};
    for (const auto& [id, text] : ids) {
        dev.SetID(id);
        EXPECT_EQ(dev.StrID(), QLatin1String(text)) << id;
        EXPECT_EQ(dev.NumID(), id >= 999 ? 0 : id);
    }
}

TEST(AuxCommand, ReceivedTextIntoBytes) {
    // The result and valid answer different questions: only an odd length clears valid, while a
    // bad character or a pair too many fails the call and leaves valid set. Pairs are stored as
    // they are read, so 0AG0 has already put 0A into byte 0 when it fails.
    struct Case {
        const char* text;
        bool result;
        bool valid;
        int byte0, byte1;  // after a fill of 0x11, 0x22
    } cases[] = {
        {"", true, true, 0x11, 0x22},
        {"ABC", false, false, 0x11, 0x22},  // odd: nothing stored
        {"0A", true, true, 0x0A, 0x22},     // one pair: byte 1 as it was
        {"0AFF", true, true, 0x0A, 0xFF},
        {"0AFF01", false, true, 0x0A, 0xFF},  // a pair too many: the two before stay
        {"0a", false, true, 0x11, 0x22},      // lower case is refused
        {"0AG0", false, true, 0x0A, 0x22},    // so is any other character, after the pairs before
        {" 1", false, true, 0x11, 0x22},
        {"\xB0\xB1", false, true, 0x11, 0x22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clsAuxCommand cmd;
        ASSERT_TRUE(cmd.Init(QStringLiteral("X"), QStringLiteral("XX"), 0, 2, true));
        // The fill makes an untouched byte distinguishable from one that was written or cleared.
        ASSERT_TRUE(cmd.SetRecvStrData(QStringLiteral("1122")));
        EXPECT_EQ(cmd.SetRecvStrData(QString::fromLatin1(c.text)), c.result);
        EXPECT_EQ(cmd.valid, c.valid);
        EXPECT_EQ(cmd.data(0), c.byte0);
        EXPECT_EQ(cmd.data(1), c.byte1);
    }
    // Without Init the receive length is 0, so empty text fits and a single pair does not.
    clsAuxCommand none;
    EXPECT_TRUE(none.SetRecvStrData(QString()));
    EXPECT_FALSE(none.SetRecvStrData(QStringLiteral("00")));  // no room at all
}

TEST(AuxCommand, ByteIndexesSendTextAndTheSimulatorSwap) {
    clsAuxCommand cmd;
    ASSERT_TRUE(cmd.Init(QStringLiteral("X"), QStringLiteral("XX"), 2, 3));
    // 255 is the answer for an index outside the receive length; it can equally be a received
    // byte, so callers have to check the index themselves.
    EXPECT_EQ(cmd.data(-1), 255);
    EXPECT_EQ(cmd.data(3), 255);
    EXPECT_EQ(cmd.data(2), 0);  // sized buffers start cleared
    // Txdata writes the send buffer, which has two bytes here, and data reads the receive buffer,
    // which has three.
    cmd.Txdata(0, 10);
    cmd.Txdata(1, 255);
    cmd.Txdata(2, 7);   // out of range: ignored
    cmd.Txdata(-1, 7);
    EXPECT_EQ(cmd.TxData2Str(), QStringLiteral("0AFF"));

    // The swap exchanges the lengths and gives each direction a cleared buffer of its new size:
    // the 0AFF set above is gone and three zero bytes are sent. A second swap restores the
    // lengths.
    cmd.ToSimulator();
    EXPECT_EQ(cmd.sendLen, 3);
    EXPECT_EQ(cmd.recvLen, 2);
    EXPECT_EQ(cmd.TxData2Str(), QStringLiteral("000000"));
    cmd.ToSimulator();
    EXPECT_EQ(cmd.sendLen, 2);
    EXPECT_EQ(cmd.recvLen, 3);

    // A direction of length 0 keeps its old buffer; reads still stop at the length.
    clsAuxCommand one;
    ASSERT_TRUE(one.Init(QStringLiteral("Y"), QStringLiteral("YY"), 0, 2));
    ASSERT_TRUE(one.SetRecvStrData(QStringLiteral("0102")));
    one.ToSimulator();
    EXPECT_EQ(one.recvLen, 0);
    EXPECT_EQ(one.data(0), 255);
    EXPECT_EQ(one.TxData2Str(), QStringLiteral("0000"));
    // GetRxDataArray returns the buffer itself, not cut to recvLen, so the two old bytes still
    // show although data(0) is already out of range.
    EXPECT_EQ(one.GetRxDataArray(), (std::vector<uint8_t>{1, 2}));

    clsAuxCommand bad;
    EXPECT_FALSE(bad.Init(QStringLiteral("Z"), QStringLiteral("ZZ"), -1, 2));
    EXPECT_EQ(bad.TxData2Str(), QString());
}

}  // namespace
