#include "PouringCompanies.h"

#include "collection/screens/frmCollectionFatSNFLtr.h"
#include "collection/screens/frmCollectionSNF.h"
#include "collection/screens/frmMilkCollections.h"
#include "platform/reporting/ReportOutput.h"
#include "support/Drive.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTextDocument>
#include <functional>
#include <memory>

namespace kovrel::test {
namespace {

using namespace collection;

// What is typed in a box of the entry row; a box named is the one the focus must be in first.
struct Step {
    QWidget* box = nullptr;
    QString typed;
};

// A pouring screen as its own suite opens it: in its company, with the keys of its entry row.
struct PouringForm {
    const char* name;
    void (PouringCompanies::*company)();
    std::function<std::unique_ptr<PouringScreen>()> make;
    // A cow pouring of member 15 of the litres given, from the pouring's number to the save.
    std::function<QList<Step>(PouringScreen&, const QString& litres)> cowPouring;
    // The name of member 16 typed into the open name box.
    std::function<void(PouringScreen&)> typeName;
};

void PrintTo(const PouringForm& f, std::ostream* os)
{
    *os << f.name;
}

const PouringForm kReference{"frmCollectionSNF", &PouringCompanies::referenceCompany,
                             [] { return std::make_unique<frmCollectionSNF>(); },
                             [](PouringScreen& s, const QString& litres) {
                                 return QList<Step>{{s.txtCollectionNo, {}}, {nullptr, QStringLiteral("15")},
                                                    {s.txtLiters, litres},   {nullptr, QStringLiteral("4.5")},
                                                    {s.txtRate, {}},         {s.cmdGo, {}}};
                             },
                             [](PouringScreen&) { drive::keys(QStringLiteral("saama ")); }};

const PouringForm kFatFirst{"frmCollectionFatSNFLtr",
                            &PouringCompanies::fatFirstCompany,
                            [] { return std::make_unique<frmCollectionFatSNFLtr>(); },
                            [](PouringScreen& s, const QString& litres) {
                                auto& f = static_cast<frmCollectionFatSNFLtr&>(s);
                                return QList<Step>{{f.txtCollectionNo, {}},
                                                   {nullptr, QStringLiteral("15")},
                                                   {f.txtFat, QStringLiteral("4.0")},
                                                   {f.txtSNF, QStringLiteral("8.2")},
                                                   {f.txtLiters, litres},
                                                   {f.txtRate, {}},
                                                   {f.cmdGo, {}}};
                            },
                            {}};

const PouringForm kFatOnly{"frmMilkCollections",
                           &PouringCompanies::fatOnlyCompany,
                           [] { return std::make_unique<frmMilkCollections>(); },
                           {},
                           [](PouringScreen& s) { drive::typeInto(s.ComboMemberName, QStringLiteral("saama  ")); }};

// The behaviour the pouring screens share, run over each screen that has it.
class PouringScreensTest : public PouringCompanies, public ::testing::WithParamInterface<PouringForm> {
protected:
    void SetUp() override
    {
        CollectionScreenTest::SetUp();
        (this->*GetParam().company)();
        // Receipts are previewed, not printed.
        ReportOutput::setPreviewHook([](QTextDocument&) {});
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        CollectionScreenTest::TearDown();
    }
    PouringScreen& open()
    {
        screen = GetParam().make();
        showScreen(*screen);
        return *screen;
    }
    QWidget* keyScreen() const override { return screen.get(); }
    // The date and shift chosen again by keys: the screen reads the shift afresh.
    void reopenShift(const char* shiftKey = "1")
    {
        screen->maskDate->setFocus();
        settle();
        enter();
        enter(QString::fromLatin1(shiftKey));
    }
    void pourCow(const QString& litres)
    {
        for (const Step& step : GetParam().cowPouring(*screen, litres)) {
            if (step.box) {
                ASSERT_EQ(focus(), step.box);
            }
            enter(step.typed);
        }
    }

