#include "core/screens/ScreenRegistry.h"
#include "platform/ui/MessageService.h"

#include <QTimer>
#include <gtest/gtest.h>

// The registry builds a screen with what its opener hands over and gives the opener the screen's answer.
namespace kovrel::test {
namespace {

// Built with the hand-over: it reads the report type as it loads and answers with it once it closes.
class Echo : public Form, public Answers<QString> {
public:
    Echo(QWidget* parent, const HandOver& h) : Form(parent), m_type(h.reportType.value_or(QStringLiteral("<none>")))
    {
        QTimer::singleShot(0, this, &QDialog::accept);
    }
    static constexpr HandOverParts handOverParts() { return HandOverPart::ReportType; }
    QString answer() const override { return m_type; }

private:
    QString m_type;
};

// Built without one; it gives no answer.
class Plain : public Form {
public:
    explicit Plain(QWidget* parent = nullptr) : Form(parent) { QTimer::singleShot(0, this, &QDialog::accept); }
};

class ScreenRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageService::reset();
        MessageService::setBatchMode(true);
        registerScreen<Echo>(QStringLiteral("Echo"));
        registerScreen<Plain>(QStringLiteral("Plain"));
    }
    void TearDown() override
    {
        ScreenRegistry::remove(QStringLiteral("Echo"));
        ScreenRegistry::remove(QStringLiteral("Plain"));
        ScreenRegistry::clearRefused();
        MessageService::reset();
    }
};

TEST_F(ScreenRegistryTest, TheScreenIsBuiltWithTheHandOverAndAnswersItsOpener)
{
    HandOver h;
    h.reportType = QStringLiteral("PR");
    EXPECT_EQ(ScreenRegistry::ask<QString>(QStringLiteral("Echo"), h), QStringLiteral("PR"));
    // Nothing is left behind for the next opening: a screen handed nothing reads nothing.
    EXPECT_EQ(ScreenRegistry::ask<QString>(QStringLiteral("Echo"), {}), QStringLiteral("<none>"));
}

TEST_F(ScreenRegistryTest, NoAnswerFromAScreenNotShownOrOfAnotherKind)
{
    EXPECT_EQ(ScreenRegistry::ask<QString>(QStringLiteral("Missing"), {}), std::nullopt);
    EXPECT_EQ(ScreenRegistry::ask<QString>(QStringLiteral("Plain"), {}), std::nullopt);
    EXPECT_EQ(ScreenRegistry::ask<int>(QStringLiteral("Echo"), {}), std::nullopt);
    // A part the screen does not take refuses the opening, and nothing is answered.
    HandOver kind;
    kind.voucherKind = QStringLiteral("Cash Payment");
    EXPECT_EQ(ScreenRegistry::ask<QString>(QStringLiteral("Echo"), kind), std::nullopt);
    ASSERT_EQ(ScreenRegistry::refused().size(), 1);
    EXPECT_TRUE(ScreenRegistry::refused().first().contains(QStringLiteral("a voucher kind")));
}

} // namespace
} // namespace kovrel::test
