/*
 * Opens a second database beside the working one and vets it before use. open() runs the integrity
 * check first, then compares each needed table with the columns it really has, and closes the
 * connection again on any failure after opening. db() is meant for use only after open() returned
 * an empty string.
 */
#include "tools/OtherDatabase.h"

#include <QDir>
#include <QSet>
#include <atomic>

namespace kovrel::tools {

namespace {

QString nextConnectionName()
{
    // Atomic, so that objects made on different threads still get different names.
    static std::atomic<int> n{0};
    return QStringLiteral("otherDatabase%1").arg(++n);
}

} // namespace

OtherDatabase::OtherDatabase() : m_db(nextConnectionName()) {}

QString integrityOf(Database& db)
{
    QStringList findings;
    // SQLite stops after five findings here; a sound file gives the single row "ok".
    QSqlQuery q = db.exec(QStringLiteral("PRAGMA integrity_check(5)"));
    while (q.next())
        findings << q.value(0).toString();
    return findings.isEmpty() ? QStringLiteral("no answer") : findings.join(QStringLiteral("; "));
}

QString OtherDatabase::open(const QString& path, bool readOnly, const QList<TableNeed>& needs, const QString& what)
{
    const QString shown = QDir::toNativeSeparators(path);
    QString error;
    if (!m_db.openWithoutPassword(path, readOnly, &error))
        return QStringLiteral("%1 %2 cannot be opened: %3").arg(what, shown, error);
    try {
        const QString check = integrityOf(m_db);
        if (check != QLatin1String("ok")) {
            m_db.close();
            return QStringLiteral("%1 %2 is damaged: %3").arg(what, shown, check);
        }
        QStringList missing;
        for (const TableNeed& need : needs) {
            QSet<QString> have;
            // An unknown table gives no rows rather than an error, so an empty set means that the
            // table is missing. Names are compared in lower case, as SQLite ignores case in them.
            QSqlQuery q = m_db.exec(QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"), {need.table});
            while (q.next())
                have.insert(q.value(0).toString());
            if (have.isEmpty()) {
                missing << QStringLiteral("the table %1").arg(need.table);
                continue;
            }
            QStringList columns;
            for (const QString& c : need.columns)
                if (!have.contains(c.toLower()))
                    columns << c;
            if (!columns.isEmpty())
                missing << QStringLiteral("the columns %1 of %2").arg(columns.join(QStringLiteral(", ")), need.table);
        }
        // Checked after the loop, so one message names everything that is missing.
        if (!missing.isEmpty()) {
            m_db.close();
            return QStringLiteral("%1 %2 lacks %3; nothing was done.")
                .arg(what, shown, missing.join(QStringLiteral("; ")));
        }
    } catch (const DbError& e) {
        m_db.close();
        return QStringLiteral("%1 %2 cannot be read: %3").arg(what, shown, QString::fromUtf8(e.what()));
    }
    return {};
}

} // namespace kovrel::tools
