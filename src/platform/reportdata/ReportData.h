#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariantMap>

class QSqlQuery;

namespace kovrel {

// What a layout is filled from. Values are shown as given: callers format numbers and dates
// before they put them here. In a layout, {{key}} takes a parameter, {{#rows}}...{{/rows}} walks a
// row list by its name and {{totals.key}} takes a total. Empty text and NULL count as "absent"
// for {{#key}} sections, so a layout can leave out a line whose value is empty.
struct ReportData {
    // Names of the parameters every layout may show.
    static inline const QString SocietyName = QStringLiteral("societyName");
    static inline const QString Title = QStringLiteral("title");
    static inline const QString Period = QStringLiteral("period");
    // The row list a report has when it has only one.
    static inline const QString DefaultRows = QStringLiteral("rows");

    QVariantMap parameters;
    QMap<QString, QList<QVariantMap>> rowLists;
    QVariantMap totals;
    // Fields (row keys or parameter names) whose values are stored Marathi whether or not the layout
    // prints them: an export that carries them writes them in Devanagari.
    QSet<QString> marathiFields;

    void setParameter(const QString& name, const QVariant& value) { parameters.insert(name, value); }
    QString parameter(const QString& name) const { return parameters.value(name).toString(); }
    void setRows(const QString& name, const QList<QVariantMap>& rows) { rowLists.insert(name, rows); }
    QList<QVariantMap> rows(const QString& name = DefaultRows) const { return rowLists.value(name); }
    void setTotal(const QString& name, const QVariant& value) { totals.insert(name, value); }
    void markMarathi(const QString& field) { marathiFields.insert(field); }

    // Every row of an executed query, each as a map keyed by column name (or alias). The caller
    // prepares, binds and executes the query; a query already stepped onto its first rows is read
    // from the start when it can seek, else from its current row on.
    static QList<QVariantMap> rowsFromQuery(QSqlQuery& query);
};

} // namespace kovrel
