#pragma once

#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace kovrel::test {

// A new installation with company 1 open and two of its centres, for the dated, union and
// dealer charts.
class ChartsTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        company = runtime().gCompanyId;
        db().exec(QStringLiteral("DELETE FROM CityMaster"));
        for (const char* c : {"Aasra", "Baner"})
            db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyId, CityName) VALUES (?, ?)"),
                      {company, QString::fromLatin1(c)});
    }

    static QDate d(const char* text) { return dates::parseDateText(QString::fromLatin1(text)); }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }
    QStringList rowsOf(const QString& table) { return test::rowsOf(db(), table); }

    // A pouring of the company (or of another one).
    void pouring(const QString& date, int no, const QString& centre, const QString& animal, double liters,
                 const QVariant& fat, const QVariant& snf, double rate, int companyId = -1)
    {
        db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                 "MemberNo, Animal, City, Liters, Fat, SNF, Rate, Amount) "
                                 "VALUES (?, ?, 'sakaL', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {companyId < 0 ? company : companyId, d(date.toLatin1().constData()), no, no, animal, centre, liters,
                   fat, snf, rate, liters * rate});
    }
    QString rateAndAmount(int no)
    {
        const auto r = db().record(QStringLiteral("SELECT Rate, Amount FROM MilkCollections WHERE CollectionNo = ?"),
                                   {no});
        return r ? r->value(0).toString() + QLatin1Char('/') + r->value(1).toString() : QString();
    }

    // What the user does: keys go to the control that has the focus.
    static void keys(const QString& text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        settle();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        settle();
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    // Gives the field the focus, selects its text and types over it.
    static void typeInto(QWidget* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        settle();
        QWidget* target = field;
        if (auto* c = qobject_cast<QComboBox*>(field); c && c->lineEdit())
            target = c->lineEdit();
        if (auto* e = qobject_cast<QLineEdit*>(target))
            e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClicks(target, text);
        settle();
    }

    int company = 0;
};

} // namespace kovrel::test

using kovrel::test::settle;
using kovrel::test::showScreen;
using kovrel::test::shownTexts;
