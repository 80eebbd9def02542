// Every list of the main menu, for every edition and every setting the lists follow: each entry
// with what choosing it does. The expected text was taken once from the menu as it stood, so any
// change to a caption, its order, its screen, its hand-over or its right shows here.
#include "core/screens/MainMenu.h"
#include "MenuTableExpected.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QTextStream>

using namespace kovrel;

namespace {

QString escaped(const QString& s)
{
    QString out;
    for (const QChar c : s) {
        if (c.unicode() < 0x80 && c != QLatin1Char('\\'))
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

// Tells an unset value from an empty one: unset prints as -, an empty string as ''. A hand-over
// that starts to set an empty string therefore changes the dump.
QString optional(const std::optional<QString>& v)
{
    return v ? QStringLiteral("'") + escaped(*v) + QStringLiteral("'") : QStringLiteral("-");
}

// One line of text stands for the whole action, and menuDump compares actions through it, so a
// field left out here goes unchecked there as well. Enums are written as numbers: a value inserted
// in the middle of one of them shifts the expected text.
QString describeAction(const MenuAction& a)
{
    QString s;
    QTextStream o(&s);
    o << "kind=" << int(a.kind) << " right=" << int(a.right);
    if (a.kind == MenuAction::ShowList)
        o << " list=" << int(a.list);
    if (!a.screen.isEmpty())
        o << " screen=" << a.screen;
    const HandOver& h = a.handOver;
    // The optionals are tested beside empty() so that a hand-over with just a title, say, is still
    // printed. An optional that holds an empty string counts as set.
    if (!h.empty() || h.title || h.voucherKind || h.openMode || h.reportType) {
        o << " kind'" << optional(h.voucherKind) << " mode" << optional(h.openMode) << " type" << optional(h.reportType)
          << " caption'" << escaped(h.caption) << "' title" << optional(h.title);
        for (const EntryStep& st : h.steps)
            o << " step" << int(st.kind) << "'" << escaped(st.value) << "'";
    }
    if (!a.helpKey.isEmpty())
        o << " help=" << a.helpKey;
    return s;
}

// The dump follows this order. A list left out here is not dumped, and its changes would pass
// unnoticed.
const MenuList kLists[] = {MenuList::Main,        MenuList::Master,        MenuList::MilkTransactions,
                           MenuList::MilkReports, MenuList::YearlyReports, MenuList::Utilities,
                           MenuList::Help,        MenuList::QuickVouchers, MenuList::AccountReports};

// One set of conditions with the short key that stands for it in the dump.
struct Combo {
    QString key;
    MenuConditions c;
};

// Builds the full product, 5 x 2 x 2 x 3 x 2 x 2 = 240 combinations, with the last loop turning
// fastest. The order matters: menuDump numbers captions and groups as it first meets them, so
// swapping two loops would change the expected text.
QList<Combo> combos()
{
    QList<Combo> out;
    for (const char* edition : {"", "P", "PS", "PR", "PSR"})
        for (const char* reduced : {"NO", "YES"})
            for (const bool transport : {false, true})
                for (const char* server : {"", "NA", "\\\\srv\\x"})
                    for (const char* version : {"Ver 4.5", "Ver 1.0"})
                        for (const char* stat : {"YES", "NO"}) {
                            MenuConditions c;
                            c.editionCode = QString::fromLatin1(edition);
                            c.reducedMenu = QString::fromLatin1(reduced);
                            c.showTransportCharges = transport;
                            c.tempServerPath = QString::fromLatin1(server);
                            c.versionText = QString::fromLatin1(version);
                            c.statReportsOn = QString::fromLatin1(stat);
                            // One character for each setting after the edition. The first
                            // combination gives -/Nte4Y; edition PS with the reduced menu,
                            // transport, a server path, Ver 1.0 and no statistical reports gives
                            // PS/YTs1N. The version is told by its fifth character, so a version
                            // added to the loop must differ there to keep the keys distinct.
                            const QString key = QStringLiteral("%1/%2%3%4%5%6")
                                                    .arg(c.editionCode.isEmpty() ? QStringLiteral("-") : c.editionCode)
                                                    .arg(reduced[0])
                                                    .arg(transport ? 'T' : 't')
                                                    .arg(server[0] == 0     ? 'e'
                                                         : server[0] == 'N' ? 'n'
                                                                            : 's')
                                                    .arg(version[4])
                                                    .arg(stat[0]);
                            out.append({key, c});
                        }
    return out;
}

// The whole menu as text: each list's captions with their actions, then which captions in
// which order each group of conditions shows.
QString menuDump()
{
    const QList<Combo> all = combos();
    QString s;
    QTextStream o(&s);
    for (const MenuList list : kLists) {
        // The union of the captions any combination shows, in the order first met. A caption's
        // index here is its number in the group lines below.
        QStringList captions;
        QStringList actions;
        for (const Combo& k : all)
            for (const QString& e : MenuModel(k.c).entries(list))
                if (!captions.contains(e))
                    captions << e;
        // Actions are read from the model of the first combination, even for captions which that
        // combination does not list. Whether the other combinations agree is checked row by row
        // further down.
        const MenuModel any(all.first().c);
        o << "list " << int(list) << "\n";
        for (int i = 0; i < captions.size(); ++i) {
            // The quick vouchers act by position: ask with the row they are shown at.
            const int row = list == MenuList::QuickVouchers ? i : -1;
            actions << describeAction(any.action(list, captions.at(i), row));
            o << "  " << i << " '" << escaped(captions.at(i)) << "' " << actions.last() << "\n";
        }
        // QMap sorts by key, so order keeps the sequences as they were first met and the dump
        // stays in that order.
        QMap<QString, QStringList> groups;
        QStringList order;
        for (const Combo& k : all) {
            const MenuModel m(k.c);
            const QStringList shown = m.entries(list);
            QStringList seq;
            for (int row = 0; row < shown.size(); ++row) {
                // Found for each row, because captions was gathered from these same combinations.
                const int i = captions.indexOf(shown.at(row));
                // A row whose action differs from the table gets a mark, such as 3! for caption 3.
                // The dump goes on, and the mark becomes part of the sequence, so it shows up as a
                // difference from the expected text.
                QString item = QString::number(i);
                // Asked by row, or by caption with its row, the entry does what the table says.
                if (describeAction(m.action(list, row)) != actions.at(i) ||
                    describeAction(m.action(list, shown.at(row), row)) != actions.at(i))
                    item += QStringLiteral("!");
                seq << item;
            }
            // Combinations that show the same captions in the same order share one line, such as
            // [0 1 2] followed by their keys. A list with no entries joins to an empty text and
            // prints as [].
            const QString joined = seq.join(QLatin1Char(' '));
            if (!groups.contains(joined))
                order << joined;
            groups[joined] << k.key;
        }
        for (const QString& g : order)
            o << "  [" << g << "] " << groups.value(g).join(QLatin1Char(' ')) << "\n";
    }
    return s;
}

TEST(MenuTable, EveryListEditionAndSettingKeepsItsCaptionsAndActions)
{
    const QString got = menuDump();
    const QStringList gotLines = got.split(QLatin1Char('\n'));
    const QStringList wantLines = QString::fromUtf8(kExpectedMenuTable).split(QLatin1Char('\n'));
    // Runs to the longer of the two texts; value() gives an empty string past the end, so missing
    // or extra lines with text in them fail as well. The first difference stops the test, since
    // one inserted line would make those after it differ too.
    for (int i = 0; i < std::max(gotLines.size(), wantLines.size()); ++i) {
        const QString g = gotLines.value(i);
        const QString w = wantLines.value(i);
        ASSERT_EQ(g.toStdString(), w.toStdString()) << "line " << i + 1;
    }
}

// Another edition brings its own table: the model lists and dispatches from that one only.
TEST(MenuTable, AModelListsAndOpensFromTheTableItIsGiven)
{
    MenuAction opens;
    opens.kind = MenuAction::OpenScreen;
    opens.screen = QStringLiteral("frmMembers");
    opens.right = MenuRight::Master;
    // Two entries for one list, differing in their show condition, so that both the listing and
    // the filtering can be seen on this small table.
    const MenuTable own = {
        {MenuList::Master, QStringLiteral("a"), menushow::Always, opens},
        {MenuList::Master, QStringLiteral("b"), menushow::PlusSnf, MenuAction{}},
    };
    MenuConditions c;
    const MenuModel standard(c, own);
    // With the default conditions the PlusSnf entry is held back; the PS edition further down
    // brings it in, after the first, in table order.
    EXPECT_EQ(standard.entries(MenuList::Master), QStringList{QStringLiteral("a")});
    EXPECT_TRUE(standard.entries(MenuList::Main).isEmpty());
    EXPECT_EQ(standard.action(MenuList::Master, 0).screen, QStringLiteral("frmMembers"));
    EXPECT_EQ(standard.action(MenuList::Master, 0).right, MenuRight::Master);
    // A caption that the given table lacks gives Nothing instead of an action from some other
    // table.
    EXPECT_EQ(standard.action(MenuList::Master, QStringLiteral("g`aup maasTr")).kind, MenuAction::Nothing);
    c.editionCode = QStringLiteral("PS");
    EXPECT_EQ(MenuModel(c, own).entries(MenuList::Master), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