    std::unique_ptr<PouringScreen> screen;
};

// The screens whose save reads back its own row of the shift.
class ShiftReadTest : public PouringScreensTest {};
// The screens whose member is found by his name too.
class MemberNameTest : public PouringScreensTest {};
// The screens that say once that the ports are not set.
class PortTableTest : public PouringScreensTest {};

// A save reads back its own row of the shift, not the shift: a long shift costs it no more reading.
TEST_P(ShiftReadTest, ASaveReadsNoMoreOfALongerShift)
{
    const struct {
        const char* shiftKey;
        QString shift;
        int before; // pourings of the shift saved earlier
    } shifts[] = {{"1", Morning, 2}, {"2", Evening, 40}};
    for (const auto& s : shifts)
        for (int no = 1; no <= s.before; ++no) {
            Pouring p = pouring(no, 16, QStringLiteral("saama"), 1 + no % 7, 6.5, 40, Buffalo);
            p.shift = s.shift;
            ASSERT_EQ(PouringStore(db(), 1).save(p, {}), SaveOutcome::Saved);
        }
    PouringScreen& f = open();
    QList<int> rows;
    for (const auto& s : shifts) {
        reopenShift(s.shiftKey);
        rows << workingCopyRows(db(), [&] { pourCow(QStringLiteral("10")); });
        ASSERT_EQ(f.DataGridInwards->rows(), s.before + 1);
        EXPECT_EQ(f.lblTotalCowLiters->text(), "10.00");
    }
    EXPECT_EQ(rows.first(), rows.last()) << "rows read in a shift of 2 and of 40";
}

// Without a number the name is asked; the number found is shown first, the next Enter goes on.
TEST_P(MemberNameTest, TheMemberIsFoundByHisNameToo)
{
    PouringScreen& f = open();
    enter();
    enter(QStringLiteral("1"));
    enter();
    enter(); // no number: on to the name
    ASSERT_EQ(focus(), f.ComboMemberName);
    f.ComboMemberName->hidePopup();
    settle();
    EXPECT_EQ(f.ComboMemberName->count(), 3);
    GetParam().typeName(f);
    enter();
    EXPECT_EQ(f.txtMemberNo->text(), "16");
    EXPECT_EQ(f.txtAnimal->text(), Buffalo);
    ASSERT_EQ(focus(), f.ComboMemberName);
    enter();
    EXPECT_EQ(focus(), f.txtLiters);
}

TEST_P(PortTableTest, AnEmptyPortTableIsSaidOnceAndTheScreenStillOpens)
{
    db().execute(QStringLiteral("DELETE FROM PortTable"));
    const qsizetype before = shownTexts().size();
    PouringScreen& f = open();
    EXPECT_EQ(shownTexts().mid(before), QStringList{QStringLiteral("Check port setting")});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(focus(), f.maskDate);
}

// The screens' tick boxes show their captions whole.
class CaptionTest : public PouringScreensTest {};

TEST_P(CaptionTest, NoTickBoxCaptionIsCut)
{
    PouringScreen& f = open();
    for (const QCheckBox* box : f.findChildren<QCheckBox*>()) {
        if (box->isVisible()) {
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        }
    }
}

std::string formName(const ::testing::TestParamInfo<PouringForm>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Forms, ShiftReadTest, ::testing::Values(kReference, kFatFirst), formName);
INSTANTIATE_TEST_SUITE_P(Forms, MemberNameTest, ::testing::Values(kReference, kFatOnly), formName);
INSTANTIATE_TEST_SUITE_P(Forms, CaptionTest, ::testing::Values(kReference, kFatFirst, kFatOnly), formName);
INSTANTIATE_TEST_SUITE_P(Forms, PortTableTest, ::testing::Values(kFatFirst, kFatOnly), formName);

} // namespace
} // namespace kovrel::test
