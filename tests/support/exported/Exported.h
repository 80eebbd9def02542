#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace kovrel::test {

// One member of a zip archive; empty when absent.
QByteArray zipEntry(const QString& archive, const char* name);

// A cell of a written .xlsx as the file holds it: its text (shared strings resolved), whether it is a
// number cell, and its style index.
struct Cell {
    QString text;
    bool number = false;
    int style = 0;
};

// The first sheet's cells by reference ("B6").
QMap<QString, Cell> readSheet(const QString& path);

// Whether pdftotext is installed; the text layer of a PDF as it lays it out, pages first to last (0: to
// the end), empty when it cannot be read.
bool havePdfToText();
QString pdfText(const QString& pdf, int firstPage = 1, int lastPage = 0);

} // namespace kovrel::test
