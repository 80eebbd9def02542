#pragma once

#include "collection/PouringStore.h"

#include <QComboBox>
#include <functional>
#include <QKeyEvent>
#include <QLineEdit>

namespace kovrel {
class Form;
}

namespace kovrel::collection {

// What the pouring entry screens' boxes share.

// Every member's name in the name list, in number order, keeping what the box shows.
void fillMemberNames(QComboBox* names, Database& db);

// A box that holds one of two stored words: "1" writes the first, "2" the second, and no other key types.
// True when the key was taken.
bool wordBoxKey(QLineEdit* box, const QKeyEvent* e, const QString& first, const QString& second);

// The collection number box: Up and Down step the number (never below 1), only digits type. True when
// the key was taken.
bool collectionNoKey(QLineEdit* box, const QKeyEvent* e);

// The saved pouring's receipt, from its receipt row, in the layout the receipt type names (the first
// layout for an unknown type, or fixedFile when the installation fixes one), on the screen or the printer
// as the company's print setting says. A failure is said; the pouring stays saved.
void printPouringReceipt(QWidget* parent, const PouringSettings& settings, const QString& fixedFile = {});

// The boxes a refused save points back to, and the screen's own way of emptying its entry row.
struct SaveRefusalBoxes {
    Form* screen = nullptr;
    QWidget* date = nullptr;
    QLineEdit* memberNo = nullptr;
    QLineEdit* animal = nullptr;
    QLineEdit* liters = nullptr;
    QLineEdit* collectionNo = nullptr;
    QLineEdit* frame = nullptr; // what the stream analyser last sent
    std::function<void()> clearEntry;
};
// Says why the admission rule refused a pouring (outside the year, negative litres, no member of the open
// company, a billed date, fat or rate out of bounds); false, with nothing said, for any other outcome.
bool sayAdmissionRefusal(SaveOutcome outcome, const QString& accountingYear, QWidget* parent);

// Says why the pouring was not saved and sends the focus to the box to mend. False, with nothing said, for a
// pouring saved or edited.
bool refuseSave(SaveOutcome outcome, const Pouring& p, const QString& accountingYear, const SaveRefusalBoxes& boxes);

} // namespace kovrel::collection
