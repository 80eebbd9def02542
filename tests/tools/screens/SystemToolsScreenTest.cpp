/*
 * Works the system tools screen by keys and checks both directions of its traffic: pourings come
 * in from a station's transfer file, while members and rate charts go out to it. SetUp prepares
 * that file and the members the imports and exports refer to. The remaining tests cover the
 * repairs of stored rows, the copy to a second installation and the way to the migration screen.
 * Results are read from the program's database, the station file, the screen's labels and the list
 * of messages, which is cleared between steps so that each check sees its own step only.
 */
#include "ToolsScreensFixture.h"

#include "tools/DatabaseCopies.h"
#include "tools/ToolSettings.h"
#include "tools/TransferTool.h"
#include "tools/screens/frmSystemTools.h"

namespace kovrel::test {
namespace {

// A station's transfer file where the setting's default puts it, and two members of centre "gaava".
class SystemToolsScreenTest : public ToolsScreenTest {
protected:
    void SetUp() override
    {
        ToolsScreenTest::SetUp();
        station = std::make_unique<SideDatabase>(tools::transferDatabase());
        makeTransferTables(*station);
        // Inserted against the alphabet, so a centre box that took the first row instead of the
        // first name would show the wrong centre.
        db().execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, 'vaaDI'), (1, 'gaava')"));
        for (int no : {1, 2})
            db().execute(
                QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) VALUES (1, ?, "
                               "'naava', 'gaava')"),
                {no});
        // The import test has to type this row's date and shift to find it. The row carries no
        // CollectionNo, so the number seen after the import is given on the way in.
        station->exec(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, MemberNo, "
                           "MemberName, Animal, Liters, Fat, Rate, Amount, City) VALUES (1, '2026-06-10', "
                           "'saMQyaakaL', 2, 'naava', 'gaaya', 4, 4.2, 30, 120, 'gaava')"));
    }
    int pourings() { return value(QStringLiteral("SELECT COUNT(*) FROM MilkCollections")).toInt(); }

    std::unique_ptr<SideDatabase> station;
};

// The centre box proposes the first centre by name; the shift box takes 1 and 2 only.
TEST_F(SystemToolsScreenTest, LoadAndShiftKeys)
{
    frmSystemTools w;
    showScreen(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("System Tools"));
    EXPECT_EQ(w.ComboCity->currentText(), QStringLiteral("gaava"));
    // The proposed centre is text in the box only; the drop-down list itself holds no entries at
    // this point.
    EXPECT_EQ(w.ComboCity->count(), 0);
    // The cases share one box, so their order matters. "x9" changes nothing and leaves the text of
    // the case before it, and in "21" the later key wins: 2 shows the second shift, then 1 the
    // first.
    struct Case {
        const char* typed;
        const char* shows;
    } cases[] = {{"1", "sakaL"}, {"2", "saMQyaakaL"}, {"x9", "saMQyaakaL"}, {"21", "sakaL"}};
    for (const Case& c : cases) {
        w.txtTime->setFocus();
        drive::keys(QString::fromLatin1(c.typed));
        EXPECT_EQ(w.txtTime->text(), QString::fromLatin1(c.shows)) << c.typed;
    }
}

// The collection import by keys: a wrong date sends the focus back with no message; a good one brings
// the station's pourings of the shift in.
TEST_F(SystemToolsScreenTest, CollectionImportByKeys)
{
    frmSystemTools w;
    showScreen(w);
    // An empty box, 31 June, which does not exist, and a 13th month.
    struct Case {
        const char* date;
    } refused[] = {{""}, {"31062026"}, {"10132026"}};
    for (const Case& c : refused) {
        drive::typeInto(w.maskDate, QString::fromLatin1(c.date));
        drive::keyIn(w.cmdImportCollection, Qt::Key_Return);
        settle();
        EXPECT_EQ(drive::focused(), w.maskDate) << c.date;
        EXPECT_TRUE(shownTexts().isEmpty()) << c.date;
    }
    drive::typeInto(w.maskDate, QStringLiteral("10062026"));
    // Return has to move the focus from the date to the shift box, because the 2 that follows is
    // sent without naming a box.
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("2"));
    drive::keyIn(w.cmdImportCollection, Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(tools::transfer::kCollectionImported)});
    EXPECT_EQ(column(QStringLiteral("SELECT CollectionTime, CollectionNo, MemberNo, Liters FROM MilkCollections")),
              QStringList{"saMQyaakaL|1|2|4"});
}

