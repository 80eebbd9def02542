/*
 * Seeds single cells of an over-rate chart and reads a whole chart table back as sorted texts, so
 * a test can compare everything stored with one list.
 */
#pragma once

#include "ChartsFixture.h"

#include <QSqlRecord>

namespace kovrel::test {

// Cells of the over-rate charts, written and read back as "fat/snf=rate".
template <class Base>
class OverRateChartsOn : public ChartsOn<Base> {
protected:
    void cell(const char* table, const char* date, double fat, double snf, double rate)
    {
        // The one date fills the two leading columns, and the centre is fixed to Aasra.
        this->db().exec(
            QStringLiteral("INSERT INTO %1 VALUES (?, ?, 'Aasra', ?, ?, ?)").arg(QString::fromLatin1(table)),
            {this->d(date), this->d(date), fat, snf, rate});
    }
    QStringList cells(const QString& table)
    {
        QStringList out;
        for (const auto& r :
             this->db().records(QStringLiteral("SELECT Fat, Snf, Rate FROM %1 ORDER BY Fat, Snf").arg(table)))
            out << r.value(0).toString() + QLatin1Char('/') + r.value(1).toString() + QLatin1Char('=') +
                       r.value(2).toString();
        return out;
    }
};

} // namespace kovrel::test
