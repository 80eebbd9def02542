/*
 * Drives the migration screen with key presses against a side database standing for the previous
 * edition, then checks what has landed in the program's own database. SetUp fills the side file,
 * and a test opens a fresh screen, presses its buttons and reads the result back through value()
 * and column(). Messages and questions go through MessageService, whose answers come from a queue,
 * so an answer has to be queued before the key press that raises its question.
 */
#include "ToolsScreensFixture.h"

#include "tools/Migration.h"
#include "tools/ToolSettings.h"
#include "tools/screens/frmVerMigrationTool.h"

namespace kovrel::test {
namespace {

// A previous-edition database where the setting points, with two members and May's pourings.
class MigrationScreenTest : public ToolsScreenTest {
protected:
    void SetUp() override
    {
        // Has to come first: it makes the installation and starts the program, on which path() and
        // the setting below rely.
        ToolsScreenTest::SetUp();
        oldFile = path(QStringLiteral("Ver2.db"));
        settings::setValue(QString::fromLatin1(tools::kPreviousEditionDatabase), oldFile);
        old = std::make_unique<SideDatabase>(oldFile);
        makePreviousEditionTables(*old);
        old->exec(QStringLiteral("INSERT INTO CityMaster VALUES (1, 'saaMgalaI')"));
        old->exec(QStringLiteral("INSERT INTO AutoSettings (CompanyId, WeighScale) VALUES (1, 'DILIGENT')"));
        old->exec(QStringLiteral("INSERT INTO PortTable (LComPortNo, FComPortNo) VALUES (3, 4)"));
        old->exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) VALUES "
                                 "(1, 1, 'rmaoSa', 'saaMgalaI'), (1, 2, 'sauroSa', 'saaMgalaI')"));
        // Days 1 and 2 belong to member 1. Day 3 goes to member 77, who is not among the members
        // above, so an import of May finds two usable pourings and one without a member.
        for (int day = 1; day <= 3; ++day)
            old->exec(QStringLiteral("INSERT INTO MilkCollections VALUES (1, ?, 'sakaL', 1, ?, 'n', 'gaaya', 5, 4, 30, "
                                     "150, 0, 'NA', 27.125, 8.25)"),
                      {QDate(2026, 5, day), day == 3 ? 77 : 1});
    }
    int members() { return value(QStringLiteral("SELECT COUNT(*) FROM MembersMaster")).toInt(); }

    QString oldFile;
    // Held by pointer because the file's path is known only once the base SetUp has run.
    std::unique_ptr<SideDatabase> old;
};

// Step 1 by keys: the member import with its progress line and messages, then the re-creation
// after its question.
TEST_F(MigrationScreenTest, MembersAndRecreation)
{
    frmVerMigrationTool w;
    showScreen(w);
    drive::keyIn(w.Command2, Qt::Key_Return);
    EXPECT_EQ(members(), 2);
    EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(tools::migration::kImportingStarts)});
    EXPECT_EQ(w.lblCounter->text(), QString::fromLatin1(tools::migration::kMembersImported));
    // One step for each of the two members in the old file.
    EXPECT_EQ(w.prgProgress->value(), 2);

    // Counted after the member import, so the 10 expected below is what Command5 alone adds.
    const int accounts = value(QStringLiteral("SELECT COUNT(*) FROM AccountMaster")).toInt();
    clearMessages();
    MessageService::queueAnswer(false);
    drive::keyIn(w.Command5, Qt::Key_Return);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM AccountMaster")).toInt(), accounts);
    MessageService::queueAnswer(true);
    drive::keyIn(w.Command5, Qt::Key_Return);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM AccountMaster")).toInt(), accounts + 10);
    EXPECT_EQ(w.lblCounter->text(), QStringLiteral("Importing Member No. 2"));
}

// Step 2 by keys: the period typed, the question when the period holds pourings, one message for
// the old pourings without a member; a wrong period is refused with nothing written.
TEST_F(MigrationScreenTest, CollectionsByKeys)
{
    // This pouring of 20 May lies inside the period typed later and is what makes the screen ask
    // before importing.
    db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, Liters) VALUES (1, '2026-05-20', 'sakaL', 1, 1, 9)"));
    frmVerMigrationTool w;
    showScreen(w);
    // Dates are typed as day, month and year without separators: 31 May as the start and 1 May as
    // the end, so the period runs backwards.
    drive::typeInto(w.mskFromDate, QStringLiteral("31052026"));
    drive::typeInto(w.maskToDate, QStringLiteral("01052026"));
    drive::keyIn(w.Command1, Qt::Key_Return);
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().first().contains(QStringLiteral("after the last")));

    drive::typeInto(w.mskFromDate, QStringLiteral("01052026"));
    drive::typeInto(w.maskToDate, QStringLiteral("31052026"));
    clearMessages();
    MessageService::queueAnswer(false);
    drive::keyIn(w.Command1, Qt::Key_Return);
    // The one row is the pouring of 20 May, so neither the refused period nor the declined
    // question has written or removed a row.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MilkCollections")).toInt(), 1);
    ASSERT_EQ(MessageService::shown().size(), 1);
    EXPECT_EQ(MessageService::shown().first().title, QStringLiteral("Confirm!"));

    clearMessages();
    MessageService::queueAnswer(true);
    drive::typeInto(w.Combo1, QStringLiteral("Kovrel Ver 1 SNF"));
    drive::keyIn(w.Command1, Qt::Key_Return);
    // The 20 May row is gone and the old pourings of days 1 and 2 stand in its place. The stored
    // 27.125 and 8.25 arrive as 27.12 and 8.2; rounding halves upwards would give 27.13 and 8.3
    // and fail here.
    EXPECT_EQ(column(QStringLiteral("SELECT CollectionDate, CLR, SNF FROM MilkCollections ORDER BY CollectionDate")),
              (QStringList{"2026-05-01|27.12|8.2", "2026-05-02|27.12|8.2"}));
    EXPECT_EQ(w.lblCounter->text(), QStringLiteral("2.. Records imported."));
    // The question counts as one and the notice about member 77 as the other.
    EXPECT_EQ(MessageService::shown().size(), 2);
    EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("77")));
}

// Step 3: the settings and port copy.
TEST_F(MigrationScreenTest, SettingsAndPort)
{
    frmVerMigrationTool w;
    showScreen(w);
    drive::keyIn(w.Command4, Qt::Key_Return);
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT WeighScale FROM AutoSettings WHERE CompanyId = 1")).toString(),
              QStringLiteral("DILIGENT"));
    // Comparing the whole list also proves that the table ends up with exactly one row.
    EXPECT_EQ(column(QStringLiteral("SELECT LComPortNo, FComPortNo FROM PortTable")), QStringList{"3|4"});
}

} // namespace
} // namespace kovrel::test