// Member and rate exports, the two repairs and their Done labels.
TEST_F(SystemToolsScreenTest, ExportsAndRepairs)
{
    // Only this chart is filled, so a single press of Command1 has to report one missing chart and
    // one exported chart.
    db().execute(
        QStringLiteral("INSERT INTO FatSnfRateEnglishBuff VALUES ('2026-04-01', '2027-03-31', 'gaava', 6, 9, 41)"));
    frmSystemTools w;
    showScreen(w);
    drive::keyIn(w.cmdExportMembers, Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(tools::transfer::kMembersExported)});
    EXPECT_EQ(station->rows(QStringLiteral("MembersMaster")).size(), 2);

    clearMessages();
    drive::keyIn(w.Command1, Qt::Key_Return);
    EXPECT_EQ(shownTexts(),
              (QStringList{"No Cow Rate chart found to export!", "Buff Rate Chart exported successfully!"}));
    EXPECT_EQ(w.lblRateExporting->text(), QStringLiteral("1"));

    // The pouring says "jaunaa" while its member 1 lives in "gaava"; the repair has to take the
    // city from the member.
    db().execute(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, MemberNo, City) "
                       "VALUES (1, '2026-06-10', 'sakaL', 1, 'jaunaa')"));
    drive::keyIn(w.vkCommand1, Qt::Key_Return);
    EXPECT_TRUE(w.lblDone1->isVisible());
    EXPECT_EQ(value(QStringLiteral("SELECT City FROM MilkCollections WHERE MemberNo = 1")).toString(),
              QStringLiteral("gaava"));

    // Text that is no number turns into 0 and the repair does not run, as the hidden Done label
    // shows.
    drive::typeInto(w.txtAdd, QStringLiteral("abc"));
    drive::keyIn(w.vkCommand2, Qt::Key_Return);
    EXPECT_EQ(w.txtAdd->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.lblDone2->isVisible());
    drive::typeInto(w.txtAdd, QStringLiteral("2"));
    clearMessages();
    drive::keyIn(w.vkCommand2, Qt::Key_Return);
    EXPECT_TRUE(w.lblDone2->isVisible());
    EXPECT_EQ(shownTexts().size(), 1); // both members lack a milk-sale account
}

// The client-server copy: nothing while the setting is off; the structure message without the second
// folder; the copy when both are there.
TEST_F(SystemToolsScreenTest, ClientServerCopy)
{
    const QString second = path(QStringLiteral("second"));
    // The setting names a folder that does not exist yet. The three presses below thus meet the
    // export switched off, then switched on without the folder, then with it.
    settings::setValue(QString::fromLatin1(tools::kSecondInstallation), second);
    frmSystemTools w;
    showScreen(w);
    drive::keyIn(w.vkCommand4, Qt::Key_Return);
    EXPECT_TRUE(shownTexts().isEmpty());

    settings::setValue(QString::fromLatin1(tools::kClientServerExportEnabled), true);
    drive::keyIn(w.vkCommand4, Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(tools::kCheckStructure)});
    // The refused export must not create the folder itself.
    EXPECT_FALSE(QFileInfo::exists(second));

    QDir().mkpath(second);
    clearMessages();
    drive::keyIn(w.vkCommand4, Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(tools::kExportCompleted)});
    EXPECT_TRUE(QFileInfo(QDir(second).filePath(QStringLiteral("FinalAccounts.db"))).isFile());
    EXPECT_TRUE(db().isOpen());
}

// The migration button opens the migration screen by name.
TEST_F(SystemToolsScreenTest, OpensTheMigrationScreen)
{
    frmSystemTools w;
    showScreen(w);
    // Set up before the key press, since the migration screen opens as a modal dialog and would
    // otherwise hold the test there; rejecting it lets keyIn return.
    onNextModal([](QWidget* screen) { static_cast<QDialog*>(screen)->reject(); });
    drive::keyIn(w.vkCommand3, Qt::Key_Return);
    EXPECT_EQ(ScreenRegistry::opened(), QStringList{QStringLiteral("frmVerMigrationTool")});
}

} // namespace
} // namespace kovrel::test
