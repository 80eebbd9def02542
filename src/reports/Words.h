/*
 * Holds the fixed texts of the collection reports as inline constants, so the files including them
 * share one object for each. Some are plain English and others are spelled in letters meant for
 * the Marathi display font, so a text and the font of the widget showing it must suit each other.
 */
#pragma once

#include <QString>

namespace kovrel::reports {

// Stored words and messages of the collection reports.
inline const QString NoRoute = QStringLiteral("$T naahI");
inline const QString InvalidDateMessage = QStringLiteral("idnaaMk vyavaisqat Ta[-p kra");
inline const QString NoCompanyMessage =
    QStringLiteral("No company year is open. Open a company year first; nothing was prepared.");
inline const QString NoRecordsMessage = QStringLiteral("No Records");
inline const QString SettingNotFoundMessage = QStringLiteral("Personal Setting not found");
inline const QString DeleteQuestion = QStringLiteral("Do you want to delete this Member's Collections?");
inline const QString DeletedMessage =
    QStringLiteral("This Member's collection records for this period has been deleted!");
inline const QString NothingToDeleteMessage =
    QStringLiteral("This member has no collection records for this period; nothing was deleted.");
inline const QString EntryOpenMessage = QStringLiteral(
    "Collection entry is already open beneath this screen. Close this screen and correct the pouring there.");
// The trailing space belongs to the text and separates whatever is appended to it.
inline const QString TotalWord = QStringLiteral("ekUNa ");

} // namespace kovrel::reports
